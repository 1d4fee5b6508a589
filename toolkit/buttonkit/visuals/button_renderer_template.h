#pragma once
// A starting point for a new kind of look: both looks do nothing.

#include "toolkit/buttonkit/visuals/button_renderer.h"

namespace ButtonKit {

class ButtonRenderer_Template : public ButtonRenderer {
public:
    void SetUp() override {}
    void SetDown() override {}
};

}  // namespace ButtonKit
