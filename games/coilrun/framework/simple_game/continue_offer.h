#pragma once
// The parts of the continue offer: its button, the countdown label and the switch that shows the
// offer (activator index 1) only while the countdown runs (index 0 otherwise).

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "games/coilrun/framework/simple_game/menu_button.h"
#include "toolkit/activationkit/activator.h"

namespace coilrun::GameFramework::SimpleGame {

class ContinueButton : public MenuButton {
protected:
    void OnClick() override;
};

// The whole seconds left, rounded up: 5, 4, 3, 2, 1, then 0.
class CountdownCounter : public engine::Component {
public:
    engine::Ref<engine::ui::Text> textComponent;

    static int SecondsShown(float remaining);
    void OnUpdate() override;
};

class ActivatorController_Continue : public engine::Component {
public:
    engine::Ref<ActivationKit::Activator> activator;

    void OnCreate() override;
    void OnDestroy() override;

private:
    void Apply(bool running);
    int token_ = 0;
};

}  // namespace coilrun::GameFramework::SimpleGame
