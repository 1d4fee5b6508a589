/*
 * Keeps a list of references to enabled components and advances them once a frame, on scaled or
 * unscaled time as each one asks. Components add and remove themselves through Register and
 * Unregister.
 */
#include "engine/anim/animation_system.h"

#include <algorithm>

#include "engine/anim/animated_component.h"
#include "engine/core/guard.h"
#include "engine/tree/world.h"

namespace engine {

AnimationSystem* AnimationSystem::Get() {
    World* rt = World::TryCurrent();
    return rt ? &rt->System<AnimationSystem>() : nullptr;
}

AnimationSystem* AnimationSystem::Find() {
    World* rt = World::TryCurrent();
    return rt ? rt->FindSystem<AnimationSystem>() : nullptr;
}

void AnimationSystem::Register(AnimatedComponent* c) {
    // A component listed twice would advance twice a frame.
    if (std::find(entries_.begin(), entries_.end(), c) == entries_.end()) entries_.emplace_back(c);
}

void AnimationSystem::Unregister(AnimatedComponent* c) {
    // Also sweeps out references whose component is gone.
    std::erase_if(entries_, [c](const Ref<AnimatedComponent>& r) { return !r || r.get() == c; });
}

void AnimationSystem::OnAfterUpdate(float deltaTime, float unscaledDeltaTime) {
    // A snapshot: hooks and events may enable, disable or destroy animated components.
    std::vector<Ref<AnimatedComponent>> snapshot = entries_;
    for (const auto& ref : snapshot) {
        AnimatedComponent* c = ref.get();
        // Checked just before each advance, since an earlier one this frame may have disabled or
        // destroyed this component.
        if (!c || !c->IsActiveAndEnabled()) continue;
        float dt = c->TimeMode() == AnimationTime::Unscaled ? unscaledDeltaTime : deltaTime;
        Guard(c, "animation", [&] { c->Advance(dt); });
    }
}

}  // namespace engine
