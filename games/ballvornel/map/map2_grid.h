#pragma once
// A level button of the sectioned map: it hands its level to the map when tapped and shows its number.

#include <functional>

#include "engine/core/component.h"

namespace ballvornel {

class Map2Grid : public engine::Component {
public:
    std::function<void(int)> m_OnClick;
    int m_Level = 0;

    void Setup(int level, std::function<void(int)> onClick);
    void OnGridClick();

    // Writes the level into the child "Text".
    void OnStart() override;
};

}  // namespace ballvornel
