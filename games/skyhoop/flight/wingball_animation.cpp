/*
 * Turns game events into wing poses, smoke and fire, and lets a per-frame update finish the
 * motion. Flap sets a wing angle and StopFire a target rate, and OnUpdate eases both. Smash
 * switches the wings from easing back to rest to free flight, which lasts until OnNewGame or
 * OnContinue puts them back on the ball. Wings, renderers, sounds and smoke may each be absent, so
 * every use checks first.
 */
#include "games/skyhoop/flight/wingball_animation.h"

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "games/skyhoop/challenges/challenge.h"
#include "games/skyhoop/effects/effects.h"
#include "games/skyhoop/flight/fever.h"
#include "games/skyhoop/state/parameters.h"
#include "games/skyhoop/view/game_camera.h"

namespace skyhoop {
namespace {

void Preload(auto get) {
    get()->transform().SetPosition(WingballAnimation::kOutOfView);
}

}  // namespace

void WingballAnimation::OnCreate() {
    Singleton<WingballAnimation>::OnCreate();
    spriteRenderer = object().GetComponent<engine::SpriteRenderer>();
    source = object().GetComponent<engine::AudioSource>();
    // The rest positions are read at creation, while the wings still sit on the ball; Smash moves
    // them later and RestartPositions needs these values.
    if (leftWing) startLeftWingPosition = leftWing->transform().LocalPosition();
    if (rightWing) startRightWingPosition = rightWing->transform().LocalPosition();
    // The effects' templates are built before the first swish needs them.
    Preload([] { return SmokePuff::Get(); });
    Preload([] { return Explosion::Get(); });
    Preload([] { return BigExplosion::Get(); });
}

std::array<engine::SpriteRenderer*, 3> WingballAnimation::Sprites() const {
    return {spriteRenderer.get(), leftWingRenderer.get(), rightWingRenderer.get()};
}

void WingballAnimation::WriteFire(const char* property, float value) {
    for (engine::SpriteRenderer* r : Sprites())
        if (r) r->GetMaterial()->SetFloat(property, value);
}

void WingballAnimation::WriteFireColor() {
    engine::Color c = Fever::i() ? Fever::i()->GetColor() : engine::Color::White();
    for (engine::SpriteRenderer* r : Sprites())
        if (r) r->GetMaterial()->SetColor("_FireColor", c.WithAlpha(1));
}

void WingballAnimation::Flap() {
    for (engine::Object* wing : {leftWing.get(), rightWing.get()})
        if (wing) wing->transform().SetLocalEulerAngles({0, 0, kStrokeAngle});
    if (source) source->Play();
}

void WingballAnimation::OnUpdate() {
    float dt = engine::Time::DeltaTime();
    float d = targetFireRate - fireRate;
    // Each frame closes kRestRate * dt of the gap: after StopFire, with dt 0.02, the rate goes 1,
    // 0.9, 0.81. Once within kDeadBand of the target the materials are no longer written.
    if (d > kDeadBand || d < -kDeadBand) {
        fireRate += d * dt * kRestRate;
        WriteFire("_FireRate", fireRate);
    }
    if (!smashed) {
        for (engine::Object* wing : {leftWing.get(), rightWing.get()})
            if (wing) {
                glm::vec3 e = wing->transform().LocalEulerAngles();
                // The shortest way back to rest.
                if (e.z > 180) e.z -= 360;
                // With dt 0.02 a stroke of 150 degrees shrinks to 135. The min caps the step, so a
                // frame of 0.2 s or longer lands on rest instead of swinging past it.
                wing->transform().SetLocalEulerAngles(e * (1 - glm::min(1.0f, kRestRate * dt)));
            }
        return;
    }
    // Without a gravity parameter the broken wings keep their starting velocity.
    float gravity =
        Parameters::Has(Parameters::kGravity) ? Parameters::SampleParameter(Parameters::kGravity) : 0;
    auto fall = [&](engine::Object* wing, glm::vec2& velocity, float spin) {
        if (!wing) return;
        velocity.y += gravity * dt;
        engine::Transform& t = wing->transform();
        t.SetPosition(t.Position() + glm::vec3(velocity.x, velocity.y, 0) * dt);
        glm::vec3 e = t.EulerAngles();
        t.SetEulerAngles({e.x, e.y, e.z + spin * dt});
    };
    fall(leftWing.get(), leftWingEndVelocity, kWingSpin);
    fall(rightWing.get(), rightWingEndVelocity, -kWingSpin);
}

void WingballAnimation::Smash() {
    // A second smash would draw new velocities for wings already in flight.
    if (smashed) return;
    smashed = true;
    if (crash) crash->Play();
    for (engine::Object* wing : {leftWing.get(), rightWing.get()})
        if (wing) wing->transform().SetParent(nullptr, true);
    // The wings inherit the scroll speed s and part from each other around it.
    float s =
        Parameters::Has(Parameters::kScrollSpeed) ? Parameters::SampleParameter(Parameters::kScrollSpeed) : 0;
    bool above = transform().Position().y >= 0;
    float r1 = engine::Random::Value(), r2 = engine::Random::Value();
    float r3 = engine::Random::Value(), r4 = engine::Random::Value();
    // With draws of 0.5 the left wing gets s - 2 sideways and the right s + 2; both go at -9
    // vertically from the upper half of the screen's zero line, or at 20 from below it.
    leftWingEndVelocity = {s - 1 - 2 * r1, above ? -5 - 8 * r2 : 16 + 8 * r2};
    rightWingEndVelocity = {s + 1 + 2 * r3, above ? -5 - 8 * r4 : 16 + 8 * r4};
}

// A streak of 1 or less changes nothing, 2 swaps the small smoke for the medium one, and 3 or more
// replaces the medium smoke with fire.
void WingballAnimation::SetOnFire(int swish) {
    if (swish <= 1) return;
    if (swish == 2) {
        if (smallSmoke) smallSmoke->Stop(true);
        if (mediumSmoke) mediumSmoke->Play(true);
        return;
    }
    if (mediumSmoke) mediumSmoke->Stop(true);
    StartFire();
}

void WingballAnimation::StartFire() {
    // Both rates jump to 1, which leaves OnUpdate no gap to close, so the materials have to be
    // written here.
    targetFireRate = fireRate = 1;
    WriteFire("_FireRate", 1);
    WriteFireColor();
    if (Fever* fever = Fever::i()) fever->Play();
    if (GameCamera* camera = GameCamera::i()) camera->Shake(0.01f, 40, 0.02f);
}

void WingballAnimation::StopFire() {
    targetFireRate = 0;
    if (Fever* fever = Fever::i()) fever->Stop();
    if (smallSmoke) smallSmoke->Stop(true);
    if (mediumSmoke) mediumSmoke->Stop(true);
}

void WingballAnimation::RestartPositions() {
    transform().SetEulerAngles({0, 0, 0});
    auto attach = [this](engine::Object* wing, glm::vec3 at) {
        if (!wing) return;
        // The parent comes first because the local position and angles are relative to it.
        wing->transform().SetParent(&transform(), false);
        wing->transform().SetLocalPosition(at);
        wing->transform().SetLocalEulerAngles({0, 0, 0});
    };
    attach(leftWing.get(), startLeftWingPosition);
    attach(rightWing.get(), startRightWingPosition);
}

void WingballAnimation::OnNewGame(Challenge* challenge) {
    currentChallenge = challenge;
    RestartPositions();
    smashed = false;
    if (spriteRenderer) spriteRenderer->SetEnabled(!(challenge && challenge->invisible));
}

// Replays the new-game reset with the remembered challenge, so an invisible ball stays invisible
// after a continue.
void WingballAnimation::OnContinue() {
    OnNewGame(currentChallenge.get());
}

void WingballAnimation::OnPassHoop(int swish) {
    SetOnFire(swish);
}

void WingballAnimation::OnGameOver(GameOverType type) {
    // A won challenge leaves the fire burning.
    if (type != GameOverType::Success) StopFire();
}

void WingballAnimation::OnBackToMenu() {
    StopFire();
}

}  // namespace skyhoop
