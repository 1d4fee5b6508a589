#pragma once
// Button looks made of objects: the up objects shown while the button is up, the down ones while
// it is down. Missing entries are skipped.

#include <vector>

#include "toolkit/buttonkit/visuals/button_renderer.h"

namespace ButtonKit {

class ButtonRenderer_ObjectActivation : public ButtonRenderer {
public:
    std::vector<engine::Ref<engine::Object>> activateOnUp;
    std::vector<engine::Ref<engine::Object>> activateOnDown;

    // The other side goes first, so an object listed on both sides ends shown.
    void SetUp() override;
    void SetDown() override;
};

}  // namespace ButtonKit
