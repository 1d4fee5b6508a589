#pragma once
// The base of a button that is a UI toggle: OnValueChange runs on every change of the toggle on the
// same object, from when it is made until it is destroyed.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/toggle.h"

namespace coilrun::GameFramework::SimpleGame {

class ToggleButton : public engine::Component {
public:
    engine::ui::Toggle* Button() const { return button_.get(); }

    void OnCreate() final;
    void OnDestroy() final;

protected:
    virtual void OnValueChange(bool /*value*/) {}
    virtual void OnSetUp() {}

private:
    engine::Ref<engine::ui::Toggle> button_;
    int token_ = 0;
};

}  // namespace coilrun::GameFramework::SimpleGame
