/*
 * Wraps one Bullet rigid body and its compound shape, keeping the settings here and pushing them
 * to Bullet as they change. Setters refuse values that are not finite before storing anything.
 * Changes of mode go through Physics3DWorld, so kinematic_ is the request while kinematicApplied_
 * is what the Bullet body is now; velocity, force, gravity and mass code tests the latter. Pushes
 * given while out of the world pile up in the held fields until ApplyHeldPushes spends them. Poses
 * are set through the transform, and Teleported then copies the result into Bullet.
 */
#include "engine/physics3d/body.h"

#include <cmath>
#include <utility>

#include <btBulletDynamicsCommon.h>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics3d/bullet_convert.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics.h"
#include "engine/physics3d/physics3d_world.h"
#include "engine/physics3d/world_pose.h"

namespace engine {

using bullet::ToBt;
using bullet::ToGlm;

namespace {

bool CheckFinite(bool ok, const char* what) {
    if (!ok) Log::Error(std::string("Body ") + what + " must be finite; ignored");
    return ok;
}

// A body without colliders still needs an inertia to turn with.
constexpr float kEmptyInertiaPerMass = 0.1f;

}  // namespace

// The compound starts empty and is handed to Bullet as a raw pointer, so it has to exist before
// the rigid body and outlive it. Declaring compound_ ahead of rigidBody_ in the class gives both
// orders.
Body::Body() : compound_(std::make_unique<btCompoundShape>()) {
    btRigidBody::btRigidBodyConstructionInfo info(mass_, nullptr, compound_.get(),
                                                  btVector3(1, 1, 1) * (mass_ * kEmptyInertiaPerMass));
    rigidBody_ = std::make_unique<btRigidBody>(info);
    // Contact code gets from a Bullet object back to engine data through this pointer, which
    // refers to a member, so the Body must stay at one address.
    rigidBody_->setUserPointer(&info_);
    info_.body = this;
}

// The world is looked up again instead of going through world_, so a body that outlives the world
// skips the detach.
Body::~Body() {
    // Normally already out through OnDisable.
    if (inWorld_)
        if (Physics3DWorld* world = Physics3DWorld::Find()) world->Detach(*this);
}

void Body::OnEnable() {
    world_ = &Physics3DWorld::Current();
    world_->Attach(*this);
}

void Body::OnDisable() {
    if (world_) world_->Detach(*this);
}

void Body::SetMass(float kilograms) {
    // Written as a negated comparison so that NaN, for which every comparison is false, is refused
    // along with zero and negative mass.
    if (!(kilograms > 0) || !std::isfinite(kilograms)) {
        Log::Error("Body mass must be positive; keeping " + std::to_string(mass_));
        return;
    }
    mass_ = kilograms;
    UpdateMassProperties();
}

// Only records the wish; in the world, Physics3DWorld is told and kinematicApplied_ stays the
// guide to Bullet's actual state. Repeating the current value does nothing.
void Body::SetKinematic(bool kinematic) {
    if (kinematic_ == kinematic) return;
    kinematic_ = kinematic;
    if (inWorld_ && world_) world_->KinematicChanged(*this);
}

void Body::SetUseGravity(bool useGravity) {
    useGravity_ = useGravity;
    // Without a world there is nothing to apply yet; the flag alone is kept.
    if (world_) ApplyGravity(Physics::Gravity());
}

void Body::SetDrag(float drag) {
    if (!(drag >= 0) || !std::isfinite(drag)) {
        Log::Error("Body drag must be zero or more; ignored");
        return;
    }
    drag_ = drag;
    dampingStep_ = 0;  // recomputed for the next step's length
}

void Body::SetAngularDrag(float drag) {
    if (!(drag >= 0) || !std::isfinite(drag)) {
        Log::Error("Body angular drag must be zero or more; ignored");
        return;
    }
    angularDrag_ = drag;
    dampingStep_ = 0;
}

glm::vec3 Body::Velocity() const {
    if (kinematicApplied_ && !kinematic_) return heldVelocity_;  // released, not yet applied
    return ToGlm(rigidBody_->getLinearVelocity());
}

void Body::SetVelocity(const glm::vec3& velocity) {
    if (!CheckFinite(IsFinite(velocity), "velocity")) return;
    // While the Bullet body is still kinematic its velocity is not ours to write, so the value
    // waits in heldVelocity_, and Velocity reports it as soon as kinematic_ is false.
    if (kinematicApplied_) {
        heldVelocity_ = velocity;
        return;
    }
    rigidBody_->setLinearVelocity(ToBt(velocity));
    if (inWorld_) rigidBody_->activate(true);
}

glm::vec3 Body::AngularVelocity() const {
    return glm::degrees(ToGlm(rigidBody_->getAngularVelocity()));
}

void Body::SetAngularVelocity(const glm::vec3& degreesPerSecond) {
    // Unlike linear velocity, an angular velocity given while the Bullet body is kinematic is
    // dropped, not held.
    if (!CheckFinite(IsFinite(degreesPerSecond), "angular velocity") || kinematicApplied_) return;
    rigidBody_->setAngularVelocity(ToBt(glm::radians(degreesPerSecond)));
    if (inWorld_) rigidBody_->activate(true);
}

// Freezing works by zeroing factors that Bullet multiplies into velocity changes; it does not
// clear velocity the body already has.
void Body::FreezePosition(const glm::bvec3& axes) {
    freezePosition_ = axes;
    ApplyFactors();
}

void Body::FreezeRotation(const glm::bvec3& axes) {
    freezeRotation_ = axes;
    ApplyFactors();
}

void Body::SetContinuousCollision(bool continuous) {
    continuous_ = continuous;
    UpdateContinuousCollision();
}

void Body::SetSleepThreshold(float energy) {
    if (!(energy >= 0) || !std::isfinite(energy)) {
        Log::Error("Body sleep threshold must be zero or more; ignored");
        return;
    }
    sleepThreshold_ = energy;
    ApplySleepThreshold();
}

bool Body::IsSleeping() const {
    return inWorld_ && rigidBody_->getActivationState() == ISLAND_SLEEPING;
}

void Body::WakeUp() {
    if (inWorld_) rigidBody_->activate(true);
}

glm::vec3 Body::Position() const {
    return ToGlm(rigidBody_->getWorldTransform().getOrigin());
}

glm::quat Body::Rotation() const {
    return ToGlm(rigidBody_->getWorldTransform().getRotation());
}

void Body::SetPosition(const glm::vec3& position) {
    if (!CheckFinite(IsFinite(position), "position")) return;
    // The transform is written first because Teleported reads the pose back from it.
    transform().SetPosition(position);
    Teleported();
}

void Body::SetRotation(const glm::quat& rotation) {
    if (!CheckFinite(IsFinite(rotation), "rotation")) return;
    transform().SetRotation(rotation);
    Teleported();
}

void Body::Teleported() {
    // The transform is the truth; Bullet is brought there at once, so the next step sees no write.
    WorldPose pose = PoseOf(transform());
    btTransform t = ToBt(pose.position, pose.rotation);
    rigidBody_->setWorldTransform(t);
    // Both transforms are set, otherwise Bullet would keep interpolating from the place the body
    // left.
    rigidBody_->setInterpolationWorldTransform(t);
    // Recording the pose as already synced keeps this write from being taken for a transform
    // change that still has to be carried over.
    syncedPosition_ = pose.position;
    syncedRotation_ = pose.rotation;
    // The teleport replaces any earlier move made for a query, so the next step must not start
    // from queryFromPosition_ and queryFromRotation_.
    queryMoved_ = false;
    if (inWorld_) {
        rigidBody_->activate(true);
        if (world_) world_->PosesChanged();
    }
}

void Body::AddForce(const glm::vec3& force, ForceMode mode) {
    if (!CheckFinite(IsFinite(force), "force")) return;
    if (!inWorld_) {
        // Out of the world the request flag decides: a body marked kinematic discards the push,
        // others add it to the sum for its mode.
        if (!kinematic_) (mode == ForceMode::Force ? heldForce_ : heldImpulse_) += force;
        return;
    }
    if (kinematicApplied_) return;
    if (mode == ForceMode::Force)
        rigidBody_->applyCentralForce(ToBt(force));
    else
        rigidBody_->applyCentralImpulse(ToBt(force));
    // Applying a force does not wake a Bullet body by itself, and a sleeping one would ignore it.
    rigidBody_->activate(true);
}

void Body::AddTorque(const glm::vec3& torque, ForceMode mode) {
    if (!CheckFinite(IsFinite(torque), "torque")) return;
    if (!inWorld_) {
        if (!kinematic_) (mode == ForceMode::Force ? heldTorque_ : heldTorqueImpulse_) += torque;
        return;
    }
    if (kinematicApplied_) return;
    if (mode == ForceMode::Force)
        rigidBody_->applyTorque(ToBt(torque));
    else
        rigidBody_->applyTorqueImpulse(ToBt(torque));
    rigidBody_->activate(true);
}

// Hands over everything gathered while out of the world, once. With nothing held it returns early,
// so a body is not woken for no reason.
void Body::ApplyHeldPushes() {
    if (heldForce_ == glm::vec3(0) && heldImpulse_ == glm::vec3(0) && heldTorque_ == glm::vec3(0) &&
        heldTorqueImpulse_ == glm::vec3(0))
        return;
    // The held values are cleared before the kinematic test, so a body that enters as kinematic
    // loses them instead of getting them at a later release.
    glm::vec3 force = std::exchange(heldForce_, glm::vec3(0));
    glm::vec3 impulse = std::exchange(heldImpulse_, glm::vec3(0));
    glm::vec3 torque = std::exchange(heldTorque_, glm::vec3(0));
    glm::vec3 torqueImpulse = std::exchange(heldTorqueImpulse_, glm::vec3(0));
    if (kinematicApplied_) return;
    rigidBody_->activate(true);
    // Forces are cleared after each step, so these act during the first one only.
    rigidBody_->applyCentralForce(ToBt(force));
    rigidBody_->applyTorque(ToBt(torque));
    rigidBody_->applyCentralImpulse(ToBt(impulse));
    rigidBody_->applyTorqueImpulse(ToBt(torqueImpulse));
}

// With drag 1 and step 0.5, d is 1 - 1.5^-2, about 0.556; Bullet then scales by 0.444^0.5, about
// 0.667, which is 1 / 1.5. The result depends on the step, so dampingStep_ remembers which length
// it was computed for, and the drag setters zero it.
void Body::ApplyDamping(float step) {
    // Bullet scales velocity by (1 - d)^step; this d makes that 1 / (1 + drag * step).
    auto bulletDamping = [step](float drag) { return 1.0f - std::pow(1.0f + drag * step, -1.0f / step); };
    rigidBody_->setDamping(bulletDamping(drag_), bulletDamping(angularDrag_));
    dampingStep_ = step;
}

void Body::ApplyFactors() {
    auto factor = [](const glm::bvec3& frozen) {
        return btVector3(frozen.x ? 0.0f : 1.0f, frozen.y ? 0.0f : 1.0f, frozen.z ? 0.0f : 1.0f);
    };
    rigidBody_->setLinearFactor(factor(freezePosition_));
    rigidBody_->setAngularFactor(factor(freezeRotation_));
}

// The default threshold of 0.005 gives sqrt(0.01), a speed of 0.1. The same number serves as the
// linear limit and, in radians per second, the angular one.
void Body::ApplySleepThreshold() {
    // Energy per unit mass is v^2 / 2.
    float speed = std::sqrt(2.0f * sleepThreshold_);
    rigidBody_->setSleepingThresholds(speed, speed);
}

void Body::ApplyGravity(const glm::vec3& gravity) {
    if (kinematicApplied_) return;
    // The flag matters as much as the vector: without it, setting gravity on the Bullet world
    // would overwrite the zero given to a body that opted out.
    int flags = rigidBody_->getFlags();
    if (useGravity_) {
        rigidBody_->setFlags(flags & ~BT_DISABLE_WORLD_GRAVITY);
        rigidBody_->setGravity(ToBt(gravity));
    } else {
        rigidBody_->setFlags(flags | BT_DISABLE_WORLD_GRAVITY);
        rigidBody_->setGravity(btVector3(0, 0, 0));
    }
}

// Gives Bullet the mass and a diagonal inertia chosen by the number of solid children. A kinematic
// Bullet body is left alone; mass_ still holds the value for later.
void Body::UpdateMassProperties() {
    if (kinematicApplied_) return;
    btVector3 inertia(0, 0, 0);
    if (children_.size() == 1) {
        // One child: its own inertia about its centre, moved to the body's origin (parallel axes).
        const btTransform& local = compound_->getChildTransform(0);
        btVector3 own;
        compound_->getChildShape(0)->calculateLocalInertia(mass_, own);
        btMatrix3x3 r = local.getBasis();
        // Rotates the child's diagonal inertia into the body's axes as R * I * R^T. Only the
        // diagonal is used below, since Bullet stores no off-diagonal terms.
        btMatrix3x3 tensor = r.scaled(own) * r.transpose();
        btVector3 d = local.getOrigin();
        // Each axis gains mass times the squared distance from it: mass 2 at offset (0, 3, 0) adds
        // 18 to x and z and nothing to y.
        inertia = btVector3(tensor[0][0] + mass_ * (d.y() * d.y() + d.z() * d.z()),
                            tensor[1][1] + mass_ * (d.x() * d.x() + d.z() * d.z()),
                            tensor[2][2] + mass_ * (d.x() * d.x() + d.y() * d.y()));
    } else if (children_.size() > 1) {
        // Bullet approximates a compound by the box that bounds it, which is why a single child
        // gets its own exact path above.
        compound_->calculateLocalInertia(mass_, inertia);
    } else {
        inertia = btVector3(1, 1, 1) * (mass_ * kEmptyInertiaPerMass);
    }
    rigidBody_->setMassProps(mass_, inertia);
    // Refreshes the world-space inverse inertia, which would otherwise still reflect the old mass.
    rigidBody_->updateInertiaTensor();
}

// The smallest child sets the limits, so the swept sphere fits inside whichever collider is
// thinnest. The radius is published in info_ even when continuous collision is off.
void Body::UpdateContinuousCollision() {
    float radius = 0;
    for (Collider* c : children_) {
        float r = c->InnerRadius(c->shapeScale_);
        radius = radius == 0 ? r : std::min(radius, r);
    }
    info_.innerRadius = radius;
    // A zero motion threshold is how Bullet switches sweeping off.
    if (!continuous_ || radius <= 0) {
        rigidBody_->setCcdMotionThreshold(0);
        rigidBody_->setCcdSweptSphereRadius(0);
        return;
    }
    // A radius of 0.5 starts sweeping once a step moves the body more than 0.25, using a sphere of
    // 0.45 that stays inside the shape.
    rigidBody_->setCcdMotionThreshold(radius * 0.5f);
    rigidBody_->setCcdSweptSphereRadius(radius * 0.9f);
}

}  // namespace engine
