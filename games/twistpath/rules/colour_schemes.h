#pragma once
// The colours of a level: walls, background and the ball colour, changing every five levels.

#include "engine/core/color.h"

namespace twistpath {

struct ColourScheme {
    engine::Color walls;
    engine::Color background;
    engine::Color ball;
};

struct ColourSchemes {
    static constexpr int kRows = 6;
    static int Row(int level);
    static ColourScheme ForLevel(int level);
};

}  // namespace twistpath
