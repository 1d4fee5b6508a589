#pragma once
// One wall of a generated maze, as the generators emit it and the layout turns it into pieces.

#include <glm/glm.hpp>

namespace twistpath {

struct BuildCommand {
    static constexpr int kArc = 1;
    static constexpr int kRadial = 2;
    static constexpr int kSegment = 3;

    int type = 0;
    // Arc at `radius` from `angle1` clockwise to `angle2`, degrees.
    float radius = 0;
    float angle1 = 0;
    float angle2 = 0;
    // Radial wall along the ray at `angle` from `radius1` to `radius2`.
    float radius1 = 0;
    float radius2 = 0;
    float angle = 0;
    // Straight segment.
    glm::vec2 point1{0};
    glm::vec2 point2{0};

    BuildCommand& AssignLerp(float r, float a1, float a2) {
        type = kArc;
        radius = r;
        angle1 = a1;
        angle2 = a2;
        return *this;
    }
    BuildCommand& AssignBlock(float r1, float r2, float a) {
        type = kRadial;
        radius1 = r1;
        radius2 = r2;
        angle = a;
        return *this;
    }
    BuildCommand& AssignSegment(glm::vec2 p1, glm::vec2 p2) {
        type = kSegment;
        point1 = p1;
        point2 = p2;
        return *this;
    }
    // The same with x and y exchanged: the hex grid is laid out on its side.
    BuildCommand& AssignRSegment(glm::vec2 p1, glm::vec2 p2) {
        return AssignSegment({p1.y, p1.x}, {p2.y, p2.x});
    }
};

}  // namespace twistpath
