/*
 * Stores the new value first, so listeners already see it; an unchanged value is announced too.
 */
#include "games/swishbolt/match_grid/grid_cell.h"

namespace swishbolt {

void GridCell::SetValue(int val) {
    value = val;
    onValueChanged.Invoke(val);
}

}  // namespace swishbolt
