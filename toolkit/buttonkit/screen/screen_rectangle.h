#pragma once
// A rectangle of the screen given in a unit and docked to a corner or the centre of the viewport
// (pixels, y up; by default the camera's pixel rectangle). x and width are measured along the
// width, y and height along the height.

#include "engine/render/camera.h"
#include "engine/render/rect.h"
#include "toolkit/buttonkit/screen/screen_units.h"

namespace ButtonKit {

class ScreenRectangleUtility {
public:
    static engine::Rect GetLocalScreenRectangleInPixel(const engine::Rect& rectangle, EScreenScalarUnit unit,
                                                       const engine::Rect& viewport);
    static engine::Rect GetLocalScreenRectangleInPixel(const engine::Rect& rectangle, EScreenScalarUnit unit,
                                                       const engine::Camera& camera);
    static engine::Rect GetScreenRectangleInPixel(const engine::Rect& rectangle, EScreenScalarUnit unit,
                                                  EScreenDocking docking, const engine::Rect& viewport);
    static engine::Rect GetScreenRectangleInPixel(const engine::Rect& rectangle, EScreenScalarUnit unit,
                                                  EScreenDocking docking, const engine::Camera& camera);
};

struct ScreenRectangle {
    engine::Rect rectangle;
    EScreenScalarUnit t = EScreenScalarUnit::Pixel;
    EScreenDocking docking = EScreenDocking::BottomLeft;

    engine::Rect GetLocalScreenRectangleInPixel(const engine::Rect& viewport) const;
    engine::Rect GetLocalScreenRectangleInPixel(const engine::Camera& camera) const;
    engine::Rect GetScreenRectangleInPixel(const engine::Rect& viewport) const;
    engine::Rect GetScreenRectangleInPixel(const engine::Camera& camera) const;
};

}  // namespace ButtonKit
