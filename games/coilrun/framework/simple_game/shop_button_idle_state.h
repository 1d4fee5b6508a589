#pragma once
// A hook on the idle state of a button's animator: after the idle time (1 s the first time in the
// hook's life, 3 s every later time) it sets the trigger that plays the jiggle, and keeps setting it
// on every later update of the state.

#include <string>

#include "engine/anim/state_behaviour.h"

namespace coilrun::GameFramework::SimpleGame {

class ShopButton_IdleState : public engine::StateBehaviour {
public:
    float firstIdleDuration = 1;
    float nextIdleDuration = 3;
    std::string idleEndTrigger = "jiggle";

    float IdleDuration() const { return firstIdle_ ? firstIdleDuration : nextIdleDuration; }
    float RemainingTime() const { return remainingTime_; }

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

private:
    bool firstIdle_ = true;
    float remainingTime_ = 0;
};

}  // namespace coilrun::GameFramework::SimpleGame
