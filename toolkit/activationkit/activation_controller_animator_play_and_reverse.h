#pragma once
// Shows by playing one animator state forward and hides by playing it backward (the other way round
// with `reverse`), through the float parameter speedParameterName, which the state's speed follows.
// The showing finishes when the state's time reaches its end, the hiding when it is back at its
// start; the hiding end is reported every frame while hidden until the object is switched off.
//
// The first play after the component is enabled starts at the state's start (its end when playing
// backward); a later one starts from wherever the state has got to, so a show during a hide turns
// around on the spot.

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/ref.h"
#include "toolkit/activationkit/activation_controller_base.h"

namespace ActivationKit {

class ActivationController_Animator_PlayAndReverse : public ActivationControllerBase {
public:
    bool controlObjectActivation = true;
    engine::Ref<engine::Animator> animator;
    bool reverse = false;
    float speed = 1;
    std::string speedParameterName = "speed";
    std::string stateName;  // empty: the current state of layer 0
    float enableTime = 0;   // normalized time set when the component is enabled
    bool firstPlay = true;

    void Play();
    void PlayReverse();
    // +1 forward, -1 backward (swapped by `reverse`).
    void PlayState(float direction);
    // 0..1 along the showing: 1 - raw with `reverse`.
    float CurrentNormalizedTime() const;
    // The state's normalized time clamped to 0..1; 0 when the animator is not running.
    float CurrentNormalizedTime_Raw() const;

    void OnEnable() override;
    void OnLateUpdate() override;

protected:
    void OnActiveChange() override;
    void OnDeactivationEnd() override;

private:
    bool AnimatorInitialized() const;
    void UpdateControlledObjectActivation();
};

}  // namespace ActivationKit
