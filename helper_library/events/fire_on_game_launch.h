#pragma once
// Raises a scene-wired event when asked, for scenes that bind OnGameLaunched to a launch
// notification.

#include "engine/core/component.h"
#include "engine/ui/ui_event.h"

namespace helper {

class FireOnGameLaunch : public engine::Component {
public:
    engine::ui::Event<> invokable;

    void OnGameLaunched() { invokable.Invoke(); }
};

}  // namespace helper
