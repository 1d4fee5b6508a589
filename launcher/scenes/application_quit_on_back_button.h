#pragma once
// Sends the app to the background when the back key (Escape on the desktop) goes down.

#include "engine/core/component.h"

namespace launcher {

class ApplicationQuitOnBackButton : public engine::Component {
public:
    void OnUpdate() override;
};

}  // namespace launcher
