/*
 * Runs the press state machine: the public commands choose a step by the current state and button
 * type, and OnUpdate drives hold and repeat through the same steps. Raise answers after each event
 * whether the button may go on, and the steps chain on that answer, so a destroyed button is not
 * touched again.
 */
#include "toolkit/buttonkit/button/button.h"

#include "engine/core/ref.h"
#include "engine/time/time.h"

namespace ButtonKit {

template <class... Args, class... Given>
bool Button::Raise(engine::Event<Args...>& event, Given&&... args) {
    // Notices when a handler deletes the button; it must be tested before IsDestroyRequested,
    // which needs a living one.
    const engine::Ref<Button> self(this);
    event.Invoke(std::forward<Given>(args)...);
    return self && !IsDestroyRequested();
}

bool Button::DownStep() {
    pressed_ = true;
    pressedTime_ = 0;
    hold.holdDuration = 0;
    // OnUpdate sets repeating before it presses again, so by default the first repeat waits 0.25 s
    // and the following ones 0.05 s.
    repeat.pressedTimeRemainingBeforeNextRepeat =
        repeat.repeating ? repeat.repeatButtonPeriod : repeat.firstRepeatButtonDelay;
    if (!Raise(onDown)) return false;
    return !IsToggle() || Raise(onToggle, true);
}

bool Button::UpStep() {
    pressed_ = false;
    hold.holdDuration = 0;
    hold.held = false;
    if (!Raise(onUp)) return false;
    return !IsToggle() || Raise(onToggle, false);
}

bool Button::ReleaseStep() {
    // The click goes out while Pressed() is still true; UpStep clears it afterwards.
    if (!IsToggle() && !Raise(onClick)) return false;
    return UpStep() && Raise(onStateChange, *this, false);
}

bool Button::PressStep() {
    return DownStep() && Raise(onStateChange, *this, false);
}

bool Button::CancelStep() {
    return UpStep() && Raise(onStateChange, *this, true);
}

void Button::Press() {
    if (!pressed_)
        PressStep();
    else if (IsToggle())
        ReleaseStep();
}

void Button::Release() {
    if (pressed_ && !IsToggle()) ReleaseStep();
}

void Button::Cancel() {
    if (pressed_) CancelStep();
}

void Button::Toggle(bool pressed) {
    if (pressed)
        PressStep();
    else
        ReleaseStep();
}

void Button::OnEnable() {
    Raise(onEnable);
}

void Button::OnDisable() {
    if (cancel.onDisable) Cancel();
}

void Button::OnUpdate() {
    if (!pressed_) return;
    const float dt = engine::Time::DeltaTime();
    pressedTime_ += dt;
    hold.holdDuration += dt;
    if (!hold.held && hold.holdDuration >= hold.holdDelay) {
        hold.held = true;
        if (cancel.onHold && !CancelStep()) return;
        // Raised also when the press was just cancelled.
        if (!Raise(onHold)) return;
    }
    repeat.repeating = false;
    if (!repeat.repeatButton) return;
    repeat.pressedTimeRemainingBeforeNextRepeat -= dt;
    if (repeat.pressedTimeRemainingBeforeNextRepeat > 0) return;
    repeat.repeating = true;
    // DownStep restarts the countdown in full, so a 0.2 s frame with a 0.05 s period still repeats
    // once.
    if (ReleaseStep() && DownStep()) Raise(onStateChange, *this, false);
}

}  // namespace ButtonKit
