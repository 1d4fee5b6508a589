/*
 * Looks the animator up once in OnCreate, replacing one assigned earlier, and OnEnable does
 * nothing if none was found.
 */
#include "toolkit/animationkit/force_animator_update_when_enabled.h"

#include "engine/core/object.h"

namespace AnimationKit {

void ForceAnimatorUpdateWhenEnabled::OnCreate() {
    animator = object().GetComponent<engine::Animator>();
}

void ForceAnimatorUpdateWhenEnabled::OnEnable() {
    if (engine::Animator* a = animator.get()) a->Update(0);
}

}  // namespace AnimationKit
