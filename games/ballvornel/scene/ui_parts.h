#pragma once
// Builders of the game's screens: anchored rectangles, labels, soft-shadowed cards and pill buttons in
// the game's palette.

#include <functional>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/color.h"
#include "engine/ui/text_anchor.h"

namespace engine {
class Object;
class Sprite;
}  // namespace engine
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace ballvornel::ui_parts {

namespace palette {
inline constexpr engine::Color kAccent = engine::Color::FromHex(0xFF6B4A);
inline constexpr engine::Color kInk = engine::Color::FromHex(0x1F2430);
inline constexpr engine::Color kPaper = engine::Color::FromHex(0xFFFFFF);
inline constexpr engine::Color kMuted = engine::Color::FromHex(0x8A93A6);
inline constexpr engine::Color kGem = engine::Color::FromHex(0x37D6F2);
inline constexpr engine::Color kShadow = engine::Color(0, 0, 0, 0.22f);
}  // namespace palette

// anchor and pivot both at `anchor`; position and size in reference units (640 x 1136).
engine::Object* Node(const std::string& name, engine::Object* parent, glm::vec2 anchor, glm::vec2 at,
                     glm::vec2 size);
engine::Object* Fill(const std::string& name, engine::Object* parent);
engine::Object* ScreenCanvas(const std::string& name, int sortingOrder);
engine::ui::Image* Paint(engine::Object* o, std::shared_ptr<const engine::Sprite> sprite, engine::Color color,
                         bool hits = false);
engine::ui::Text* Label(engine::Object* o, const std::string& text, int size, engine::Color color,
                        bool bold = true,
                        engine::ui::TextAnchor align = engine::ui::TextAnchor::MiddleCenter);
// A rounded card with a soft drop shadow behind it.
engine::Object* Card(const std::string& name, engine::Object* parent, glm::vec2 anchor, glm::vec2 at,
                     glm::vec2 size, engine::Color color);
engine::ui::Button* PillButton(const std::string& name, engine::Object* parent, glm::vec2 anchor,
                               glm::vec2 at, glm::vec2 size, const std::string& word, engine::Color color,
                               std::function<void()> onClick);
std::shared_ptr<const engine::Sprite> Diamond();

}  // namespace ballvornel::ui_parts
