/*
 * Finds the crossing from 2D cross products: d is that of the two directions, u the fraction along
 * p3-p4 and v the fraction along p1-p2.
 */
#include "helper_library/geometry/line_segments_intersection.h"

namespace helper::LineSegmentsIntersection {

bool Math2d::LineSegmentsIntersection(glm::vec2 p1, glm::vec2 p2, glm::vec2 p3, glm::vec3 p4,
                                      glm::vec2& intersection) {
    intersection = glm::vec2(0.0f);
    const float d = (p2.x - p1.x) * (p4.y - p3.y) - (p2.y - p1.y) * (p4.x - p3.x);
    // Parallel directions or a zero-length segment give 0, which cannot be divided by.
    if (d == 0) return false;
    const float u = ((p3.x - p1.x) * (p2.y - p1.y) - (p3.y - p1.y) * (p2.x - p1.x)) / d;
    if (u < 0 || u > 1) return false;
    const float v = ((p3.x - p1.x) * (p4.y - p3.y) - (p3.y - p1.y) * (p4.x - p3.x)) / d;
    if (v < 0 || v > 1) return false;
    // For (0, 0)-(2, 2) and (0, 2)-(2, 0), d is -8 and v is -4 / -8 = 0.5, so they cross at (1,
    // 1).
    intersection = p1 + v * (p2 - p1);
    return true;
}

}  // namespace helper::LineSegmentsIntersection
