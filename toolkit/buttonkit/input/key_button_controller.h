#pragma once
// Presses a Button from logical input names (InputManager): the button goes down when one of the
// names goes down, and is released (a click button clicks) once none of them is held; a toggle
// button released that way stays down. A disabled button component is cancelled and ignored until
// it is enabled again; so is the controller's own disabling.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "toolkit/buttonkit/button/button.h"

namespace ButtonKit {

class KeyButtonController : public engine::Component {
public:
    engine::Ref<Button> controlledButton;
    std::vector<std::string> keys;
    bool buttonEnabled = false;

    // Cancels the button's press and stops until the button or the controller is enabled again.
    void Cancel();

    void OnEnable() override { buttonEnabled = true; }
    void OnDisable() override { Cancel(); }
    void OnUpdate() override;

private:
    bool AnyKey(bool (*query)(const std::string&)) const;
};

}  // namespace ButtonKit
