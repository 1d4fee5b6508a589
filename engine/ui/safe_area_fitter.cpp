/*
 * Expresses the safe area as anchor fractions of the parent, redone on every update so a rotation
 * or resize is followed.
 */
#include "engine/ui/safe_area_fitter.h"

#include "engine/core/object.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

void SafeAreaFitter::Fit() {
    float w = static_cast<float>(Screen::Width());
    float h = static_cast<float>(Screen::Height());
    if (w <= 0 || h <= 0) return;
    Rect safe = Screen::SafeArea();
    RectTransform& rt = RequireRect(object());
    rt.SetAnchors({safe.XMin() / w, safe.YMin() / h}, {safe.XMax() / w, safe.YMax() / h});
    // Zero offsets put the edges exactly on the anchors.
    rt.SetOffsetMin({0, 0});
    rt.SetOffsetMax({0, 0});
}

}  // namespace engine::ui
