#pragma once
// Runs the scene's actions (onEvent) on one event of a Button: its click, down, hold or up. The
// button is the one the scene set when the trigger is created; the trigger listens until it goes.

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "toolkit/buttonkit/button/button.h"

namespace ButtonKit {

template <engine::Event<> Button::*ButtonEvent>
class ButtonActionTrigger : public engine::Component {
public:
    engine::Ref<Button> button;
    engine::Event<> onEvent;

    void OnCreate() override {
        listened_ = button;
        if (Button* b = listened_.get()) token_ = (b->*ButtonEvent).AddListener(*this, [this] { onEvent.Invoke(); });
    }
    void OnDestroy() override {
        if (Button* b = listened_.get()) (b->*ButtonEvent).RemoveListener(token_);
    }

private:
    engine::Ref<Button> listened_;
    int token_ = 0;
};

class ButtonActionTrigger_OnClick : public ButtonActionTrigger<&Button::onClick> {};
class ButtonActionTrigger_OnDown : public ButtonActionTrigger<&Button::onDown> {};
class ButtonActionTrigger_OnHold : public ButtonActionTrigger<&Button::onHold> {};
class ButtonActionTrigger_OnUp : public ButtonActionTrigger<&Button::onUp> {};

}  // namespace ButtonKit
