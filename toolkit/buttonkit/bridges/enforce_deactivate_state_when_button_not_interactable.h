#pragma once
// Keeps a UI button's animator in step with its interactable switch: a button that cannot be
// pressed shows its disabled state, one that can leaves it. After every frame: when the state of
// layer 0 is not the one the switch asks for (named like the button's normal or disabled trigger),
// the animator is brought to it (the disabled trigger set first when not interactable) and updated
// by zero time so the pose shows at once.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"

namespace ButtonKit {

class EnforceDeactivateStateWhenButtonNotInteractable : public engine::Component {
public:
    // With an animator on its object.
    engine::Ref<engine::ui::Button> uiButton;

    void OnLateUpdate() override;
};

}  // namespace ButtonKit
