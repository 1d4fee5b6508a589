/*
 * Limits how far input can push the target and steps an angle toward it.
 */
#include "games/twistpath/rules/rotation.h"

#include <algorithm>
#include <cmath>

namespace twistpath {

float Rotation::NextTarget(float target, float current, float delta) {
    // A NaN would pass through the clamp and stay in the target for good.
    if (!std::isfinite(delta)) return target;
    return std::clamp(target + delta * kDegreesPerRadian, current - kMaxLead, current + kMaxLead);
}

float Rotation::MoveToward(float current, float target, float maxStep) {
    // Landing on the target prevents overshoot: from 0 to 25 in steps of 10 goes 10, 20, 25.
    if (std::fabs(target - current) <= maxStep) return target;
    return current + (target > current ? maxStep : -maxStep);
}

}  // namespace twistpath
