/*
 * Spreads the motion of queued objects over one step. Sweep comes before the step and FinishSweeps
 * after it; in between, saveKinematicState gives each object the velocity that leads to its
 * target, and updateAabbs widens the bounds where asked. They share the sweeps_ list, which stays
 * filled until FinishSweeps empties it.
 */
#include "engine/physics3d/swept_world.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <LinearMath/btTransformUtil.h>

namespace engine {

void SweptWorld::Sweep(btRigidBody& object, const btTransform& to, bool widen) {
    // Bullet derives a kinematic velocity from the last pose to this one: none, until set below.
    object.setInterpolationWorldTransform(object.getWorldTransform());
    sweeps_.push_back({&object, to, widen});
}

void SweptWorld::saveKinematicState(btScalar step) {
    // Runs first because it derives kinematic velocities of its own, which the loop below
    // replaces.
    btDiscreteDynamicsWorld::saveKinematicState(step);
    if (step <= 0) return;
    for (const Motion& m : sweeps_) {
        btVector3 linear, angular;
        btTransformUtil::calculateVelocity(m.object->getWorldTransform(), m.to, step, linear, angular);
        m.object->setLinearVelocity(linear);
        m.object->setAngularVelocity(angular);
    }
}

void SweptWorld::updateAabbs() {
    btDiscreteDynamicsWorld::updateAabbs();
    const btVector3 margin(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
    for (const Motion& m : sweeps_) {
        btBroadphaseProxy* proxy = m.object->getBroadphaseHandle();
        if (!proxy || !m.widen) continue;
        btVector3 low, high;
        m.object->getCollisionShape()->getAabb(m.to, low, high);
        low -= margin;
        high += margin;
        // Joined with the bounds already held for the current pose, so both ends of the move lie
        // inside.
        low.setMin(proxy->m_aabbMin);
        high.setMax(proxy->m_aabbMax);
        getBroadphase()->setAabb(proxy, low, high, getDispatcher());
    }
}

void SweptWorld::FinishSweeps() {
    for (const Motion& m : sweeps_) {
        m.object->setWorldTransform(m.to);
        // With both poses equal, the next step derives no velocity from this jump.
        m.object->setInterpolationWorldTransform(m.to);
        updateSingleAabb(m.object);
    }
    sweeps_.clear();
}

}  // namespace engine
