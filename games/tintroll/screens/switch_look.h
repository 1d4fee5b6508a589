#pragma once
// How a settings switch shows its state: the knob slides to the right end of the track and the
// track takes the accent colour while on; off, the knob rests left on a grey track. It follows the
// toggle's value events (and reads the state once at the start).

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine::ui {
class Image;
class RectTransform;
}  // namespace engine::ui

namespace helper {
class UToggleButton;
}

namespace tintroll {

class SwitchLook : public engine::Component {
public:
    engine::Ref<helper::UToggleButton> toggle;
    engine::Ref<engine::ui::Image> track;
    engine::Ref<engine::ui::RectTransform> knob;
    engine::Color onColor;
    engine::Color offColor;
    // The knob's x at each end.
    float travel = 50;

    void Show(bool on);
    void OnStart() override;
};

}  // namespace tintroll
