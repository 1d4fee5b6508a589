#pragma once
// How the launcher's screens use the engine's widget kit: the 1080 x 1920 portrait reference, its
// shadow and text colours, and its tap on every press.

#include <glm/glm.hpp>

#include "engine/ui/widget_kit.h"

namespace launcher {

inline constexpr glm::vec2 kReference{1080.0f, 1920.0f};
// Screen pixels per reference unit on this screen: the launcher's canvases keep all of it in view.
float ScreenScale();
// How many units one launcher unit is on a kit canvas with this reference, rounded up over tall and
// wide screens alike, so that what keeps clear of a launcher strip keeps clear at every shape.
float UnitsOn(glm::vec2 reference);

const engine::ui::kit::Style& WidgetStyle();
// The launcher's tap click, for the games whose buttons sound like the launcher's.
void PlayTap();

}  // namespace launcher
