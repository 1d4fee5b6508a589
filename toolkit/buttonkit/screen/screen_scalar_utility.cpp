/*
 * Scales a value by the viewport dimension that its unit selects and, for a coordinate, passes the
 * resulting distance to the docking code. Distances depend on the viewport's size alone, while
 * coordinates also depend on its position. The camera overloads pass on the camera's pixel
 * rectangle.
 */
#include "toolkit/buttonkit/screen/screen_scalar_utility.h"

#include "toolkit/buttonkit/screen/screen_docking_utility.h"

namespace ButtonKit {

float ScreenScalarUtility::GetScreenDistanceInPixel(float value, EScreenScalarUnit unit,
                                                    EScreenScalarUseOrientation orientation,
                                                    const engine::Rect& viewport) {
    const float w = viewport.width, h = viewport.height;
    float dimension = 0;
    switch (unit) {
        // Returns before the scaling at the end, so pixel values depend on neither the viewport
        // nor the percent factor.
        case EScreenScalarUnit::Pixel:
            return value;
        // The one unit that reads the orientation: on 800 by 600, a value of 10 is 60 pixels along
        // the height and 80 along the width.
        case EScreenScalarUnit::ScreenPercent:
            if (orientation == EScreenScalarUseOrientation::Height)
                dimension = h;
            else if (orientation == EScreenScalarUseOrientation::Width)
                dimension = w;
            else
                return 0;
            break;
        case EScreenScalarUnit::ScreenHeightPercent:
            dimension = h;
            break;
        case EScreenScalarUnit::ScreenWidthPercent:
            dimension = w;
            break;
        // Chosen by size and not by axis: on 800 by 600, a value of 10 gives 80 here and 60 for
        // the minimum, and a 600 by 800 viewport gives the same two results.
        case EScreenScalarUnit::ScreenMaxDimensionPercent:
            dimension = h > w ? h : w;
            break;
        case EScreenScalarUnit::ScreenMinDimensionPercent:
            dimension = h < w ? h : w;
            break;
        default:
            return 0;
    }
    // The percent cases have set dimension by this point: 25 percent of 800 is 800 * 25 * 0.01 =
    // 200.
    return dimension * value * mc_fPercentInspectorUnit;
}

float ScreenScalarUtility::GetScreenDistanceInPixel(float value, EScreenScalarUnit unit,
                                                    EScreenScalarUseOrientation orientation,
                                                    const engine::Camera& camera) {
    return GetScreenDistanceInPixel(value, unit, orientation, camera.PixelRect());
}

// The same orientation picks the axis for measuring and for docking. In ScreenPercent, 10 along a
// width of 800 is 80 pixels; docked right in a viewport starting at x 0, that gives 800 - 80 =
// 720.
float ScreenScalarUtility::GetScreenPointCoordinateInPixel(float value, EScreenScalarUnit unit,
                                                           EScreenScalarUseOrientation orientation,
                                                           EScreenDocking docking, const engine::Rect& viewport) {
    return ScreenDockingUtility::ComputeDockedScreenPoint(
        GetScreenDistanceInPixel(value, unit, orientation, viewport), orientation, docking, viewport);
}

float ScreenScalarUtility::GetScreenPointCoordinateInPixel(float value, EScreenScalarUnit unit,
                                                           EScreenScalarUseOrientation orientation,
                                                           EScreenDocking docking, const engine::Camera& camera) {
    return GetScreenPointCoordinateInPixel(value, unit, orientation, docking, camera.PixelRect());
}

// Relies on the enumerators' numbers: the percent units must stay contiguous from 1 to 5, and one
// added as 6 would read false unless the range grows with it.
bool ScreenScalarUtility::IsUnitInPercent(EScreenScalarUnit unit) {
    const int u = static_cast<int>(unit);
    return u >= 1 && u <= 5;
}

}  // namespace ButtonKit
