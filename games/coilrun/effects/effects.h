#pragma once
// The bursts of a ball lost on a block and of a block killed: pooled, each goes back to its pool as
// soon as its particles have died.

#include "engine/core/ref.h"
#include "engine/render/particles/particle_system.h"
#include "toolkit/poolkit/pool_instance.h"

namespace coilrun {

class BallFx : public PoolKit::PoolInstance {
public:
    engine::Ref<engine::ParticleSystem> particleSystemComponent;

    // The burst plays once.
    void OnCreate() override;
    void OnLateUpdate() override;
};

class BlockFx : public PoolKit::PoolInstance {
public:
    engine::Ref<engine::ParticleSystem> particleSystemComponent;

    void OnLateUpdate() override;
};

}  // namespace coilrun
