#pragma once
// Keeps its rectangle on the screen's safe area (notches and rounded corners stay clear), whatever
// the window's shape. Its parent is expected to cover the whole screen, as a screen canvas does.

#include "engine/core/component.h"

namespace engine::ui {

class SafeAreaFitter : public Component {
public:
    void OnCreate() override { Fit(); }
    void OnUpdate() override { Fit(); }

private:
    void Fit();
};

}  // namespace engine::ui
