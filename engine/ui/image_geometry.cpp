/*
 * Works out rectangles for drawing images: FitAspect shrinks one side to reach an aspect, MakeFill
 * normalises fill settings, and FilledRegion turns those settings into a part of a rectangle.
 * FilledRegion uses amount and origin unchecked, so it relies on fills that keep to the ranges
 * MakeFill enforces.
 */
#include "engine/ui/image_geometry.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"

namespace engine::ui {

engine::Rect FitAspect(const engine::Rect& rect, float aspect, glm::vec2 pivot) {
    if (!(aspect > 0) || !std::isfinite(aspect) || rect.width <= 0 || rect.height <= 0) return rect;
    engine::Rect out = rect;
    // A rectangle wider than the aspect loses width, otherwise height: 200 by 100 at aspect 1
    // becomes 100 wide, and a pivot of 0.5 moves x by 50.
    if (rect.width / rect.height > aspect) {
        out.width = rect.height * aspect;
        out.x += (rect.width - out.width) * pivot.x;
    } else {
        out.height = rect.width / aspect;
        out.y += (rect.height - out.height) * pivot.y;
    }
    return out;
}

Fill MakeFill(FillMethod method, float amount, int origin, bool clockwise) {
    Fill fill;
    fill.method = method;
    // clamp would let NaN through, so a non-finite amount becomes a full fill instead.
    fill.amount = std::isfinite(amount) ? std::clamp(amount, 0.0f, 1.0f) : 1.0f;
    fill.clockwise = clockwise;
    int maxOrigin = method == FillMethod::Radial360 ? 3 : 1;
    if (method != FillMethod::None && (origin < 0 || origin > maxOrigin)) {
        Log::Warning("Fill origin " + std::to_string(origin) + " is out of range for this fill; using 0");
        origin = 0;
    }
    fill.origin = origin;
    return fill;
}

engine::Rect FilledRegion(const engine::Rect& rect, const Fill& fill) {
    engine::Rect out = rect;
    switch (fill.method) {
        case FillMethod::Horizontal:
            out.width = rect.width * fill.amount;
            // Origin 1 keeps the XMax edge in place, so the region grows from there towards x.
            if (fill.origin == 1) out.x = rect.XMax() - out.width;
            break;
        case FillMethod::Vertical:
            out.height = rect.height * fill.amount;
            if (fill.origin == 1) out.y = rect.YMax() - out.height;
            break;
        case FillMethod::None:
        case FillMethod::Radial360:
            break;
    }
    return out;
}

}  // namespace engine::ui
