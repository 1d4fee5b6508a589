#pragma once
// The templates of the fourteen challenge modes, registered under ModeTemplatePath(name): each is the
// mode with its walls, floor and roof, plus what the mode needs (ball start points, the deadly roof and
// bottom, the rope and its pivot, the hints).

namespace swishbolt {

// Registers (or registers again) every challenge mode's template. The explosion of the deadly walls
// is looked up among the game's templates, so those are best registered first.
void RegisterModeTemplates();

}  // namespace swishbolt
