/*
 * Turns the safe area's pixel edges into anchor fractions of the window, on creation and again on
 * each update.
 */
#include "launcher/services/views/safe_area_fitter.h"

#include "engine/core/object.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"

namespace launcher {

void SafeAreaFitter::Fit() {
    float w = static_cast<float>(engine::Screen::Width());
    float h = static_cast<float>(engine::Screen::Height());
    // Without a width and a height the anchor divisions below have no usable result.
    if (w <= 0 || h <= 0) return;
    engine::Rect safe = engine::Screen::SafeArea();
    engine::ui::RectTransform& rt = engine::ui::RequireRect(object());
    rt.SetAnchors({safe.XMin() / w, safe.YMin() / h}, {safe.XMax() / w, safe.YMax() / h});
    rt.SetOffsetMin({0, 0});
    rt.SetOffsetMax({0, 0});
}

}  // namespace launcher
