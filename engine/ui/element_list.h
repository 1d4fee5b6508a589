#pragma once
// The widgets of the enabled canvases in drawing order, with what the tree above each one adds:
// clip rectangles of masks, alpha and raycast blocking of canvas groups, sort keys of canvases and
// the press scale of buttons. Rebuilt before drawing and before pointer events; its pointers are
// only used within that pass. A list keeps its buffers from one rebuild to the next.

#include <optional>
#include <utility>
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

class ElementList {
public:
    // Roots in any order (sorted here); the elements are sorted by sort key, then canvas creation,
    // then hierarchy.
    void Collect(std::vector<Canvas*>& roots);
    const std::vector<UiElement>& Elements() const { return elements_; }

private:
    std::vector<UiElement> elements_;
    std::vector<Graphic*> graphics_;
    std::vector<std::pair<int, size_t>> order_;
    std::vector<UiElement> sorted_;
};

}  // namespace engine::ui
