/*
 * Builds the sprites for the court, hoops and balls, mostly as polygons sampled along arcs. The
 * two bands list their outer edge forwards and their inner edge backwards, so the outline closes
 * without crossing itself. Circle, SoftCircle and Ring keep one sprite each in a local static,
 * while the other functions ask the engine for a sprite on every call.
 */
#include "games/swishbolt/scene/art.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace swishbolt::art {
namespace {

// Steps, not points: the loops run from 0 to 20 inclusive, so each edge gets 21 points.
constexpr int kArcSteps = 20;

glm::vec2 OnCircle(glm::vec2 centre, float r, float radians) {
    return centre + glm::vec2(std::cos(radians), std::sin(radians)) * r;
}

// Keeps a point inside the ball of diameter 1.
glm::vec2 Inside(glm::vec2 p) {
    // A point at length 0.6 is pulled back along its own direction to 0.5; points already inside
    // stay put.
    float len = glm::length(p);
    return len > 0.5f ? p * (0.5f / len) : p;
}

}  // namespace

const std::shared_ptr<engine::Sprite>& Circle() {
    static auto s = engine::Sprite::Circle(1.0f);
    return s;
}

const std::shared_ptr<engine::Sprite>& SoftCircle() {
    static auto s = [] {
        auto c = engine::Sprite::Circle(1.0f);
        // SetSoftness alters the sprite it is called on, so this does not start from the one that
        // Circle() shares.
        c->SetSoftness(0.3f);
        return c;
    }();
    return s;
}

const std::shared_ptr<engine::Sprite>& Ring() {
    static auto s = engine::Sprite::Ring(1.0f, 0.08f);
    return s;
}

std::shared_ptr<engine::Sprite> RoundedRect(glm::vec2 size, float radius) {
    return engine::Sprite::RoundedRect(size, radius);
}

std::shared_ptr<engine::Sprite> ArcBand(float cx, float r, float degrees, float thickness, bool facingLeft) {
    std::vector<glm::vec2> outer, inner;
    glm::vec2 centre(cx, 0);
    float base = facingLeft ? engine::kDeg2Rad * 180.0f : 0.0f;
    float half = degrees * engine::kDeg2Rad;
    for (int i = 0; i <= kArcSteps; ++i) {
        // The band spans twice the given angle: 60 degrees facing right runs from -60 to 60, and
        // facing left from 120 to 240.
        float a = base - half + 2 * half * static_cast<float>(i) / kArcSteps;
        outer.push_back(Inside(OnCircle(centre, r + thickness * 0.5f, a)));
        inner.push_back(Inside(OnCircle(centre, r - thickness * 0.5f, a)));
    }
    std::vector<glm::vec2> points = outer;
    points.insert(points.end(), inner.rbegin(), inner.rend());
    return engine::Sprite::Polygon(points);
}

std::shared_ptr<engine::Sprite> RimHalf(float width, float depth, float thickness, bool front) {
    std::vector<glm::vec2> outer, inner;
    float a = width * 0.5f, b = depth * 0.5f;
    for (int i = 0; i <= kArcSteps; ++i) {
        float t = engine::kDeg2Rad * 180.0f * static_cast<float>(i) / kArcSteps;
        // A negative sine puts the front half below the centre line and the back half above it.
        float s = front ? -std::sin(t) : std::sin(t);
        outer.push_back({std::cos(t) * (a + thickness * 0.5f), s * (b + thickness * 0.5f)});
        // The floor of 0.01 keeps the inner edge from flipping over when the band is thicker than
        // the rim is deep: depth 0.1 and thickness 0.12 would give -0.01.
        inner.push_back({std::cos(t) * (a - thickness * 0.5f), s * std::max(b - thickness * 0.5f, 0.01f)});
    }
    std::vector<glm::vec2> points = outer;
    points.insert(points.end(), inner.rbegin(), inner.rend());
    return engine::Sprite::Polygon(points);
}

std::shared_ptr<engine::Sprite> Wedge(float from, float to) {
    std::vector<glm::vec2> points{{0, 0}};
    for (int i = 0; i <= kArcSteps; ++i) {
        float deg = from + (to - from) * static_cast<float>(i) / kArcSteps;
        // Adding 90 makes 0 point up, so 90 points left.
        float r = (deg + 90.0f) * engine::kDeg2Rad;
        points.push_back(glm::vec2(std::cos(r), std::sin(r)) * 0.5f);
    }
    return engine::Sprite::Polygon(points);
}

std::shared_ptr<engine::Sprite> Bolt(float height) {
    float h = height * 0.5f;
    // Only the y values follow the height; the width stays 0.44.
    return engine::Sprite::Polygon({{0.05f, h},
                                    {-0.22f, h * 0.05f},
                                    {-0.02f, h * 0.05f},
                                    {-0.12f, -h},
                                    {0.22f, -h * 0.1f},
                                    {0.02f, -h * 0.1f}});
}

}  // namespace swishbolt::art
