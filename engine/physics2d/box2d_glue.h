#pragma once
// Conversions between our types and Box2D's, and the back pointers Box2D carries for us.

#include <box2d/box2d.h>
#include <glm/glm.hpp>

namespace engine {

class Body2D;
class Collider2D;

inline b2Vec2 ToB2(const glm::vec2& v) {
    return {v.x, v.y};
}
inline glm::vec2 ToGlm(const b2Vec2& v) {
    return {v.x, v.y};
}

// Fixtures point at their collider; bodies of a Body2D point at it (static collider bodies and
// joint pins carry nothing).
inline Collider2D* ColliderOf(const b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}
inline Body2D* BodyOf(const b2Body* body) {
    return reinterpret_cast<Body2D*>(const_cast<b2Body*>(body)->GetUserData().pointer);
}

// Box2D wakes the bodies of a touching contact it destroys, but not those near a static body that
// it moves: it only updates contacts with an awake body. Wakes what the body touched and what its
// shapes overlap now.
void WakeAround(b2World& world, b2Body& body);

}  // namespace engine
