/*
 * Converts 2D vectors to degrees and wraps angles with fmod, whose result keeps the sign of its
 * input.
 */
#include "toolkit/utilitieskit/angle_2d_utility.h"

#include <cmath>

namespace UtilitiesKit {
namespace {

constexpr float kRadiansToDegrees = 57.29578f;

}  // namespace

float Angle2DUtility::Angle(glm::vec2 vector) {
    return std::atan2(vector.y, vector.x) * kRadiansToDegrees;
}

float Angle2DUtility::ExpressAngleBetween180AndMinus180(float angle) {
    // Wraps the magnitude and restores the sign at the end: -190 becomes 190, then -170, and
    // returns 170.
    float a = std::fmod(std::fabs(angle), 360.0f);
    if (a > 180) a -= 360;
    return angle < 0 ? -a : a;
}

float Angle2DUtility::ExpressAngleBetween0AndMinus360(float angle) {
    float a = std::fmod(angle, 360.0f);
    // Only a positive remainder needs shifting: 450 leaves 90 and returns -270, while -450 leaves
    // -90 and stays.
    return a > 0 ? a - 360 : a;
}

float Angle2DUtility::DistanceBetweenAngleSigned(float angleFrom, float angleTo) {
    return ExpressAngleBetween180AndMinus180(angleTo) - ExpressAngleBetween180AndMinus180(angleFrom);
}

float Angle2DUtility::DistanceBetweenAngleSigned(glm::vec2 from, glm::vec2 to) {
    return DistanceBetweenAngleSigned(Angle(from), Angle(to));
}

}  // namespace UtilitiesKit
