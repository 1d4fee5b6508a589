#pragma once
// Base of everything a canvas draws (images, text): a colour, a transition tint, and whether it
// takes pointer hits. Widgets are drawn and hit in hierarchy order, the last sibling on top.

#include <optional>

#include <glm/glm.hpp>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/ui/draw_context.h"

namespace engine {
class Camera;
}

namespace engine::ui {

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

    // Transitions (buttons, toggles): a tint and an alpha on top of the colour, faded over unscaled
    // time; a duration of 0 applies at once.
    void CrossFadeColor(Color target, float duration);
    void CrossFadeAlpha(float alpha, float duration);
    Color CurrentTint() const;
    float CurrentAlpha() const;
    // Colour times tint times the groups' alpha: what is drawn.
    Color DrawColor(const DrawContext& context) const;

    RectTransform& GetRectTransform() const;
    Canvas* GetCanvas() const;

    virtual void Draw(const DrawContext& context) const = 0;
    // The screen pixels that drawing with this context would cover, before clipping and whatever the
    // alpha (the glyphs of a text, the filled part of an image); none when nothing of it would show.
    virtual std::optional<engine::Rect> DrawnBounds(const DrawContext& context) const = 0;
    // True when the point is inside the rectangle and no raycast filter here or above refuses it.
    bool Raycast(glm::vec2 screenPoint, const Camera* eventCamera) const;

    void OnCreate() override;

private:
    template <class T>
    struct Fade {
        T from;
        T to;
        double start = 0;
        float duration = 0;
        T At(double now) const;
    };

    Color color_ = Color::White();
    bool raycastTarget_ = true;
    Fade<Color> tint_{Color::White(), Color::White()};
    Fade<float> alpha_{1.0f, 1.0f};
};

}  // namespace engine::ui
