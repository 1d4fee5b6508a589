#pragma once
// The base of a menu button: a derived class overrides OnClick, which runs on every click of the UI
// button on the same object.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"

namespace PanelKit {

class MenuButton : public engine::Component {
public:
    void OnCreate() override;
    void OnDestroy() override;

    engine::ui::Button* Button() const { return button_.get(); }

protected:
    virtual void OnClick() {}

private:
    engine::Ref<engine::ui::Button> button_;
    int clickToken_ = 0;
};

}  // namespace PanelKit
