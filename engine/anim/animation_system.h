#pragma once
// Advances animators and clip players once a frame, after per-frame hooks, routines, delayed calls
// and tweens, so that parameters set in per-frame hooks take effect in the same frame and
// after-frame hooks see the new pose.

#include <vector>

#include "engine/core/ref.h"
#include "engine/tree/frame_system.h"

namespace engine {

class AnimatedComponent;

class AnimationSystem : public FrameSystem {
public:
    static constexpr int kOrder = 100;

    // The running runtime's system, created on first use; none without a runtime.
    static AnimationSystem* Get();
    // The running runtime's system if it exists already.
    static AnimationSystem* Find();

    int Order() const override { return kOrder; }
    void OnAfterUpdate(float deltaTime, float unscaledDeltaTime) override;

    void Register(AnimatedComponent* c);
    void Unregister(AnimatedComponent* c);
    std::size_t Count() const { return entries_.size(); }

private:
    std::vector<Ref<AnimatedComponent>> entries_;
};

}  // namespace engine
