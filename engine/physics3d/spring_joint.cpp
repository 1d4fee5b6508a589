/*
 * Applies a spring and damper force between two anchors before a step, once their distance leaves
 * the allowed range. The setters store checked values and Act reads them: it breaks an
 * overstretched joint first, then measures how far the length lies outside the range and gives the
 * movable bodies opposite forces. Stiffness and damping are capped by the masses and the step, so
 * large settings can act weaker than asked.
 */
#include "engine/physics3d/spring_joint.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/core/log.h"
#include "engine/physics3d/body.h"
#include "engine/physics3d/bullet_convert.h"
#include "engine/physics3d/physics3d_world.h"

namespace engine {
namespace {

bool NonNegative(float value, const char* what) {
    if (value >= 0 && std::isfinite(value)) return true;
    Log::Error(std::string("SpringJoint ") + what + " must be zero or more; ignored");
    return false;
}

// The spring is applied as a force before the step, which an explicit step only integrates stably up to
// about these fractions of the critical stiffness and damping of the two masses.
constexpr float kStableStiffness = 0.25f;
constexpr float kStableDamping = 0.5f;

}  // namespace

void SpringJoint::SetSpring(float stiffness) {
    if (NonNegative(stiffness, "spring")) spring_ = stiffness;
}
void SpringJoint::SetDamper(float damping) {
    if (NonNegative(damping, "damper")) damper_ = damping;
}
void SpringJoint::SetMinDistance(float distance) {
    if (NonNegative(distance, "minimum distance")) minDistance_ = distance;
}
void SpringJoint::SetMaxDistance(float distance) {
    if (NonNegative(distance, "maximum distance")) maxDistance_ = distance;
}
void SpringJoint::SetTolerance(float tolerance) {
    if (NonNegative(tolerance, "tolerance")) tolerance_ = tolerance;
}
void SpringJoint::SetBreakDistance(float distance) {
    // Infinity passes here, unlike in NonNegative, because it means a joint that no distance
    // breaks.
    if (distance >= 0 && !std::isnan(distance)) {
        breakDistance_ = distance;
        return;
    }
    Log::Error("SpringJoint break distance must be zero or more; ignored");
}

void SpringJoint::Act(Physics3DWorld& world, float step, Body& own, Body* connected) {
    btRigidBody& a = world.RigidBodyOf(own);
    btRigidBody* b = connected ? &world.RigidBodyOf(*connected) : nullptr;
    float inverseA = a.getInvMass();
    float inverseB = b ? b->getInvMass() : 0.0f;
    // With no inverse mass on either side nothing can move, and the division for mass below would
    // be by zero.
    if (inverseA + inverseB <= 0 || Broken()) return;
    if (!a.isActive() && !(b && b->isActive())) return;  // both asleep: nothing moves them apart

    btVector3 pa = bullet::ToBt(WorldAnchor(own));
    btVector3 pb = bullet::ToBt(WorldConnectedAnchor(connected));
    btVector3 d = pb - pa;
    float length = d.length();
    if (length > breakDistance_) {
        Break(world, own, connected);
        return;
    }
    float low = std::max(0.0f, minDistance_ - tolerance_);
    // A maximum below the minimum is raised to it, so high stays at or above low: minimum 2,
    // maximum 0 and tolerance 0.025 give 1.975 to 2.025.
    float high = std::max(maxDistance_, minDistance_) + tolerance_;
    float excess = length > high ? length - high : length < low ? length - low : 0.0f;
    if (excess == 0) return;
    // Anchors at the same point have no direction between them, so up is used.
    btVector3 direction = length > 1e-6f ? d / length : btVector3(0, 1, 0);

    btVector3 ra = pa - a.getCenterOfMassPosition();
    btVector3 rb = b ? pb - b->getCenterOfMassPosition() : btVector3(0, 0, 0);
    btVector3 va = a.getVelocityInLocalPoint(ra);
    btVector3 vb = b ? b->getVelocityInLocalPoint(rb) : btVector3(0, 0, 0);
    // Positive while the anchors move apart, so damping then adds to the pull.
    float closing = (vb - va).dot(direction);

    // Two bodies of mass 2 give 1 here; with a step of 0.02 stiffness is capped at 0.25 / 0.0004 =
    // 625 and damping at 0.5 / 0.02 = 25.
    float mass = 1.0f / (inverseA + inverseB);
    float stiffness = std::min(spring_, kStableStiffness * mass / (step * step));
    float damping = std::min(damper_, kStableDamping * mass / step);
    btVector3 force = direction * (stiffness * excess + damping * closing);  // pulls a toward b
    if (inverseA > 0) {
        a.applyForce(force, ra);
        // One of the two may be asleep, and a sleeping body does not respond to a force.
        a.activate(true);
    }
    if (b && inverseB > 0) {
        b->applyForce(-force, rb);
        b->activate(true);
    }
}

}  // namespace engine
