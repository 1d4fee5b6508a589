#pragma once
// What a widget needs to draw itself: where canvas space lands on the screen, the clip of the masks
// above it, the alpha of its groups, its canvas's sort key and the press scale of buttons above it.

#include <array>
#include <optional>

#include <glm/glm.hpp>

#include "engine/render/rect.h"

namespace engine::ui {

class Canvas;
class RectTransform;

// A uniform scale about a screen point, as a pressed button shrinks its subtree: p' = p * scale + offset.
struct VisualScale {
    float scale = 1;
    glm::vec2 offset{0.0f};

    static VisualScale About(glm::vec2 centre, float factor) { return {factor, centre * (1.0f - factor)}; }
    glm::vec2 Apply(glm::vec2 p) const { return p * scale + offset; }
    // This scale applied after `inner`.
    VisualScale After(const VisualScale& inner) const {
        return {scale * inner.scale, inner.offset * scale + offset};
    }
};

// A rectangle as drawn: unrotated pixel rectangle about its centre, then turned by `rotation`.
struct ScreenBox {
    engine::Rect rect;
    float rotation = 0;       // degrees, counter-clockwise
    float pixelsPerUnit = 1;  // screen pixels per canvas unit along the box's width
};

struct DrawContext {
    const Canvas* canvas = nullptr;  // the root canvas
    std::optional<engine::Rect> clip;
    float alpha = 1;
    int sortKey = 0;
    VisualScale visual;

    // A rectangle in the local space of `rt` on the screen: bottom-left, top-left, top-right,
    // bottom-right.
    std::array<glm::vec2, 4> ToScreen(const RectTransform& rt, const engine::Rect& local) const;
    ScreenBox Box(const RectTransform& rt, const engine::Rect& local) const;
};

}  // namespace engine::ui
