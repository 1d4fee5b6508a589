#pragma once
// Advances every active and enabled particle system once a frame, after per-frame hooks, routines,
// delayed calls, tweens and animators, and before after-frame hooks and drawing.

#include <vector>

#include "engine/core/ref.h"
#include "engine/tree/frame_system.h"

namespace engine {

class ParticleSystem;

class ParticleSimulation : public FrameSystem {
public:
    static constexpr int kOrder = 500;

    // The running runtime's simulation, created on first use; none without a runtime.
    static ParticleSimulation* Get();
    // The running runtime's simulation if it exists already.
    static ParticleSimulation* Find();

    int Order() const override { return kOrder; }
    void OnAfterUpdate(float deltaTime, float unscaledDeltaTime) override;

    void Register(ParticleSystem* system);
    void Unregister(ParticleSystem* system);
    std::size_t Count() const { return systems_.size(); }

private:
    std::vector<Ref<ParticleSystem>> systems_;
};

}  // namespace engine
