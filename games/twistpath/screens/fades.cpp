/*
 * Stateless functions that map a time to an alpha, angle, position or font size; callers keep the
 * clocks.
 */
#include "games/twistpath/screens/fades.h"

#include <cmath>

namespace twistpath {

float Fades::LabelAlpha(float t) {
    if (t < 0.2f) return 5 * t;
    if (t > 0.8f) return 1 - 5 * (t - 0.8f);
    return 1;
}

float Fades::LightYaw(float cycleTime) {
    // Folds the second half back onto the first: 9 s gives s = 3 and yaw -30 + 60 * 2.4 / 4.8 = 0.
    const float s = cycleTime > 6 ? 12 - cycleTime : cycleTime;
    if (s < 0.6f) return -30;
    if (s >= 5.4f) return 30;
    return -30 + 60 * (s - 0.6f) / 4.8f;
}

glm::vec2 Fades::TouchIconPosition(float cycleTime) {
    // a runs from 0 to 1 and back, so the hint goes from (200, -700) to (500, -500) and returns.
    const float a = cycleTime <= 1 ? cycleTime : 2 - cycleTime;
    return {300 * a + 200, 200 * a * a - 700};
}

int Fades::NoticeFontSize(float t) {
    if (t < 0.4f) return static_cast<int>(std::lround(230 * t / 0.4f));
    if (t < 0.5f) return static_cast<int>(std::lround(230 - 30 * (t - 0.4f) / 0.1f));
    return 200;
}

}  // namespace twistpath
