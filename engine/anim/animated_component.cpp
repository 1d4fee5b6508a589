/*
 * Ties registration with the animation system to being enabled; removal uses Find, so disabling or
 * destroying a component never creates the system.
 */
#include "engine/anim/animated_component.h"

#include "engine/anim/animation_system.h"

namespace engine {

AnimatedComponent::~AnimatedComponent() {
    if (AnimationSystem* s = AnimationSystem::Find()) s->Unregister(this);
}

void AnimatedComponent::OnEnable() {
    if (AnimationSystem* s = AnimationSystem::Get()) s->Register(this);
}

void AnimatedComponent::OnDisable() {
    if (AnimationSystem* s = AnimationSystem::Find()) s->Unregister(this);
}

}  // namespace engine
