#pragma once
// The challenge list and its pop-up stand in the column left of the launcher's middle-right
// promotion panel, which the home screen shows over them: the panel's slot stays free.

namespace engine {
class Object;
}

namespace swishbolt {

// The column's width on a 9:16 screen, the narrowest it gets, in the screens' 360 x 640 units.
inline constexpr float kPromoColumnWidth = 230;

// Narrows a screen-filling object to the column.
void StandLeftOfPromotion(engine::Object& screen);
// Stretches an object back over the whole screen from inside such a column (a dim, a tap catcher).
void CoverScreenFrom(engine::Object& inColumn, const engine::Object& column);

}  // namespace swishbolt
