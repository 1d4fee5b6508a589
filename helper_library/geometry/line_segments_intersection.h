#pragma once
// Where two 2D segments cross. Touching at an end point counts; parallel and collinear segments
// (even overlapping ones) do not.

#include <glm/glm.hpp>

namespace helper::LineSegmentsIntersection {

class Math2d {
public:
    // Segment p1-p2 against p3-p4 (only p4's x and y count); intersection is (0, 0) unless they cross.
    static bool LineSegmentsIntersection(glm::vec2 p1, glm::vec2 p2, glm::vec2 p3, glm::vec3 p4,
                                         glm::vec2& intersection);
};

}  // namespace helper::LineSegmentsIntersection
