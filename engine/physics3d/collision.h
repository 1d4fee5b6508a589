#pragma once
// What a 3D contact callback receives.
//
// Normal convention: every normal handed to a receiver points from the other collider toward the
// receiver's collider (a ball meeting a block's underside gives the block a normal with positive y).

#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Body;
class Collider;
class Object;
class Transform;

struct ContactPoint {
    glm::vec3 point{0};
    glm::vec3 normal{0};   // from the other collider toward this one
    float separation = 0;  // negative while the shapes overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

struct Collision {
    Collider* collider = nullptr;        // the other collider
    Body* body = nullptr;                // the other collider's body; null when it is static
    std::vector<ContactPoint> contacts;  // empty on exit
    // The other collider's velocity minus the receiver's, both taken before the step.
    glm::vec3 relativeVelocity{0};
    // True on an exit raised because one of the two colliders was disabled, deactivated or destroyed.
    bool colliderRemoved = false;

    Object& object() const;  // the other collider's object
    Transform& transform() const;
    const std::string& Tag() const;
};

}  // namespace engine
