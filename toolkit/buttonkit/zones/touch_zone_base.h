#pragma once
// A zone of the screen for the touch button controller: does this screen point (pixels) lie in it?
// The zone asks through its camera (cameraComponent, else the scene's main camera); with no camera
// it contains nothing. Zones that live in the world cast the camera's ray through the point onto
// their object's local XY plane, so they work under any camera and any rotation.

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"

namespace ButtonKit {

class TouchZoneBase : public engine::Component {
public:
    engine::Ref<engine::Camera> cameraComponent;

    bool ContainsScreenPoint(const glm::vec2& screenPoint) const;
    engine::Camera* GetCamera() const;

    // Editor drawing, when a camera is found.
    void OnDrawGizmos() const;

protected:
    virtual bool _ContainsScreenPoint(const glm::vec2& screenPoint, const engine::Camera& camera) const = 0;
    virtual void DisplayGizmos(const engine::Camera& /*camera*/) const {}
};

}  // namespace ButtonKit
