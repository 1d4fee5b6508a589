#pragma once
// A procedural icon for each game, drawn from flat shapes on the game's accent colour.

#include "engine/ui/widget_kit.h"

namespace launcher {

// A square icon node filling `box`, for the game of that index; an unknown index draws a plain disc.
engine::Object* GameIcon(int index, engine::Object* parent, const engine::ui::kit::Box& box);

}  // namespace launcher
