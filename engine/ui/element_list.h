#pragma once
// The widgets of the enabled canvases in drawing order, with what the tree above each one adds:
// clip rectangles of masks, alpha and raycast blocking of canvas groups, sort keys of canvases and
// the press scale of buttons. Rebuilt before drawing and before pointer events; its pointers are
// only used within that pass.

#include <optional>
#include <vector>

#include "engine/render/rect.h"
#include "engine/ui/draw_context.h"

namespace engine::ui {

class Canvas;
class Graphic;

struct UiElement {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;  // root canvas
    std::optional<engine::Rect> clip;
    float alpha = 1;
    bool blocksRaycasts = true;
    bool visible = true;  // false for a mask's hidden graphic, which still takes hits
    int sortKey = 0;
    VisualScale visual;

    DrawContext Context() const { return {canvas, clip, alpha, sortKey, visual}; }
};

// Roots in any order; the result is sorted by sort key, then canvas creation, then hierarchy.
std::vector<UiElement> CollectElements(const std::vector<Canvas*>& roots);

}  // namespace engine::ui
