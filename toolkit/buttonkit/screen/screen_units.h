#pragma once
// How a scene gives a screen distance: in pixels or in percent of a dimension of the viewport (the
// camera's pixel rectangle, y up), along which dimension, and from which corner.

namespace ButtonKit {

enum class EScreenScalarUnit {
    Pixel = 0,
    ScreenPercent = 1,  // of the height or the width, by the orientation
    ScreenHeightPercent = 2,
    ScreenWidthPercent = 3,
    ScreenMaxDimensionPercent = 4,
    ScreenMinDimensionPercent = 5,
};

enum class EScreenScalarUseOrientation { Height = 0, Width = 1 };

enum class EScreenDocking { BottomLeft = 0, BottomRight = 1, TopLeft = 2, TopRight = 3, Center = 4 };

}  // namespace ButtonKit
