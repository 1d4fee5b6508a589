#pragma once
// Shows with the animator's enter animation and hides through its leave trigger: shown, the animator
// (with controlAnimatorActivation) and the object (with controlObjectActivation) are switched on;
// hidden, the trigger deactiveTriggerName is set, and the leave state's hook (or an animation event
// calling DeactivateAnimationEnd) reports the end of the hiding, which switches them off. Hidden
// while its animator is not running, it sets no trigger and never finishes hiding.

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/ref.h"
#include "toolkit/activationkit/activation_controller_base.h"

namespace ActivationKit {

class ActivationController_Animator : public ActivationControllerBase {
public:
    bool controlAnimatorActivation = true;
    bool controlObjectActivation = true;
    std::string deactiveTriggerName = "deactive";
    engine::Ref<engine::Animator> animator;

    // For animation events: the hiding has finished.
    void DeactivateAnimationEnd() { NotifyRuntimeDeactivationEnd(); }

protected:
    void OnActiveChange() override;
    void OnDeactivationEnd() override;

private:
    void UpdateControlledObjectActivation();
};

}  // namespace ActivationKit
