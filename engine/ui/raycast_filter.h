#pragma once
// A component that can refuse pointer hits on its object's widgets and on the widgets below it
// (for example a round button that ignores the corners of its rectangle).

#include <glm/glm.hpp>

namespace engine {
class Camera;
}

namespace engine::ui {

class RaycastFilter {
public:
    virtual ~RaycastFilter() = default;
    // screenPoint in pixels; the camera is none on overlay canvases.
    virtual bool AcceptsHit(glm::vec2 screenPoint, const Camera* eventCamera) const = 0;
};

}  // namespace engine::ui
