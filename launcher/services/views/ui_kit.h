#pragma once
// Small builders for the launcher's screens: placed rectangles, painted shapes, labels, buttons and
// canvases, so scene code reads as layout rather than plumbing. Units are canvas units of the
// 1080 x 1920 portrait reference.

#include <functional>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/color.h"
#include "engine/ui/text_anchor.h"

namespace engine {
class Object;
class Sprite;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace launcher::kit {

inline constexpr glm::vec2 kReference{1080.0f, 1920.0f};

// Where a rectangle sits: anchors in the parent, its pivot, the pivot's offset and its size.
struct Box {
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 position{0.0f};
    glm::vec2 size{100.0f};

    static Box At(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
        return {anchor, anchor, glm::vec2(0.5f), position, size};
    }
};

engine::Object* Node(const std::string& name, engine::Object* parent, const Box& box);
// Fills the parent, `inset` units in from each edge.
engine::Object* Fill(const std::string& name, engine::Object* parent, float inset = 0.0f);

// A screen canvas that scales the reference to fit the window, drawing above lower orders.
engine::Object* Canvas(const std::string& name, int sortingOrder);
// A child of the canvas that follows the screen's safe area.
engine::Object* SafeArea(engine::Object* canvas);

engine::ui::Image* Paint(engine::Object* object, std::shared_ptr<const engine::Sprite> sprite,
                         engine::Color color);
engine::ui::Text* Label(engine::Object* object, const std::string& text, int size, bool bold,
                        engine::Color color,
                        engine::ui::TextAnchor alignment = engine::ui::TextAnchor::MiddleCenter);
// A rounded card with a soft shadow below it; returns the card, which the shadow does not cover.
engine::Object* Card(const std::string& name, engine::Object* parent, const Box& box, float radius,
                     engine::Color color);
// A button on the object (which needs a graphic to be hit); a click plays the tap sound first.
engine::ui::Button* Clickable(engine::Object* object, std::function<void()> onClick);
// A rounded button with a word on it.
engine::ui::Button* WordButton(const std::string& name, engine::Object* parent, const Box& box,
                               const std::string& word, engine::Color color, std::function<void()> onClick);

// Shapes sized in canvas units, so corner radii come out as given.
std::shared_ptr<const engine::Sprite> Rounded(glm::vec2 size, float radius);
std::shared_ptr<const engine::Sprite> Disc();
std::shared_ptr<const engine::Sprite> VerticalGradient(engine::Color top, engine::Color bottom);

// The launcher's night-sky background, filling the parent.
engine::Object* Backdrop(engine::Object* parent);

}  // namespace launcher::kit
