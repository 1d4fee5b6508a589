/*
 * Both bursts check their particles in late update and return themselves to the pool once none is
 * alive.
 */
#include "games/coilrun/effects/effects.h"

namespace coilrun {
namespace {

void ReturnWhenDone(PoolKit::PoolInstance& fx, const engine::ParticleSystem* particles) {
    // A missing particle system counts as finished, so such a burst does not stay out of its pool.
    if (!particles || !particles->IsAlive()) fx.DestroyPoolInstance();
}

}  // namespace

void BallFx::OnCreate() {
    if (engine::ParticleSystem* particles = particleSystemComponent.get()) particles->Main().looping = false;
}

void BallFx::OnLateUpdate() {
    ReturnWhenDone(*this, particleSystemComponent.get());
}

void BlockFx::OnLateUpdate() {
    ReturnWhenDone(*this, particleSystemComponent.get());
}

}  // namespace coilrun
