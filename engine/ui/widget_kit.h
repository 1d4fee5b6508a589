#pragma once
// Builders of screens made in code, so scene code reads as layout rather than plumbing:
//
//   Object* canvas = kit::Canvas("Canvas", {1080, 1920});
//   Object* safe = kit::SafeArea(canvas);
//   kit::Words("Title", safe, Box::At({0.5f, 1}, {0, -120}, {900, 110}), "LEVELS", 80, ink);
//   kit::WordButton("Play", safe, Box::At({0.5f, 0}, {0, 200}, {480, 140}), "PLAY", accent, style,
//                   [] { StartGame(); });
//
// Every builder takes its arguments in one order: the name, the parent, where it sits (a Box), what it
// shows, its colour, the caller's Style, the action and the action's owner. Builders that dress an
// existing object (Paint, Label, Clickable) take the object first. Units are those of the canvas's
// reference resolution.

#include <functional>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/color.h"
#include "engine/ui/text_anchor.h"

namespace engine {
class Object;
class Sprite;
class Trackable;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace engine::ui::kit {

// Where a rectangle sits: anchors in the parent, its pivot, the pivot's offset and its size.
struct Box {
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 position{0.0f};
    glm::vec2 size{100.0f};

    // Centred on `position` from the anchor point.
    static Box At(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
        return {anchor, anchor, glm::vec2(0.5f), position, size};
    }
    // Centred on `position` from the parent's centre.
    static Box Centred(glm::vec2 position, glm::vec2 size) { return At(glm::vec2(0.5f), position, size); }
    // The same point of the box and of the parent (a corner, an edge's middle) `position` apart.
    static Box Pinned(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
        return {anchor, anchor, anchor, position, size};
    }
};

// The darker copy under a card or a button: its colour, how far it drops, and how far its edge
// feathers (0 keeps the face's own crisp shape).
struct Shadow {
    Color color{0.02f, 0.02f, 0.08f, 0.35f};
    float drop = 10.0f;
    float softness = 14.0f;
};

// What a caller's screens share, passed to the builders that need it.
struct Style {
    Color text = Color::White();  // the words on word buttons
    float wordScale = 0.42f;      // a word button's font size, as a share of its height
    Shadow card;
    Shadow button;
    // Played on every press before the button's own action; none by default.
    std::function<void()> pressSound;
};

Object* Node(const std::string& name, Object* parent, const Box& box);
// Fills the parent, `inset` units in from each edge.
Object* Fill(const std::string& name, Object* parent, float inset = 0.0f);

// A screen canvas that scales `reference` to fit the window, the whole of it visible on tall phones
// and squat tablets alike, drawn above lower orders.
Object* Canvas(const std::string& name, glm::vec2 reference, int sortingOrder = 0);
// A child of the canvas that follows the screen's safe area.
Object* SafeArea(Object* canvas);

// `hits` makes the image a target of pointer presses.
Image* Paint(Object* object, std::shared_ptr<const Sprite> sprite, Color color, bool hits = false);
// Plain text that takes no presses; markup is read only once the caller turns rich text on.
Text* Label(Object* object, const std::string& text, int size, Color color, bool bold = true,
            TextAnchor align = TextAnchor::MiddleCenter);
// Paint and Label on a new node.
Image* Picture(const std::string& name, Object* parent, const Box& box, std::shared_ptr<const Sprite> sprite,
               Color color, bool hits = false);
Text* Words(const std::string& name, Object* parent, const Box& box, const std::string& text, int size,
            Color color, bool bold = true, TextAnchor align = TextAnchor::MiddleCenter);

// A face over its shadow, both under a holder named `name` that moves, hides and fades them as one;
// what is added to the holder afterwards draws above them. The face takes the presses. Returns it.
Image* Raised(const std::string& name, Object* parent, const Box& box, std::shared_ptr<const Sprite> sprite,
              Color color, const Shadow& shadow, const std::string& faceName = "Face");
// A rounded card raised on the style's card shadow; returns the holder.
Object* Card(const std::string& name, Object* parent, const Box& box, float radius, Color color,
             const Style& style);

// A button on the object: a press plays the style's sound, then the action, which is dropped once
// `owner` (when given) is destroyed. It darkens the object's own graphic, or a card's face.
Button* Clickable(Object* object, const Style& style, std::function<void()> onClick = {},
                  const Trackable* owner = nullptr);
// A pill raised on the style's button shadow; the holder, named `name`, takes the presses and goes
// down as one while pressed. Icons go on its face (the button's target graphic).
Button* PillButton(const std::string& name, Object* parent, const Box& box, Color color, const Style& style,
                   std::function<void()> onClick = {}, const Trackable* owner = nullptr);
// A pill button with a word in the style's text colour.
Button* WordButton(const std::string& name, Object* parent, const Box& box, const std::string& word,
                   Color color, const Style& style, std::function<void()> onClick = {},
                   const Trackable* owner = nullptr);
// A button of one shape raised on the style's button shadow: the holder "<name>Holder" moves and
// hides both, the face takes `name` and the presses, so its shadow stays put while it is pressed.
Button* ShapeButton(const std::string& name, Object* parent, const Box& box,
                    std::shared_ptr<const Sprite> sprite, Color color, const Style& style,
                    std::function<void()> onClick = {}, const Trackable* owner = nullptr);
// A button of one flat shape and no shadow, so hiding or fading it leaves nothing behind.
Button* FlatButton(const std::string& name, Object* parent, const Box& box,
                   std::shared_ptr<const Sprite> sprite, Color color, const Style& style,
                   std::function<void()> onClick = {}, const Trackable* owner = nullptr);

// Where a button's icon or words go: the face it tints (the object itself for flat and shape buttons).
Object& FaceOf(const Button& button);

// Shapes sized in canvas units, so corner radii come out as given.
std::shared_ptr<const Sprite> Rounded(glm::vec2 size, float radius);
std::shared_ptr<const Sprite> Disc();
std::shared_ptr<const Sprite> VerticalGradient(Color top, Color bottom);

}  // namespace engine::ui::kit
