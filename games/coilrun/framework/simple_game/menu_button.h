#pragma once
// The framework's menu button: the toolkit's menu button (OnClick on every click of the UI button on
// the same object) with a set-up hook run once when it is made and a tear-down hook when it goes.

#include "toolkit/panelkit/menu_button.h"

namespace coilrun::GameFramework::SimpleGame {

class MenuButton : public PanelKit::MenuButton {
public:
    void OnCreate() final;
    void OnDestroy() final;

protected:
    virtual void OnSetUp() {}
    virtual void OnTearDown() {}

private:
    bool awaken_ = false;
};

}  // namespace coilrun::GameFramework::SimpleGame
