#pragma once
// Angles of 2D vectors in degrees, and their wrapping into one turn.

#include <glm/glm.hpp>

namespace UtilitiesKit {

class Angle2DUtility {
public:
    // atan2(y, x) in degrees.
    static float Angle(glm::vec2 vector);
    // Into [-180, 180]: 190 is -170, -190 is 170, 540 is 180 and -540 is -180.
    static float ExpressAngleBetween180AndMinus180(float angle);
    // Into (-360, 0]: -90 stays, 270 is -90, 90 is -270.
    static float ExpressAngleBetween0AndMinus360(float angle);
    // The difference of the two angles each wrapped into [-180, 180], not wrapped again: from 170 to
    // -170 is -340.
    static float DistanceBetweenAngleSigned(float angleFrom, float angleTo);
    static float DistanceBetweenAngleSigned(glm::vec2 from, glm::vec2 to);
};

}  // namespace UtilitiesKit
