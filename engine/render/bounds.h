#pragma once
// An axis-aligned box in world or local space.

#include <glm/glm.hpp>

namespace engine {

struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 size{0.0f};

    glm::vec3 Extents() const { return size * 0.5f; }
    glm::vec3 Min() const { return center - size * 0.5f; }
    glm::vec3 Max() const { return center + size * 0.5f; }
    static Bounds MinMax(glm::vec3 min, glm::vec3 max) { return {(min + max) * 0.5f, max - min}; }
    void Encapsulate(glm::vec3 p) { *this = MinMax(glm::min(Min(), p), glm::max(Max(), p)); }
    bool Contains(glm::vec3 p) const {
        return glm::all(glm::greaterThanEqual(p, Min())) && glm::all(glm::lessThanEqual(p, Max()));
    }
    // The box around this one after an affine transform.
    Bounds Transformed(const glm::mat4& m) const;
};

}  // namespace engine
