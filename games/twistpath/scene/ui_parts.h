#pragma once
// Builders of the code-made screens: a rect, an image, a label and a button with a soft shadow.

#include <functional>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/color.h"

namespace engine {
class Object;
class Sprite;
namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

namespace twistpath::ui_parts {

engine::ui::RectTransform* Rect(engine::Object* parent, const std::string& name, glm::vec2 at,
                                glm::vec2 size);
// Fills its parent.
engine::ui::RectTransform* FullScreen(engine::Object* parent, const std::string& name);
engine::ui::Image* Img(engine::Object* parent, const std::string& name,
                       std::shared_ptr<engine::Sprite> sprite, engine::Color color, glm::vec2 at,
                       glm::vec2 size, bool hits = false);
engine::ui::Text* Label(engine::Object* parent, const std::string& name, const std::string& text, int size,
                        engine::Color color, glm::vec2 at, glm::vec2 box, bool bold = true);
// The object with the button takes `name`.
engine::ui::Button* MakeButton(engine::Object* parent, const std::string& name,
                               std::shared_ptr<engine::Sprite> sprite, engine::Color color, glm::vec2 at,
                               glm::vec2 size, std::function<void()> onClick = {});
// Anchors a rect to a corner or edge of its parent: (0, 1) top-left, (0.5, 1) top centre, ...
void Anchor(engine::ui::RectTransform* rect, glm::vec2 anchor);

}  // namespace twistpath::ui_parts
