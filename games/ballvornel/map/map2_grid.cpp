/*
 * Holds a level and a tap callback for one button; the level must be set before OnStart, which
 * writes the label once and does not follow later changes.
 */
#include "games/ballvornel/map/map2_grid.h"

#include <string>

#include "engine/ui/text.h"
#include "games/ballvornel/screens/widget_lookup.h"

namespace ballvornel {

void Map2Grid::Setup(int level, std::function<void(int)> onClick) {
    m_Level = level;
    m_OnClick = std::move(onClick);
}

void Map2Grid::OnGridClick() {
    if (m_OnClick) m_OnClick(m_Level);
}

void Map2Grid::OnStart() {
    if (auto* text = ChildComponent<engine::ui::Text>(object(), "Text"))
        text->SetText(std::to_string(m_Level));
}

}  // namespace ballvornel
