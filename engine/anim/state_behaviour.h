#pragma once
// Code attached to an animator state: called when the state is entered, on each later update in
// it, and when it is left.
//
// A state holds a prototype; every animator that uses the controller gets its own copy, so fields
// of a behaviour are per animator.

#include "engine/anim/animator_state_info.h"

namespace engine {

class Animator;

class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;

    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
};

}  // namespace engine
