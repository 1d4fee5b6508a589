#pragma once
// Builders of the code-made screens on the engine's rect, image and label: a full-screen rect, a
// button with a soft shadow, corner anchors.

#include <functional>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/color.h"
#include "engine/ui/widget_builders.h"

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

using engine::ui::build::Img;
using engine::ui::build::Label;
using engine::ui::build::Rect;

// Fills its parent.
engine::ui::RectTransform* FullScreen(engine::Object* parent, const std::string& name);
// The object with the button takes `name`.
engine::ui::Button* MakeButton(engine::Object* parent, const std::string& name,
                               std::shared_ptr<engine::Sprite> sprite, engine::Color color, glm::vec2 at,
                               glm::vec2 size, std::function<void()> onClick = {});
// Anchors a rect to a corner or edge of its parent: (0, 1) top-left, (0.5, 1) top centre, ...
void Anchor(engine::ui::RectTransform* rect, glm::vec2 anchor);

}  // namespace twistpath::ui_parts
