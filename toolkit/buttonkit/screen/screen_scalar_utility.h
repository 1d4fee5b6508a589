#pragma once
// Screen distances and coordinates given in a unit (pixels or percent of a viewport dimension),
// turned into pixels of a viewport (y up), by default the camera's pixel rectangle. Percent values
// are whole percents: 10 is a tenth.

#include "engine/render/camera.h"
#include "engine/render/rect.h"
#include "toolkit/buttonkit/screen/screen_units.h"

namespace ButtonKit {

class ScreenScalarUtility {
public:
    static constexpr float mc_fPercentInspectorUnit = 0.01f;

    // ScreenPercent follows the orientation; a value outside the enumerations gives 0.
    static float GetScreenDistanceInPixel(float value, EScreenScalarUnit unit, EScreenScalarUseOrientation orientation,
                                          const engine::Rect& viewport);
    static float GetScreenDistanceInPixel(float value, EScreenScalarUnit unit, EScreenScalarUseOrientation orientation,
                                          const engine::Camera& camera);
    // The distance, docked in the viewport along the orientation's axis.
    static float GetScreenPointCoordinateInPixel(float value, EScreenScalarUnit unit,
                                                 EScreenScalarUseOrientation orientation, EScreenDocking docking,
                                                 const engine::Rect& viewport);
    static float GetScreenPointCoordinateInPixel(float value, EScreenScalarUnit unit,
                                                 EScreenScalarUseOrientation orientation, EScreenDocking docking,
                                                 const engine::Camera& camera);
    static bool IsUnitInPercent(EScreenScalarUnit unit);
    static float ConvertPercentFromDecimalToInspectorUnit(float value) { return value * mc_fPercentInspectorUnit; }
};

}  // namespace ButtonKit
