#pragma once
// A procedural icon for each game, drawn from flat shapes on the game's accent colour.

#include "launcher/services/views/ui_kit.h"

namespace launcher {

// A square icon node filling `box`, for the game of that index; an unknown index draws a plain disc.
engine::Object* GameIcon(int index, engine::Object* parent, const kit::Box& box);

}  // namespace launcher
