#pragma once
// A hoop that carries a colour id, for layouts that tell hoops apart by colour. The id is scene data:
// play treats a coloured hoop as any other.

#include "games/swishbolt/rules/hoop.h"

namespace swishbolt {

enum class ColoredHoopColor { RED = 0, BLUE = 1, GREEN = 2 };

class ColoredHoop : public Hoop {
public:
    ColoredHoopColor colorId = ColoredHoopColor::RED;
};

}  // namespace swishbolt
