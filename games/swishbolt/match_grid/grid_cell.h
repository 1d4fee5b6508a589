#pragma once
// One valued cell of a grid; the grid keeps its position up to date.

#include "engine/core/component.h"
#include "engine/ui/ui_event.h"
#include "games/swishbolt/match_grid/position.h"

namespace swishbolt {

class GridCell : public engine::Component {
public:
    Position position;
    int value = 0;
    bool isUnbreakable = false;
    engine::ui::Event<int> onValueChanged;

    void SetValue(int val);
};

}  // namespace swishbolt
