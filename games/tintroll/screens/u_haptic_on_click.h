#pragma once
// A light haptic tick on every click of the button on its object; without one it logs and stays
// inert.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine::ui {
class Button;
}

namespace tintroll {

class UHapticOnClick : public engine::Component {
public:
    void OnClickAction();
    void OnCreate() override;

private:
    engine::Ref<engine::ui::Button> _button;
};

}  // namespace tintroll
