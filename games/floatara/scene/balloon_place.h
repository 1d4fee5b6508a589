#pragma once
// Where the balloon waits: low on the screen, as the 9:16 layout has it, and clear above the
// launcher's banner on screens that show less height (3:4). The shield waits above it, and the start
// button sits on the shield, so the finger that presses it holds the shield.

#include <glm/glm.hpp>

namespace floatara {

glm::vec3 BalloonPlace();
// The start button's height in the safe area, as a share of it.
float StartButtonHeight();

}  // namespace floatara
