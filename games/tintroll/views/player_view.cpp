/*
 * Defers its setup until the theme materials are ready, then connects to the ball's movement
 * events and applies the colours. From then on the start of a slide switches on trails and
 * movement particles, and its end swaps these particles for the collision ones. A slide made
 * before that moment gets none of these effects.
 */
#include "games/tintroll/views/player_view.h"

#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "games/tintroll/ball/tintroll_player_controller.h"
#include "games/tintroll/themes/level_color_scheme.h"
#include "games/tintroll/themes/theme_materials.h"

namespace tintroll {

void PlayerView::OnStart() {
    if (ThemeMaterials* materials = ThemeMaterials::GetInstance())
        materials->initEvent.AddListener([self = engine::Ref<PlayerView>(this)] {
            if (PlayerView* view = self.get()) view->Init();
        });
}

// Should run once per view, since each call adds the movement listeners again. The two colour
// switches affect only the colouring, not the listeners.
void PlayerView::Init() {
    if (!playerController) playerController = object().GetComponentInParent<TintrollPlayerController>(true);
    if (TintrollPlayerController* c = playerController.get()) {
        c->onPlayerMovementStartedEvent.AddListener(*this, [this](Tile*, Tile*, helper::EDirection) { OnMovementStarted(); });
        c->onPlayerMovementEndedEvent.AddListener(*this, [this](Tile*, Tile*) { OnMovementEnded(); });
    }
    if (SetupParticlesColorEnabled) SetupParticles();
    if (SetupBallColorEnabled) SetupBallColor();
}

void PlayerView::SetupParticles() {
    const ThemeMaterials* materials = ThemeMaterials::Instance();
    if (!materials) return;
    const engine::MinMaxGradient colour(materials->ParticlesColor);
    if (engine::ParticleSystem* p = movementParticles.get()) p->Main().startColor = colour;
    // The collision effect may be built from several systems, so its children are coloured too,
    // whereas the movement effect is coloured only on its own system.
    if (engine::ParticleSystem* p = collisionParticles.get())
        for (engine::ParticleSystem* each : p->object().GetComponentsInChildren<engine::ParticleSystem>(true))
            each->Main().startColor = colour;
}

void PlayerView::SetupBallColor() {
    const ThemeMaterials* materials = ThemeMaterials::Instance();
    engine::Renderer* renderer = ballRenderer.get();
    if (!materials || !renderer) return;
    // ColorScheme() falls back to the default scheme when the level has none, so a colour can be
    // read either way.
    const engine::Color c = materials->ColorScheme()->ballColor;
    renderer->GetMaterial()->SetColor(c);
    // The colour goes on both the material and the renderer's override, so the two agree and an
    // earlier "_Color" override cannot keep an old value.
    renderer->Overrides().SetColor("_Color", c);
}

void PlayerView::OnMovementStarted() {
    if (engine::Object* parent = trailRendererParent.get())
        for (engine::TrailRenderer* trail : parent->GetComponentsInChildren<engine::TrailRenderer>()) {
            trail->object().SetActive(true);
            trail->SetEnabled(true);
            // Clearing comes once the trail is on, so the new slide does not begin with points
            // left from the previous one.
            trail->Clear();
        }
    if (engine::ParticleSystem* p = movementParticles.get()) p->Play();
}

void PlayerView::OnMovementEnded() {
    // Runs at each stop of the ball, so the collision particles play even if the controller's
    // separate collisionEvent is not raised.
    if (engine::ParticleSystem* p = movementParticles.get()) p->Stop();
    if (engine::ParticleSystem* p = collisionParticles.get()) p->Play();
}

}  // namespace tintroll
