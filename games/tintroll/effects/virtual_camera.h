#pragma once
// The rig that drives the main camera: it keeps a target point framed from a fixed angle. Its body
// stage, the FramingBody beside it, says how far the camera stands from the target (along its view
// direction) and where on the screen the target sits; the rig places the camera on the object it
// drives after every frame's updates. Without a body stage the camera is left where it is.

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Camera;
}

namespace tintroll {

class FramingBody : public engine::Component {
public:
    float cameraDistance = 35;
    // Where the target sits, in fractions of the screen height from the bottom.
    float screenY = 0.5f;
};

class VirtualCamera : public engine::Component {
public:
    // The camera driven; the main camera when none is set.
    engine::Ref<engine::Camera> camera;
    glm::vec3 target{0};
    // Degrees down from the horizon, and the view's vertical field.
    float pitch = 90;
    float fieldOfView = 40;

    // Looks the body stage up again.
    void InvalidateComponentPipeline();
    FramingBody* Body() const { return body_.get(); }

    void OnStart() override;
    void OnLateUpdate() override;
    // Places the camera now.
    void Apply();

private:
    engine::Ref<FramingBody> body_;
};

}  // namespace tintroll
