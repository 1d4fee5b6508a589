/*
 * Turns finger travel or acceleration into target angles and rotates the shape towards them about
 * the ball. Both input paths end in TurnTowards, which does the rotation. SetPlayer and
 * SetTargetShape must supply both objects before anything turns.
 */
#include "games/ballvornel/input/input_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/time/time.h"
#include "games/ballvornel/input/tilt.h"

namespace ballvornel {

void InputManager::OnCreate() {
    // The desktop has no gyroscope; the filter starts from the resting acceleration.
    gyroSupport_ = false;
    lowPassValue_ = engine::Input::Acceleration();
}

void InputManager::SetPlayer(engine::Transform* ball) {
    ball_ = ball ? &ball->object() : nullptr;
}

// Clearing the accumulated value makes a new shape start from a level target instead of inheriting
// the last tilt.
void InputManager::SetTargetShape(engine::Transform* shape) {
    shape_ = shape ? &shape->object() : nullptr;
    lastValue_ = glm::vec3(0);
}

void InputManager::UpdateSwipe() {
    if (engine::Input::TouchCount() == 0) return;
    engine::Touch touch = engine::Input::GetTouch(0);
    if (touch.phase == engine::TouchPhase::Began) {
        // The first contact only sets the reference point, so a new touch causes no jump.
        lastPosition_ = touch.position;
        return;
    }
    if (touch.phase != engine::TouchPhase::Moved) return;
    glm::vec2 delta = touch.position - lastPosition_;
    // Updated before the pause check, so travel made while paused is dropped rather than applied
    // on resume.
    lastPosition_ = touch.position;
    if (isPaused_ || !ball_.get() || !shape_.get()) return;
    float step = engine::Time::FixedDeltaTime();
    lastValue_ = Tilt::Accumulate(lastValue_, delta, sensitivity_, step);
    TurnTowards(Tilt::TargetAngles(lastValue_));
}

void InputManager::TurnTowards(const glm::vec3& targetAngles) {
    engine::Object* shape = shape_.get();
    engine::Object* ball = ball_.get();
    if (!shape || !ball) return;
    glm::quat target = engine::EulerToQuat(targetAngles);
    glm::vec3 turn = Tilt::StepTurn(shape->transform().Rotation(), target, engine::Time::FixedDeltaTime());
    float degrees = glm::length(turn);
    // The zero check avoids dividing by zero when the shape is already at its target.
    if (degrees > 0) shape->transform().RotateAround(ball->transform().Position(), turn / degrees, degrees);
}

void InputManager::UpdateGyro() {
    engine::Log::Info("Gyro");
    if (isPaused_ || !ball_.get() || !shape_.get()) return;
    glm::vec3 a = engine::Input::Acceleration();
    float step = engine::Time::FixedDeltaTime();
    // Low-pass filter: a step of 0.02 s over 0.1 s moves the value 20% towards the new reading.
    lowPassValue_ = glm::mix(lowPassValue_, a, std::clamp(step / LowPassKernelWidthInSeconds, 0.0f, 1.0f));
    // A filtered y of 0.25 gives 22.5 degrees; 0.5 reaches the limit.
    float tx = std::clamp(engine::WrapAngle(90 * lowPassValue_.y), -Tilt::kMaxTilt, Tilt::kMaxTilt);
    float tz = std::clamp(engine::WrapAngle(-90 * lowPassValue_.x), -Tilt::kMaxTilt, Tilt::kMaxTilt);
    TurnTowards({tx, 0, tz});
}

bool InputManager::IsFlat() const {
    // Without a gyroscope the attitude stays level.
    return true;
}

}  // namespace ballvornel
