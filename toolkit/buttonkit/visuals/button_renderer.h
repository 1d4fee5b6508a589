#pragma once
// Shows a Button's state: the up look, or the down look while it is pressed. With downDelay the
// down look waits until the button has stayed down that long (scaled time), so a short tap never
// flashes it; a release cancels the wait and brings the up look back.
//
// The look is set from the button's state whenever the renderer is enabled (a disabled button
// component leaves it as it is), then follows the button's onDown and onUp until the renderer is
// disabled. A renderer made at run time calls AfterRuntimeCreation once its button is set.
// Variants say what a look is; the base keeps the timing.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "toolkit/buttonkit/button/button.h"

namespace ButtonKit {

class ButtonRenderer : public engine::Component {
public:
    engine::Ref<Button> button;
    float downDelay = 0;  // seconds
    bool waitForDown = false;
    float waitTimeRemainingBeforeDown = 0;

    virtual void SetUp() = 0;
    virtual void SetDown() = 0;

    void OnEnable() final;
    void OnDisable() final;
    void OnUpdate() final;
    void Initialize();
    void AfterRuntimeCreation() { Initialize(); }

protected:
    // For a variant whose target is found on its own object before the first frame: takes a Found
    // there when the scene set none, and shows the current look on it.
    template <class Found, class T>
    void TakeOwnIfEmpty(engine::Ref<T>& target) {
        if (target) return;
        target = object().GetComponent<Found>();
        if (target && button && button->Enabled() && !waitForDown) ShowLookOf(button->Pressed());
    }

private:
    void ShowLookOf(bool pressed);
    void OnButtonDown();
    void OnButtonUp();
    void StopListening();

    engine::Ref<Button> listened_;
    int downToken_ = 0;
    int upToken_ = 0;
};

}  // namespace ButtonKit
