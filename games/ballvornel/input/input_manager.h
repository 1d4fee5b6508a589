#pragma once
// The tilt input: swiping turns the current shape about the ball, up to 45 degrees forward, back and
// to either side. Finger travel is read in every physics step; the first step of a frame gets the
// travel, later ones still ease the shape towards the target.

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "games/ballvornel/data/constant.h"

namespace engine {
class Transform;
class Object;
}  // namespace engine

namespace ballvornel {

class InputManager : public engine::Component {
public:
    static constexpr float LowPassKernelWidthInSeconds = 0.1f;

    void Pause() { isPaused_ = true; }
    void Resume() { isPaused_ = false; }
    bool IsPaused() const { return isPaused_; }
    void SetPlayer(engine::Transform* ball);
    void SetTargetShape(engine::Transform* shape);
    void SetSensitivity(float sensitivity) { sensitivity_ = sensitivity; }
    glm::vec3 LastValue() const { return lastValue_; }
    bool IsFlat() const;
    void UpdateSwipe();
    void UpdateGyro();

    void OnCreate() override;
    void OnFixedUpdate() override { UpdateSwipe(); }

private:
    void TurnTowards(const glm::vec3& targetAngles);

    glm::vec3 lastValue_{0};
    glm::vec2 lastPosition_{0};
    float sensitivity_ = 0.1f;
    Constant::PlayMode playMode_ = Constant::PlayMode::Swipe;
    glm::vec3 lowPassValue_{0};
    bool gyroSupport_ = false;
    bool isPaused_ = false;
    engine::Ref<engine::Object> ball_;
    engine::Ref<engine::Object> shape_;
};

}  // namespace ballvornel
