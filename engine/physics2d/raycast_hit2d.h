#pragma once
// One hit of a 2D ray cast.

#include <glm/glm.hpp>

namespace engine {

class Collider2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    glm::vec2 point{0.0f};
    glm::vec2 normal{0.0f};  // surface normal at the hit, facing the ray's origin
    float distance = 0;      // from the origin along the ray
};

}  // namespace engine
