#pragma once
// An axis-aligned rectangle: position of the lower-left corner and size (pixels or viewport units).

#include <algorithm>

#include <glm/glm.hpp>

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    static constexpr Rect MinMax(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    constexpr float XMin() const { return x; }
    constexpr float YMin() const { return y; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr glm::vec2 Min() const { return {x, y}; }
    constexpr glm::vec2 Max() const { return {x + width, y + height}; }
    constexpr glm::vec2 Size() const { return {width, height}; }
    constexpr glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    // Lower and left edges are inside, upper and right edges are not.
    constexpr bool Contains(glm::vec2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    constexpr bool Overlaps(const Rect& o) const {
        return o.x < x + width && x < o.x + o.width && o.y < y + height && y < o.y + o.height;
    }
    // Empty (zero size at the nearer corner) when the two do not meet.
    constexpr Rect Intersect(const Rect& o) const {
        float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        float x1 = std::max(x0, std::min(x + width, o.x + o.width));
        float y1 = std::max(y0, std::min(y + height, o.y + o.height));
        return MinMax(x0, y0, x1, y1);
    }
    // The smallest rectangle holding both.
    constexpr Rect Union(const Rect& o) const {
        return MinMax(std::min(x, o.x), std::min(y, o.y), std::max(x + width, o.x + o.width),
                      std::max(y + height, o.y + o.height));
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
