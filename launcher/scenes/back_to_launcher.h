#pragma once
// Takes the launcher's back road on its first frame: the same resets as MainAll::BackMM, then the
// back-to-launcher screen. It stands behind "MainScene", which some games load from their own back
// buttons.

#include "engine/core/component.h"

namespace launcher {

class BackToLauncher : public engine::Component {
public:
    void OnStart() override;
};

}  // namespace launcher
