/*
 * Turns a change of the applied state into playback of one animator state with a signed speed,
 * then polls that state's time each frame to learn when showing or hiding is over. OnActiveChange
 * starts the playback, OnLateUpdate reports the ends, and the report of a hiding comes back as
 * OnDeactivationEnd, which switches things off.
 */
#include "toolkit/activationkit/activation_controller_animator_play_and_reverse.h"

#include <algorithm>

#include "engine/core/object.h"

namespace ActivationKit {

bool ActivationController_Animator_PlayAndReverse::AnimatorInitialized() const {
    const engine::Animator* a = animator.get();
    return a && a->Controller() && a->IsActiveAndEnabled();
}

void ActivationController_Animator_PlayAndReverse::OnActiveChange() {
    if (Active()) {
        // The switch-on must come first: Play does nothing unless the animator is active and
        // enabled.
        UpdateControlledObjectActivation();
        Play();
    } else {
        PlayReverse();
    }
}

void ActivationController_Animator_PlayAndReverse::OnDeactivationEnd() {
    UpdateControlledObjectActivation();
}

void ActivationController_Animator_PlayAndReverse::UpdateControlledObjectActivation() {
    if (engine::Animator* a = animator.get()) a->SetEnabled(Active());
    if (controlObjectActivation) object().SetActive(Active());
}

void ActivationController_Animator_PlayAndReverse::Play() {
    if (AnimatorInitialized()) PlayState(1);
}

void ActivationController_Animator_PlayAndReverse::PlayReverse() {
    if (AnimatorInitialized()) PlayState(-1);
}

void ActivationController_Animator_PlayAndReverse::PlayState(float direction) {
    engine::Animator* a = animator.get();
    if (!a) return;
    // With `reverse`, hiding asks for -1 and gets +1, so a first play starts at 0 and runs
    // forward.
    if (reverse) direction = -direction;
    float start;
    if (firstPlay) {
        start = direction >= 0 ? 0.0f : 1.0f;
        firstPlay = false;
    } else {
        // The raw time is used because Play takes the state's own time: a hide interrupted at 0.4
        // resumes from 0.4 with the opposite speed.
        start = CurrentNormalizedTime_Raw();
    }
    a->Play(stateName.empty() ? a->GetCurrentStateInfo(0).name : stateName, 0, start);
    a->SetFloat(speedParameterName, direction * speed);
}

float ActivationController_Animator_PlayAndReverse::CurrentNormalizedTime_Raw() const {
    if (!AnimatorInitialized()) return 0;
    return std::clamp(animator->GetCurrentStateInfo(0).normalizedTime, 0.0f, 1.0f);
}

float ActivationController_Animator_PlayAndReverse::CurrentNormalizedTime() const {
    const float raw = CurrentNormalizedTime_Raw();
    return reverse ? 1 - raw : raw;
}

void ActivationController_Animator_PlayAndReverse::OnEnable() {
    if (AnimatorInitialized()) {
        engine::Animator& a = *animator;
        // Holds the state at enableTime with speed 0 until PlayState sets a speed; firstPlay then
        // makes that play ignore this time.
        a.Play(a.GetCurrentStateInfo(0).name, 0, enableTime);
        a.SetFloat(speedParameterName, 0);
        a.Update(0);
    }
    firstPlay = true;
    UpdateControlledObjectActivation();
}

void ActivationController_Animator_PlayAndReverse::OnLateUpdate() {
    const float t = CurrentNormalizedTime();
    if (!Active() && t <= 0) NotifyRuntimeDeactivationEnd();
    // The in-progress flag, cleared by the report, keeps the showing's end from being reported
    // again on later frames.
    if (ActivationInProgress() && t >= 1) NotifyRuntimeActivationEnd();
}

}  // namespace ActivationKit
