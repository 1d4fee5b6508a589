/*
 * Stretches the rectangle to its parent, then pushes each edge out by the safe area's inset on
 * that side, on every update.
 */
#include "engine/ui/screen_cover.h"

#include "engine/core/object.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

void ScreenCover::Fit() {
    float w = static_cast<float>(Screen::Width());
    float h = static_cast<float>(Screen::Height());
    Canvas* canvas = FindCanvas(object());
    float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    if (w <= 0 || h <= 0 || scale <= 0) return;
    Rect safe = Screen::SafeArea();
    RectTransform& rt = RequireRect(object());
    rt.SetAnchors({0, 0}, {1, 1});
    // Insets are in pixels, offsets in canvas units: a 90 pixel inset at scale 2 gives -45.
    rt.SetOffsetMin({-safe.XMin() / scale, -safe.YMin() / scale});
    rt.SetOffsetMax({(w - safe.XMax()) / scale, (h - safe.YMax()) / scale});
}

}  // namespace engine::ui
