#pragma once
// Gently breathes its object's scale, so a prompt that waits for the player draws the eye.

#include "engine/core/component.h"

namespace launcher {

class Pulse : public engine::Component {
public:
    static constexpr float kPeriodSeconds = 1.2f;
    static constexpr float kAmount = 0.05f;

    void OnUpdate() override;

private:
    float phase_ = 0;
};

}  // namespace launcher
