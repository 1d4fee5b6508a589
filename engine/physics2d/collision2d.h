#pragma once
// What a 2D contact callback receives.

#include <span>
#include <string>

#include <glm/glm.hpp>

namespace engine {

class Body2D;
class Collider2D;
class Object;

struct ContactPoint2D {
    glm::vec2 point{0.0f};
    // Unit normal pointing from the other collider toward the receiver: a ball resting on a floor
    // reports (0, 1) to the ball and (0, -1) to the floor.
    glm::vec2 normal{0.0f};
    float separation = 0;  // negative while the shapes overlap
};

struct Collision2D {
    Collider2D* other = nullptr;  // the collider touched
    Collider2D* own = nullptr;    // the receiver's collider
    // Valid during the callback only; empty on exit and for triggers.
    std::span<const ContactPoint2D> contacts;
    // Velocity of the other body minus the receiver's (static colliders count as still). On enter it
    // is taken before the step that resolved the impact.
    glm::vec2 relativeVelocity{0.0f};
    // An exit raised because one of the pair left the world (disabled, deactivated, destroyed, or its
    // body stopped being simulated) rather than because the shapes parted.
    bool removed = false;

    Object& OtherObject() const;
    const std::string& OtherTag() const;
    Body2D* OtherBody() const;
};

}  // namespace engine
