#pragma once
// The view: an orthographic camera as wide as `width` world units on every screen (the five columns
// and their margins always fit; a 9:16 screen shows 9.6 units above and below the centre), and the
// follow that keeps the head at the height it had at the first load, smoothed, up and down alike.
// Without a head (the last ball lost) the camera stays put; each later load puts it back where it
// started.

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "games/coilrun/framework/game/game_behaviour.h"

namespace coilrun {

class CameraAdaptSizeToKeepSameWidth : public engine::Component {
public:
    engine::Ref<engine::Camera> cameraComponent;
    float width = 10.8f;

    // The half-height that shows `width` on a screen of that size; none for a width of 0.
    static float HalfHeightFor(float width, float screenWidth, float screenHeight);
    void OnLateUpdate() override;
};

class CameraFollowController : public GameFramework::GameBehaviour {
public:
    float smoothTime = 0.5f;

    float Offset() const { return offset_; }
    void OnLateUpdate() override;

protected:
    void OnLoadGame() override;

private:
    float currentVelocity_ = 0;
    float offset_ = 0;
    glm::vec3 initialPosition_{0.0f};
};

}  // namespace coilrun
