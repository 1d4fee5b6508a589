#pragma once
// The base of a toggle of a panel: a derived class overrides OnValueChange, which runs on every
// change of the UI toggle on the same object, and OnSetUp, which runs once when created.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/toggle.h"

namespace PanelKit {

class ToggleButton : public engine::Component {
public:
    void OnCreate() override;
    void OnDestroy() override;

    engine::ui::Toggle* Button() const { return button_.get(); }

protected:
    virtual void OnValueChange(bool /*value*/) {}
    virtual void OnSetUp() {}

private:
    engine::Ref<engine::ui::Toggle> button_;
    int changeToken_ = 0;
};

}  // namespace PanelKit
