#pragma once
// How the game's screens use the engine's widget kit: the portrait reference they are laid out in,
// their inks, and the launcher's tap on every press.

#include <glm/glm.hpp>

#include "engine/core/color.h"
#include "engine/ui/widget_kit.h"

namespace skyhoop::ui_style {

inline constexpr glm::vec2 kReference{1080.0f, 1920.0f};
inline constexpr engine::Color kInk = engine::Color::FromHex(0x1F3B57);
inline constexpr engine::Color kPaper = engine::Color::FromHex(0xFFFFFF);
inline constexpr engine::Color kShade = engine::Color{0.06f, 0.12f, 0.2f, 0.55f};
// Round icon buttons are soft dark discs.
inline constexpr engine::Color kDisc = engine::Color{0, 0, 0, 0.22f};

const engine::ui::kit::Style& WidgetStyle();
// Dims the whole screen under a screen in the safe area, which then lies over the one below on
// purpose, and takes the taps that miss its buttons.
void Shade(engine::Object* screen);

}  // namespace skyhoop::ui_style
