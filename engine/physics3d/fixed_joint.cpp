/*
 * Holds two bodies, or a body and the world, together with one Bullet fixed constraint. The first
 * Act after arming creates it, later calls return at once, and Disarm takes it out of the world
 * before freeing it.
 */
#include "engine/physics3d/fixed_joint.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics3d/physics3d_world.h"

namespace engine {

FixedJoint::FixedJoint() = default;

FixedJoint::~FixedJoint() {
    if (constraint_)
        if (Physics3DWorld* world = Physics3DWorld::Find()) Disarm(*world);
}

void FixedJoint::Act(Physics3DWorld& world, float, Body& own, Body* connected) {
    if (constraint_) return;
    btRigidBody& a = world.RigidBodyOf(own);
    btRigidBody& b = connected ? world.RigidBodyOf(*connected) : btTypedConstraint::getFixedBody();
    // Locks the pose the two have now.
    btTransform inA = btTransform::getIdentity();
    // The joint frame is A's own, so B sees it at B⁻¹A: unturned bodies at x = 5 and x = 2 give x
    // = 3.
    btTransform inB = b.getWorldTransform().inverse() * a.getWorldTransform();
    constraint_ = std::make_unique<btFixedConstraint>(a, b, inA, inB);
    world.bullet().addConstraint(constraint_.get(), false);
    a.activate(true);
    if (connected) b.activate(true);
}

void FixedJoint::Disarm(Physics3DWorld& world) {
    if (!constraint_) return;
    world.bullet().removeConstraint(constraint_.get());
    constraint_.reset();
}

}  // namespace engine
