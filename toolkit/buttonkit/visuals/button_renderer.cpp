/*
 * Turns button events and a countdown into calls to SetUp and SetDown. Enabling sets the look from
 * the button's current state and then adds the two listeners; disabling removes them. A press
 * either shows the down look at once or starts a wait, which OnUpdate counts down and a release
 * cancels.
 */
#include "toolkit/buttonkit/visuals/button_renderer.h"

#include "engine/time/time.h"

namespace ButtonKit {

void ButtonRenderer::OnEnable() {
    if (button) Initialize();
}

void ButtonRenderer::OnDisable() {
    StopListening();
}

void ButtonRenderer::Initialize() {
    if (!button) return;
    if (button->Enabled()) {
        if (button->Pressed())
            OnButtonDown();
        else
            OnButtonUp();
    }
    // Listening once, however often this runs.
    StopListening();
    // Kept apart from button, so that StopListening takes the tokens back to the object that
    // issued them even after button has been reassigned.
    listened_ = button;
    downToken_ = button->onDown.AddListener(*this, [this] { OnButtonDown(); });
    upToken_ = button->onUp.AddListener(*this, [this] { OnButtonUp(); });
}

void ButtonRenderer::StopListening() {
    if (Button* b = listened_.get()) {
        b->onDown.RemoveListener(downToken_);
        b->onUp.RemoveListener(upToken_);
    }
    listened_.reset();
}

void ButtonRenderer::OnButtonDown() {
    if (downDelay > 0) {
        waitTimeRemainingBeforeDown = downDelay;
        waitForDown = true;
        return;
    }
    waitForDown = false;
    SetDown();
}

void ButtonRenderer::OnButtonUp() {
    waitForDown = false;
    SetUp();
}

void ButtonRenderer::ShowLookOf(bool pressed) {
    if (pressed)
        SetDown();
    else
        SetUp();
}

void ButtonRenderer::OnUpdate() {
    if (!waitForDown) return;
    waitTimeRemainingBeforeDown -= engine::Time::DeltaTime();
    if (waitTimeRemainingBeforeDown <= 0) {
        waitForDown = false;
        SetDown();
    }
}

}  // namespace ButtonKit
