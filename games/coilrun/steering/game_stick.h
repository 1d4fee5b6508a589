#pragma once
// The drag input: how far, in centimetres on the screen, the finger of the current touch has gone
// sideways from where it began, so the steering feels the same on every screen density (a screen
// that reports none counts as defaultDPI). onDown is raised on every new touch.

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/single_instance.h"
#include "toolkit/buttonkit/touch/touch_button_controller.h"

namespace coilrun {

class GameStick : public engine::SingleInstance<GameStick> {
public:
    static inline engine::Event<> onDown;

    engine::Ref<ButtonKit::TouchButtonController> touchButtonController;
    float defaultDPI = 326;
    float inchToCentimeters = 2.54f;

    // Signed centimetres of the current touch from its start.
    float Horizontal();
    // The stick's button is down (a touch is held).
    bool Pressed() const;

    float debug_dpi = 0;
    float debug_distanceInCentimeters = 0;
    float debug_horizontal = 0;

    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::Ref<ButtonKit::Button> subscribed_;
    int downToken_ = 0;
};

}  // namespace coilrun
