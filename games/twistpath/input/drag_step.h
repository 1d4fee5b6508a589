#pragma once
// The turn a drag around the screen centre asks for: the angle swept since the last point (clockwise
// negative), wrapped into [-pi, pi] and weighted 1x at the centre to 4x at half the screen height.

#include <glm/glm.hpp>

namespace twistpath {

struct DragStep {
    // A screen point relative to the centre; the exact centre becomes (0.1, 0.1).
    static glm::vec2 Centred(glm::vec2 pixel, glm::vec2 screenSize);
    static float Wrap(float step);
    // The weighted step from `last` to `now`, both centred.
    static float Between(glm::vec2 last, glm::vec2 now, float screenHeight);
};

}  // namespace twistpath
