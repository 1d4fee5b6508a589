/*
 * Switches a ball's sprite, particles and screen effects between its states. StartBurn and
 * StopBurn are a pair that changes the fire, the sprite, the bloom and the vignette together,
 * while the remaining effect methods start or stop one particle effect. The helpers skip an effect
 * that is absent, so a skin need not supply them all. The rainbow variant adds a colour cycle on
 * top of the base burn; the lightning variant replaces the swish.
 */
#include "games/swishbolt/effects/ball_skin.h"

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/templates.h"
#include "engine/tween/tweens.h"
#include "games/swishbolt/effects/sparks.h"
#include "games/swishbolt/screens/ui_manager.h"

namespace swishbolt {
namespace {

constexpr float kGradientStepSeconds = 0.1f;

void PlayEffect(const engine::Ref<Sparks>& effect) {
    if (Sparks* s = effect.get()) s->Play();
}
void StopEffect(const engine::Ref<Sparks>& effect) {
    if (Sparks* s = effect.get()) s->Stop();
}

}  // namespace

void BallSkin::InitSkin() {
    if (engine::SpriteRenderer* r = references.spriteRenderer.get()) r->SetSprite(references.normalSprite);
}

void BallSkin::Touch() {
    PlayEffect(references.touchParticle);
}
void BallSkin::StopTouch() {
    StopEffect(references.touchParticle);
}
void BallSkin::OnSwish() {
    PlayEffect(references.swishParticle);
}
void BallSkin::SoftBurn() {
    PlayEffect(references.softburnParticles);
}
void BallSkin::StopSoftBurn() {
    StopEffect(references.softburnParticles);
}
// Stops just the flames; the burn sprite, bloom and vignette stay on, so this is no substitute for
// StopBurn.
void BallSkin::PauseBurnEffect() {
    StopEffect(references.burnParticles);
}
void BallSkin::UnpauseBurnEffect() {
    PlayEffect(references.burnParticles);
}

// Fire replaces the glow, so the soft burn is stopped here. StopBurn does not bring it back.
void BallSkin::StartBurn() {
    PlayEffect(references.burnParticles);
    StopEffect(references.softburnParticles);
    if (engine::SpriteRenderer* r = references.spriteRenderer.get()) r->SetSprite(references.burnSprite);
    if (UIManager* ui = UIManager::Instance()) {
        ui->Bloom(true);
        ui->Vignette(true);
    }
}

void BallSkin::StopBurn() {
    StopEffect(references.burnParticles);
    if (engine::SpriteRenderer* r = references.spriteRenderer.get()) r->SetSprite(references.normalSprite);
    if (UIManager* ui = UIManager::Instance()) {
        ui->Bloom(false);
        ui->Vignette(false);
    }
}

void BallSkin::ShowDirection(int d) {
    if (engine::SpriteRenderer* r = references.spriteRenderer.get())
        r->SetFlipX(references.flipSpriteWithDirection && d <= 0);
}

// Does not call the base method, so the swish particles are not played for this skin.
void BallSkinLightning::OnSwish() {
    if (!lightningParticle) return;
    glm::vec3 p = transform().Position();
    engine::Object* bolt = engine::Instantiate(*lightningParticle, p, glm::quat(1, 0, 0, 0));
    // Keeps the ball's x but puts the bolt at y 0 and z 0, whatever the ball's height.
    if (bolt) bolt->transform().SetPosition({p.x, 0, 0});
}

void BallSkinRainbow::StartBurn() {
    BallSkin::StartBurn();
    // A burn started twice would otherwise leave two endless sequences writing the same colour.
    gradientSequence_.Kill();
    engine::SpriteRenderer* r = references.spriteRenderer.get();
    // The base burn is already running here, so a skin without a gradient simply burns uncoloured.
    if (!r || gradient.empty()) return;
    r->SetColor(gradient[0]);
    auto get = [r] { return r->GetColor(); };
    auto set = [r](const engine::Color& c) { r->SetColor(c); };
    engine::Sequence s = engine::Tweens::NewSequence();
    for (const engine::Color& c : gradient)
        s.Append(engine::Tweens::To<engine::Color>(get, set, c, kGradientStepSeconds));
    // Leads back to the first colour, so the endless loop restarts without a jump. Six colours
    // make seven steps of 0.1 s, a cycle of 0.7 s, whose first step merely holds the first colour.
    s.Append(engine::Tweens::To<engine::Color>(get, set, gradient[0], kGradientStepSeconds));
    s.SetLoops(-1).SetTarget(r).SetLink(*r);
    gradientSequence_ = s;
}

void BallSkinRainbow::StopBurn() {
    BallSkin::StopBurn();
    if (!gradientSequence_.IsActive()) return;
    // The cycle is killed before the reset, or its next update would overwrite the white that
    // shows the sprite in its own colours.
    gradientSequence_.Kill();
    if (engine::SpriteRenderer* r = references.spriteRenderer.get()) r->SetColor(engine::Color::White());
}

}  // namespace swishbolt
