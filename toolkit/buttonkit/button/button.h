#pragma once
// The logical state of one button, apart from where its input comes from. Sources call Press,
// Release and Cancel; the button keeps time while it is down, fires a hold once per press, repeats
// if asked to, and raises its events in a fixed order:
//
//   press:          onDown, (onToggle(true)), onStateChange(false)
//   release:        (onClick), onUp, (onToggle(false)), onStateChange(false)
//   cancel:         onUp, (onToggle(false)), onStateChange(true)
//
// onClick only for a click button, onToggle only for a toggle button. A handler may add or remove
// handlers or destroy the button; once the button (or its object) is asked to go, it raises nothing
// more of that step.
//
//   command        click, up     click, down    toggle, up    toggle, down
//   Press          press         -              press         release (no click)
//   Release        -             release        -             -
//   Cancel         -             cancel         -             cancel
//   Toggle(true)   press         press          press         press
//   Toggle(false)  release       release        release       release
//
// Each frame while enabled and down (scaled time): the pressed time and the hold grow; the hold
// fires once when it reaches holdDelay (cancelling first when cancel.onHold); then, with auto-repeat,
// the countdown runs and on reaching 0 the button releases and presses again in one step. While
// disabled it stands still (or is cancelled, with cancel.onDisable).

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace ButtonKit {

enum class EButtonType { ClickButton = 0, ToggleButton = 1 };

class Button : public engine::Component {
public:
    struct HoldParameters {
        float holdDelay = 0.5f;     // seconds
        float holdDuration = 0;     // seconds held since the last down
        bool held = false;          // the hold fired during this press
        bool IsHeld() const { return held; }
    };
    struct RepeatParameters {
        bool repeatButton = false;
        float firstRepeatButtonDelay = 0.25f;
        float repeatButtonPeriod = 0.05f;
        float pressedTimeRemainingBeforeNextRepeat = 0;
        bool repeating = false;  // a repeat fired in this frame's update
    };
    struct CancelParameters {
        bool onHold = false;     // the press is cancelled when the hold fires
        bool onDisable = false;  // disabling the component cancels the press
    };

    engine::Event<Button&, bool> onStateChange;  // canceled: the change was a cancel
    engine::Event<> onEnable;
    engine::Event<bool> onToggle;
    engine::Event<> onDown;
    engine::Event<> onUp;
    engine::Event<> onClick;
    engine::Event<> onHold;

    EButtonType buttonType = EButtonType::ClickButton;
    HoldParameters hold;
    RepeatParameters repeat;
    CancelParameters cancel;
    bool wasPressedOnDisable = false;  // kept for scenes; no operation reads it

    bool Pressed() const { return pressed_; }
    float PressedTime() const { return pressedTime_; }

    void Press();
    void Release();
    void Cancel();
    // Forces the state whatever it is: true presses, false releases.
    void Toggle(bool pressed);
    void Toggle() { Toggle(!pressed_); }

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    bool IsToggle() const { return buttonType == EButtonType::ToggleButton; }
    // Each step answers whether the button may go on raising.
    bool DownStep();
    bool UpStep();
    bool ReleaseStep();
    bool PressStep();
    bool CancelStep();
    template <class... Args, class... Given>
    bool Raise(engine::Event<Args...>& event, Given&&... args);

    bool pressed_ = false;
    float pressedTime_ = 0;
};

}  // namespace ButtonKit
