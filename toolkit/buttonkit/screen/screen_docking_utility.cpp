/*
 * Turns a docking into viewport coordinates. The predicates split a docking into its horizontal
 * and vertical sides, and the two Compute functions use them to choose an anchor on each axis.
 * Center belongs to no side, so it is tested separately.
 */
#include "toolkit/buttonkit/screen/screen_docking_utility.h"

namespace ButtonKit {

bool ScreenDockingUtility::LeftDocking(EScreenDocking d) {
    return d == EScreenDocking::BottomLeft || d == EScreenDocking::TopLeft;
}

bool ScreenDockingUtility::RightDocking(EScreenDocking d) {
    return d == EScreenDocking::BottomRight || d == EScreenDocking::TopRight;
}

bool ScreenDockingUtility::BottomDocking(EScreenDocking d) {
    return d == EScreenDocking::BottomLeft || d == EScreenDocking::BottomRight;
}

bool ScreenDockingUtility::TopDocking(EScreenDocking d) {
    return d == EScreenDocking::TopLeft || d == EScreenDocking::TopRight;
}

bool ScreenDockingUtility::CenterDocking(EScreenDocking d) {
    return d == EScreenDocking::Center;
}

// Inward means adding from the left or bottom edge and subtracting from the right or top one. In a
// viewport from x 0 to 800, an offset of 10 along the width gives 10 docked left, 790 docked right
// and 410 for Center.
float ScreenDockingUtility::ComputeDockedScreenPoint(float offset, EScreenScalarUseOrientation orientation,
                                                     EScreenDocking docking, const engine::Rect& viewport) {
    const glm::vec2 center = viewport.Center();
    switch (orientation) {
        case EScreenScalarUseOrientation::Height:
            if (BottomDocking(docking)) return viewport.YMin() + offset;
            if (TopDocking(docking)) return viewport.YMax() - offset;
            if (CenterDocking(docking)) return center.y + offset;
            return 0;
        case EScreenScalarUseOrientation::Width:
            if (LeftDocking(docking)) return viewport.XMin() + offset;
            if (RightDocking(docking)) return viewport.XMax() - offset;
            if (CenterDocking(docking)) return center.x + offset;
            return 0;
    }
    return 0;
}

engine::Rect ScreenDockingUtility::ComputeDockedScreenRectangle(const engine::Rect& local, EScreenDocking docking,
                                                                const engine::Rect& viewport) {
    const glm::vec2 center = viewport.Center();
    float xMin = 0, yMin = 0;
    // Docked right, XMax already contains the width, so the margin lies between the two right
    // edges: a viewport ending at 800 with local x 10 and width 100 gives xMin 690 and a right
    // edge at 790.
    if (LeftDocking(docking))
        xMin = viewport.XMin() + local.XMin();
    else if (RightDocking(docking))
        xMin = viewport.XMax() - local.XMax();
    else if (CenterDocking(docking))
        xMin = center.x - local.Center().x;
    // Center subtracts the local rectangle's own centre: with the viewport's centre at y 300,
    // local y 0 and height 100 give yMin 250, exactly centred, while local y 20 gives 230, which
    // is lower.
    if (BottomDocking(docking))
        yMin = viewport.YMin() + local.YMin();
    else if (TopDocking(docking))
        yMin = viewport.YMax() - local.YMax();
    else if (CenterDocking(docking))
        yMin = center.y - local.Center().y;
    return {xMin, yMin, local.width, local.height};
}

}  // namespace ButtonKit
