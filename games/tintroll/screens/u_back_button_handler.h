#pragma once
// Reads the back key each frame and leaves it alone: the launcher's own back handling stays in
// charge of it.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/input/input.h"

namespace tintroll {

class UAnimatedPopup;

class UBackButtonHandler : public engine::Component {
public:
    std::vector<engine::Ref<UAnimatedPopup>> animatedPopups;

    void HandleButtonClick() {}
    void OnUpdate() override {
        if (engine::Input::GetKeyDown("Escape")) HandleButtonClick();
    }
};

}  // namespace tintroll
