/*
 * Turns shake requests into one strength and one countdown, which OnUpdate uses up frame by frame.
 * The Play methods go through BigShake or SmallShake to OrderShake, which overwrites the running
 * shake, so shakes replace each other and never add up. OnStart has to record the rest position
 * before the first OnUpdate, because both branches there steer towards it.
 */
#include "helper_library/camera/camera_shake.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/time/time.h"

namespace helper {

CameraShake::CameraShake() {
    // By name, for the host's delayed calls.
    RegisterMethod("PlayDragonShakeMedium", std::function<void()>([this] { PlayDragonShakeMedium(); }));
    RegisterMethod("PlayDragonShakeBig", std::function<void()>([this] { PlayDragonShakeBig(); }));
}

void CameraShake::OrderShake(float newShakePower, float newShakeTime) {
    targetTime_ = shakeTime = newShakeTime;
    shakePower = newShakePower;
}

void CameraShake::BigShake(float power, float time) {
    OrderShake(power, time);
    isDoingBigShake = true;
}

void CameraShake::SmallShake(float power, float time) {
    // A request made during a big shake is dropped, not queued.
    if (!isDoingBigShake) OrderShake(power, time);
}

void CameraShake::PlayDragonShakeBig() {
    BigShake(1, 2);
}
void CameraShake::PlayDragonShakeMedium() {
    BigShake(0.7f, 4);
}
void CameraShake::PlayDragonShakeSmall() {
    BigShake(0.2f, 4);
}
void CameraShake::PlaySmallShake() {
    SmallShake(smallShakePower, smallShakeDuration);
}
void CameraShake::PlayFeverShake() {
    SmallShake(feverShakePower, feverShakeDuration);
}
void CameraShake::PlayPerfectShake() {
    SmallShake(2, 0.73f);
}
void CameraShake::PlayFailShake() {
    BigShake(failShakePower, failShakeDuration);
}

void CameraShake::PlayDragonShake() {
    Invoke("PlayDragonShakeMedium", 0);
    Invoke("PlayDragonShakeBig", kDragonBigDelay);
}

engine::Transform& CameraShake::Shaken() const {
    engine::Object* shaken = camTransform.get();
    return shaken ? shaken->transform() : transform();
}

void CameraShake::OnStart() {
    if (!camTransform) camTransform = &object();
    originalPos = Shaken().LocalPosition();
}

void CameraShake::OnUpdate() {
    engine::Transform& shaken = Shaken();
    const float dt = engine::Time::DeltaTime();
    // A frame of 1/60 s covers about a third of the way; from 0.05 s on the clamp holds it at 1,
    // so a slow frame cannot overshoot the goal.
    const float follow = std::clamp(dt * kFollowRate, 0.0f, 1.0f);
    if (shakeTime > 0 && targetTime_ > 0) {
        // With power 1 and length 2 the reach is about 1.41 at the start and 0.5 when 1 s is left.
        const glm::vec3 goal = originalPos + engine::Random::InsideUnitSphere() * shakePower *
                                                 std::sqrt(shakeTime) * shakeTime / targetTime_;
        shaken.SetLocalPosition(glm::mix(shaken.LocalPosition(), goal, follow));
        shakeTime -= dt * decreaseFactor;
    } else {
        shakeTime = 0;
        // Runs on idle frames too, so a local position set elsewhere is pulled back to
        // originalPos.
        shaken.SetLocalPosition(glm::mix(shaken.LocalPosition(), originalPos, follow));
        isDoingBigShake = false;
    }
}

}  // namespace helper
