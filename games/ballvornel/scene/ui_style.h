#pragma once
// How the game's screens use the engine's widget kit: the 640 x 1136 portrait reference, the
// palette, the soft shadows under cards and pills, the tap on every press, and the gem's shape.

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/color.h"
#include "engine/ui/widget_kit.h"

namespace engine {
class Sprite;
}

namespace ballvornel::ui_style {

namespace palette {
inline constexpr engine::Color kAccent = engine::Color::FromHex(0xFF6B4A);
inline constexpr engine::Color kInk = engine::Color::FromHex(0x1F2430);
inline constexpr engine::Color kPaper = engine::Color::FromHex(0xFFFFFF);
inline constexpr engine::Color kMuted = engine::Color::FromHex(0x8A93A6);
inline constexpr engine::Color kGem = engine::Color::FromHex(0x37D6F2);
inline constexpr engine::Color kShadow = engine::Color(0, 0, 0, 0.22f);
}  // namespace palette

inline constexpr glm::vec2 kReference{640.0f, 1136.0f};

const engine::ui::kit::Style& WidgetStyle();
// Cards round their corners by a share of their smaller side.
float CardRadius(glm::vec2 size);
std::shared_ptr<const engine::Sprite> Diamond();

}  // namespace ballvornel::ui_style
