#pragma once
// Keeps its rectangle on the screen's safe area (notches and rounded corners stay clear), whatever
// the window's shape.

#include "engine/core/component.h"

namespace launcher {

class SafeAreaFitter : public engine::Component {
public:
    void OnCreate() override { Fit(); }
    void OnUpdate() override { Fit(); }

private:
    void Fit();
};

}  // namespace launcher
