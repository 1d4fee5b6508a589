/*
 * Measures a drag as an angle about the screen centre.
 */
#include "games/twistpath/input/drag_step.h"

#include <cmath>

namespace twistpath {

namespace {
constexpr float kTwoPi = 6.28318530718f;
}

glm::vec2 DragStep::Centred(glm::vec2 pixel, glm::vec2 screenSize) {
    glm::vec2 p = pixel - screenSize / 2.0f;
    if (std::fabs(p.x) < 0.1f && std::fabs(p.y) < 0.1f) p = {0.1f, 0.1f};
    return p;
}

// Two atan2 angles differ by at most a full turn, so one correction is enough: from 170 to -170
// degrees is 340, which wraps to -20.
float DragStep::Wrap(float step) {
    if (std::fabs(step + kTwoPi) < std::fabs(step)) step += kTwoPi;
    if (std::fabs(step - kTwoPi) < std::fabs(step)) step -= kTwoPi;
    return step;
}

float DragStep::Between(glm::vec2 last, glm::vec2 now, float screenHeight) {
    const float step = Wrap(std::atan2(last.x, last.y) - std::atan2(now.x, now.y));
    if (screenHeight <= 0) return step;
    const float r = glm::length(now);
    return step * (1 + 3 * r / (screenHeight / 2));
}

}  // namespace twistpath
