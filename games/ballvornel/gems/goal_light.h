#pragma once
// The pulsing light over a goal (goal-light variant): a value that runs 0.1 -> 1 -> 0.1 over 1.5 s
// each way for as long as the light lives. The look comes from the effect itself.

#include "engine/core/component.h"

namespace ballvornel {

class GoalLight : public engine::Component {
public:
    static constexpr float kLow = 0.1f;
    static constexpr float kHigh = 1.0f;
    static constexpr float kHalfPeriod = 1.5f;

    void PlayGoalAnimation() {}
    float Value() const { return value_; }
    void OnUpdate() override;

private:
    float elapsed_ = 0;
    float value_ = kLow;
};

}  // namespace ballvornel
