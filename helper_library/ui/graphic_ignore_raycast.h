#pragma once
// Lets pointer hits through the UI graphic on its object (and those below it) to what lies behind.

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/ui/raycast_filter.h"

namespace helper {

class GraphicIgnoreRaycast : public engine::Component, public engine::ui::RaycastFilter {
public:
    bool IsRaycastLocationValid(glm::vec2 /*screenPoint*/, const engine::Camera* /*eventCamera*/) const {
        return false;
    }
    bool AcceptsHit(glm::vec2 screenPoint, const engine::Camera* eventCamera) const override {
        return IsRaycastLocationValid(screenPoint, eventCamera);
    }
};

}  // namespace helper
