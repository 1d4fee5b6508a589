#pragma once
// One widget under a screen point.

#include <glm/glm.hpp>

#include "engine/core/ref.h"

namespace engine {
class Object;
}

namespace engine::ui {

class Graphic;

struct RaycastResult {
    Ref<Object> object;
    Ref<Graphic> graphic;
    int sortKey = 0;
    int order = 0;  // drawing order; higher is on top
    glm::vec2 screenPosition{0.0f};

    bool IsValid() const { return static_cast<bool>(object); }
};

}  // namespace engine::ui
