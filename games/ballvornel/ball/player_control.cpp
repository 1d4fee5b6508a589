/*
 * Drives the ball's rolling sound and haptic pulses from the motion of its body. OnFixedUpdate
 * samples the velocity and derives the acceleration from it, and OnUpdate turns the latest sample
 * into volume and pan. The audio source and the body are fetched in OnStart, so before that the
 * sound calls and both updates have nothing to act on.
 */
#include "games/ballvornel/ball/player_control.h"

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/physics3d/body.h"
#include "engine/physics3d/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/time/time.h"
#include "games/ballvornel/ball/ball_math.h"

namespace ballvornel {

void PlayerControl::OnCreate() {
    initialPosition_ = transform().Position();
    initialRotation_ = transform().Rotation();
}

void PlayerControl::OnStart() {
    auto* source = object().AddComponent<engine::AudioSource>();
    source->SetLoop(true);
    source->SetPlayOnEnable(false);
    source->SetClip(rollingClip_);
    source_ = source;
    body_ = object().GetComponent<engine::Body>();
    screenCenter_ = engine::Screen::Width() * 0.5f;
    haptic_ = true;
}

void PlayerControl::Reset() {
    transform().SetPosition(initialPosition_);
    transform().SetRotation(initialRotation_);
    haptic_ = true;
}

void PlayerControl::Play() {
    engine::AudioSource* source = source_.get();
    // A source switched off by SetSeEnabled is not started, but the pulses are switched on either
    // way.
    if (source && source->Enabled()) source->Play();
    haptic_ = true;
}

void PlayerControl::Stop() {
    engine::AudioSource* source = source_.get();
    if (source && source->Enabled()) source->Stop();
    haptic_ = false;
}

void PlayerControl::SetSeEnabled(bool enabled) {
    if (engine::AudioSource* source = source_.get()) source->SetEnabled(enabled);
}

void PlayerControl::SetVolume(float volume) {
    if (engine::AudioSource* source = source_.get()) source->SetVolume(volume);
}

void PlayerControl::ShowMesh() {
    if (auto* r = object().GetComponentInChildren<engine::MeshRenderer>(true)) r->SetEnabled(true);
}

void PlayerControl::HideMesh() {
    if (auto* r = object().GetComponentInChildren<engine::MeshRenderer>(true)) r->SetEnabled(false);
}

bool PlayerControl::isGrounded() const {
    return engine::Physics::Raycast(transform().Position(), {0, -1, 0}, nullptr, kGroundRay);
}

void PlayerControl::OnUpdate() {
    engine::AudioSource* source = source_.get();
    if (!source) return;
    source->SetVolume(BallMath::RollingVolume(lastVelocity_, isGrounded()));
    if (engine::Camera* camera = engine::Camera::Main())
        source->SetPanStereo(
            BallMath::StereoPan(camera->WorldToScreenPoint(transform().Position()).x, screenCenter_));
}

void PlayerControl::OnFixedUpdate() {
    engine::Body* body = body_.get();
    if (!body) return;
    float step = engine::Time::FixedDeltaTime();
    glm::vec3 velocity = body->Velocity();
    // Speed change over one step: losing 3 units/s within 0.005 s gives about 600, the light
    // pulse, and losing 1.5 gives about 300, the select one.
    magnitude_ = glm::length((velocity - lastVelocity_) / step);
    lastVelocity_ = velocity;
    // A jolt during the wait is dropped, not held back for later. The magnitude and the last
    // velocity are still updated, so the next step compares with fresh values.
    if (haptic_ && interval_ <= 0)
        if (auto jolt = BallMath::JoltFor(magnitude_)) {
            HapticManager::Play(*jolt);
            interval_ = INTERVAL;
        }
    // The step that gives the pulse already counts toward the wait, so at 0.005 s a step it lasts
    // about 20 steps.
    if (interval_ > 0) interval_ -= step;
}

}  // namespace ballvornel
