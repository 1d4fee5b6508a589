#pragma once
// Circles a camera around a target: one finger (or the mouse) drags yaw and pitch, the wheel or a
// two-finger pinch zooms. After every frame's updates it first moves towards the goal that the
// previous frame's rotation and zoom give, then reads this frame's drag and zoom; so on the first
// frame (zoom 0) the goal is the target itself. A pinch never rotates, nor does the first one-finger
// frame after it, which only re-anchors the pointer.

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/physics3d/raycast_hit.h"

namespace helper {

class CameraOrbit : public engine::Component {
public:
    static constexpr const char* kZoomAxis = "Mouse ScrollWheel";

    float rotationSmooth = 4;
    float horizontalSpeed = 1;
    float verticalSpeed = 12;
    float verticalRotationMin = 50;
    float verticalRotationMax = 100;
    float minZoom = 15;
    float maxZoom = 50;
    float zoomSpeed = 12;
    float multitouchZoomSpeed = 0.1f;
    engine::Ref<engine::Object> target;
    unsigned CamOcclusion = 0;  // layers that block the view
    engine::RaycastHit hit;
    glm::vec3 camMask{0.0f};  // the last goal
    float HorizontalAxis = 0;
    float VerticalAxis = 0;

    // 0 above 360, +360 below 0.
    static float ClampAngle(float v);
    // camPosition on a collision, else the camera moved towards it by frame time x rotationSmooth.
    glm::vec3 SmoothCamMethod(glm::vec3 camPosition, bool isCollision) const;
    // Two fingers: how much closer they came this frame (positive moves the camera away); else 0.
    static float GetMultitouchZoom();
    // The line from targetFollow to the last goal against CamOcclusion: on a hit, the point half a
    // unit off the obstacle at camPosition's height, and isCollision; else camPosition.
    glm::vec3 OccludeRay(glm::vec3 camPosition, glm::vec3 targetFollow, bool& isCollision);
    // This frame's drag as (yaw, pitch) degrees; rotationChanged false when it does not count.
    glm::vec2 CalculateRotationDelta(bool& rotationChanged);

    float Zoom() const { return zoom_; }
    float Yaw() const { return horizontalRotationY_; }
    float Pitch() const { return verticalRotationX_; }

    void OnStart() override;
    void OnLateUpdate() override;

private:
    void Move();
    void Rotate();
    void UpdateZoom();

    float zoom_ = 0;
    float horizontalRotationY_ = 70;
    float verticalRotationX_ = 55;
    bool wasMultitouch_ = false;
    glm::vec2 mouseLastPos_{0.0f};
};

}  // namespace helper
