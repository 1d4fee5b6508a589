#pragma once
// Turns collider geometry into Box2D fixtures, leaving out shapes too small for Box2D to accept
// (its asserts would fire on them).

#include <span>
#include <vector>

#include <box2d/box2d.h>
#include <glm/glm.hpp>

namespace engine {

// Below this a side, radius or edge is left out: Box2D welds points closer than its linear slop.
constexpr float kMinShapeExtent = b2_linearSlop;

class FixtureSink2D {
public:
    FixtureSink2D(b2Body& body, const b2FixtureDef& def, std::vector<b2Fixture*>& out)
        : body_(body), def_(def), out_(out) {}

    void Circle(const glm::vec2& center, float radius);
    // The convex hull of the points; more than Box2D's eight corners are split into a fan.
    void Polygon(std::span<const glm::vec2> points);
    void Edge(const glm::vec2& a, const glm::vec2& b);

private:
    void Add(const b2Shape& shape);

    b2Body& body_;
    b2FixtureDef def_;
    std::vector<b2Fixture*>& out_;
};

}  // namespace engine
