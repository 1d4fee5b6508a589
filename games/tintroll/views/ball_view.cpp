/*
 * Connects the ball to three events as it starts: materials ready, wall collision and level end.
 * The first sets a colour override on the renderer, and the other two go through the local Play,
 * which looks a sound up by name and sets its volume.
 */
#include "games/tintroll/views/ball_view.h"

#include "engine/audio/sound_bank.h"
#include "engine/core/object.h"
#include "engine/render/mesh_renderer.h"
#include "games/tintroll/ball/tintroll_player_controller.h"
#include "games/tintroll/run/world_manager.h"
#include "games/tintroll/themes/theme_materials.h"
#include "helper_library/audio/audio_player.h"

namespace tintroll {

namespace {

constexpr float kKnockVolume = 0.35f;
constexpr float kWinVolume = 0.8f;

void Play(const char* sound, float volume) {
    // The player may give back no source, and then there is no volume to set.
    if (engine::AudioSource* source = helper::AudioPlayer::GetOrCreateInstance()->Play(engine::SoundBank::Get(sound)))
        source->SetVolume(volume);
}

}  // namespace

void BallView::OnStart() {
    if (ThemeMaterials* materials = ThemeMaterials::GetInstance())
        materials->initEvent.AddListener([self = engine::Ref<BallView>(this)] {
            // The latch can open later than OnStart, so the view and its renderer are looked up
            // only when it does.
            BallView* view = self.get();
            engine::MeshRenderer* renderer = view ? view->object().GetComponent<engine::MeshRenderer>() : nullptr;
            if (renderer) renderer->Overrides().SetColor("_Color", ThemeMaterials::Instance()->BallColor);
        });
    if (TintrollPlayerController* c = controller.get()) c->collisionEvent.AddListener(*this, [] { Play("impact", kKnockVolume); });
    if (WorldManager* world = WorldManager::GetInstance())
        world->OnLevelEndEvent.AddListener(*this, [](bool victory) {
            // A lost level makes no sound here.
            if (victory) Play("win", kWinVolume);
        });
}

}  // namespace tintroll
