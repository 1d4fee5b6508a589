#pragma once
// The screen as a player meets it, widget by widget, in drawing order: what `arcade --dump-ui` prints
// for the layout check. Every visible text and image is listed (an image may cover what is drawn
// before it), and so is every invisible one that takes pointer hits. The parts of a figure (see
// layout_marks.h) make one entry; world figures come first, since every canvas draws over the world.
// Rectangles are screen pixels, origin bottom-left.

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/color.h"
#include "engine/render/rect.h"

namespace engine::ui {

struct WidgetReport {
    enum class Kind { Text, Figure, Image };

    Kind kind = Kind::Image;
    std::string path;  // the graphic's object, or the figure's root
    // Its rectangle, and what drawing it covers (the glyphs of a text, the filled part of an image,
    // every part of a figure); both before clipping.
    engine::Rect box;
    engine::Rect drawn;
    std::optional<engine::Rect> clip;  // the masks above it
    float alpha = 1;                   // as drawn, with the groups above
    Color color;                       // as drawn (a figure: its first part's)
    // An image's sprite: rect, gradient, rounded, circle, ring, triangle, polygon or texture, and the
    // radius of a rounded one's corners in pixels.
    std::string shape;
    float cornerRadius = 0;
    bool inWorld = false;        // a world figure, not on a canvas
    bool raycastTarget = false;  // takes pointer hits, so nothing below it gets them
    std::string handler;         // the object its presses or drags go to; empty when none
    bool dragsOnly = false;      // that object takes drags and no presses (a scroll view)
    std::string overlay;         // the deliberate overlay it lies in; empty when none
    std::string text;

    bool Interactive() const { return !handler.empty(); }
};

struct ScreenReport {
    glm::vec2 size{0.0f};
    engine::Rect safeArea;
    std::vector<WidgetReport> widgets;
};

const char* KindName(WidgetReport::Kind kind);

// The running world's screen after a layout pass.
ScreenReport ReportScreen();

}  // namespace engine::ui
