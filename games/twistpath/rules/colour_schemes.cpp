/*
 * Picks a level's colours from a fixed table, five levels to a row, starting over after the sixth
 * row.
 */
#include "games/twistpath/rules/colour_schemes.h"

namespace twistpath {

namespace {
using C = engine::Color;
// Each row reads walls, background, ball, the order of the struct's fields; kRows must match the
// table, as Row wraps by it.
constexpr ColourScheme kMapColors[ColourSchemes::kRows] = {
    {C::FromBytes(49, 56, 255), C::FromBytes(148, 157, 255), C::FromBytes(255, 168, 0)},
    {C::FromBytes(255, 49, 64), C::FromBytes(255, 148, 179), C::FromBytes(231, 255, 0)},
    {C::FromBytes(169, 49, 255), C::FromBytes(195, 148, 255), C::FromBytes(192, 255, 0)},
    {C::FromBytes(40, 180, 56), C::FromBytes(130, 207, 148), C::FromBytes(255, 184, 0)},
    {C::FromBytes(255, 49, 228), C::FromBytes(255, 148, 255), C::FromBytes(192, 255, 0)},
    {C::FromBytes(180, 124, 40), C::FromBytes(207, 197, 130), C::FromBytes(255, 0, 3)},
};
}  // namespace

int ColourSchemes::Row(int level) {
    const int row = ((level - 1) / 5) % kRows;
    // The remainder of a negative number is negative in C++: level -4 gives -1, which becomes row
    // 5. Level 31 gives 6 % 6, row 0 again.
    return row < 0 ? row + kRows : row;
}

ColourScheme ColourSchemes::ForLevel(int level) {
    return kMapColors[Row(level)];
}

}  // namespace twistpath
