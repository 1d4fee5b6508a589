/*
 * Converts a rectangle in two stages: its four numbers are turned into pixels, then the result is
 * docked in the viewport. The static utility functions do the work, and ScreenRectangle's methods
 * supply its stored rectangle, unit and docking. The camera overloads differ only in taking the
 * viewport from PixelRect.
 */
#include "toolkit/buttonkit/screen/screen_rectangle.h"

#include "toolkit/buttonkit/screen/screen_docking_utility.h"
#include "toolkit/buttonkit/screen/screen_scalar_utility.h"

namespace ButtonKit {

engine::Rect ScreenRectangleUtility::GetLocalScreenRectangleInPixel(const engine::Rect& r, EScreenScalarUnit unit,
                                                                    const engine::Rect& viewport) {
    using O = EScreenScalarUseOrientation;
    // Unit and viewport are the same for the whole rectangle; just the value and its axis change
    // between the four calls.
    auto pixels = [&](float value, O orientation) {
        return ScreenScalarUtility::GetScreenDistanceInPixel(value, unit, orientation, viewport);
    };
    // On an 800 by 600 viewport, {10, 10, 50, 50} in ScreenPercent becomes {80, 60, 400, 300}. In
    // ScreenHeightPercent all four are measured against 600, giving {60, 60, 300, 300}.
    return {pixels(r.x, O::Width), pixels(r.y, O::Height), pixels(r.width, O::Width), pixels(r.height, O::Height)};
}

engine::Rect ScreenRectangleUtility::GetLocalScreenRectangleInPixel(const engine::Rect& r, EScreenScalarUnit unit,
                                                                    const engine::Camera& camera) {
    return GetLocalScreenRectangleInPixel(r, unit, camera.PixelRect());
}

engine::Rect ScreenRectangleUtility::GetScreenRectangleInPixel(const engine::Rect& r, EScreenScalarUnit unit,
                                                               EScreenDocking docking, const engine::Rect& viewport) {
    // Conversion has to come first, because docking adds and subtracts these numbers with viewport
    // pixels. A local {80, 60, 400, 300} docked top right in an 800 by 600 viewport at the origin
    // lands at x 320, y 240.
    return ScreenDockingUtility::ComputeDockedScreenRectangle(GetLocalScreenRectangleInPixel(r, unit, viewport),
                                                              docking, viewport);
}

engine::Rect ScreenRectangleUtility::GetScreenRectangleInPixel(const engine::Rect& r, EScreenScalarUnit unit,
                                                               EScreenDocking docking, const engine::Camera& camera) {
    return GetScreenRectangleInPixel(r, unit, docking, camera.PixelRect());
}

// The docking plays no part in the local rectangle, so its x and y are still margins and not
// viewport positions.
engine::Rect ScreenRectangle::GetLocalScreenRectangleInPixel(const engine::Rect& viewport) const {
    return ScreenRectangleUtility::GetLocalScreenRectangleInPixel(rectangle, t, viewport);
}

engine::Rect ScreenRectangle::GetLocalScreenRectangleInPixel(const engine::Camera& camera) const {
    return ScreenRectangleUtility::GetLocalScreenRectangleInPixel(rectangle, t, camera);
}

engine::Rect ScreenRectangle::GetScreenRectangleInPixel(const engine::Rect& viewport) const {
    return ScreenRectangleUtility::GetScreenRectangleInPixel(rectangle, t, docking, viewport);
}

engine::Rect ScreenRectangle::GetScreenRectangleInPixel(const engine::Camera& camera) const {
    return ScreenRectangleUtility::GetScreenRectangleInPixel(rectangle, t, docking, camera);
}

}  // namespace ButtonKit
