#pragma once
// One hit of a 3D ray or sphere cast.

#include <glm/glm.hpp>

namespace engine {

class Body;
class Collider;

struct RaycastHit {
    glm::vec3 point{0};
    glm::vec3 normal{0};  // surface normal at the hit, facing the caster
    float distance = 0;   // along the cast direction from its origin
    Collider* collider = nullptr;
    Body* body = nullptr;  // the collider's body; null when it is static
};

}  // namespace engine
