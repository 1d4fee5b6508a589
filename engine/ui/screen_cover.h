#pragma once
// Stretches its rectangle over the whole screen from inside the safe area (a dim or a backdrop of a
// screen whose content keeps to the safe area), so the notch's strips are covered too. Its parent is
// expected to follow the safe area, as a child of SafeAreaFitter's object does.

#include "engine/core/component.h"

namespace engine::ui {

class ScreenCover : public Component {
public:
    void OnCreate() override { Fit(); }
    void OnUpdate() override { Fit(); }

private:
    void Fit();
};

}  // namespace engine::ui
