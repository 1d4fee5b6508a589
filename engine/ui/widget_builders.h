#pragma once
// Small builders of screens made in code: a rect, an image and a label under a parent.

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/color.h"
#include "engine/ui/text_anchor.h"

namespace engine {
class Object;
class Sprite;
namespace ui {
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

namespace engine::ui::build {

engine::ui::RectTransform* Rect(engine::Object* parent, const std::string& name, glm::vec2 at,
                                glm::vec2 size);

// `hits` makes the image a target of pointer presses.
engine::ui::Image* Img(engine::Object* parent, const std::string& name,
                       std::shared_ptr<engine::Sprite> sprite, engine::Color color, glm::vec2 at,
                       glm::vec2 size, bool hits = false);

// A label that takes no pointer presses.
engine::ui::Text* Label(engine::Object* parent, const std::string& name, const std::string& text, int size,
                        engine::Color color, glm::vec2 at, glm::vec2 box, bool bold = true,
                        engine::ui::TextAnchor align = engine::ui::TextAnchor::MiddleCenter);

}  // namespace engine::ui::build
