#pragma once
// Points and rectangles placed from a corner or the centre of a viewport (pixels, y up). Values
// outside the enumerations place at 0.

#include "engine/render/rect.h"
#include "toolkit/buttonkit/screen/screen_units.h"

namespace ButtonKit {

class ScreenDockingUtility {
public:
    static bool LeftDocking(EScreenDocking docking);
    static bool RightDocking(EScreenDocking docking);
    static bool BottomDocking(EScreenDocking docking);
    static bool TopDocking(EScreenDocking docking);
    static bool CenterDocking(EScreenDocking docking);

    // The coordinate along the orientation's axis that lies offset pixels in from the docked edge
    // (from the centre for Center).
    static float ComputeDockedScreenPoint(float offset, EScreenScalarUseOrientation orientation,
                                          EScreenDocking docking, const engine::Rect& viewport);
    // The rectangle keeps its size; from a right or top docking its x or y is the margin from that
    // edge, and from Center its centre's offset from the viewport's centre, mirrored.
    static engine::Rect ComputeDockedScreenRectangle(const engine::Rect& localRectangle, EScreenDocking docking,
                                                     const engine::Rect& viewport);
};

}  // namespace ButtonKit
