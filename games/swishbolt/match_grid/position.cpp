/*
 * Formats a slot's coordinates as text: x 2, y -1 gives "[Position] (2, -1)".
 */
#include "games/swishbolt/match_grid/position.h"

namespace swishbolt {

std::string Position::ToString() const {
    return "[Position] (" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

}  // namespace swishbolt
