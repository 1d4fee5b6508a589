#pragma once
// An animator facade whose triggers can be cleared after the frame they were set in, whether or not
// the animator took them, so that a trigger nobody consumed does not fire later.

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace AnimationKit {

class EnhancedAnimatorController : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;

    void SetTrigger(const std::string& name, bool resetOnNextFrame);
    void SetBool(const std::string& name, bool value);
    void SetFloat(const std::string& name, float value);

    // Resets the triggers remembered this frame.
    void OnLateUpdate() override;

    const std::vector<std::string>& TriggersToReset() const { return triggerToResetNames_; }

private:
    std::vector<std::string> triggerToResetNames_;
};

}  // namespace AnimationKit
