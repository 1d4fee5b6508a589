#pragma once
// A button behaviour that opens the store's developer page, where the developer's other games are.

#include "engine/core/component.h"

namespace launcher {

class MoreGame : public engine::Component {
public:
    void OpenDeveloperPage();
};

}  // namespace launcher
