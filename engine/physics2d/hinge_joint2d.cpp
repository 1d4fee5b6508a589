/*
 * Keeps a Box2D revolute joint in step with the component's settings. Enabling, disabling and the
 * setters that change bodies or anchors record what is wanted and send a request to the world;
 * Reconcile then removes the joint, builds it or leaves it alone. Limits and motor are written
 * straight to a live joint, because they need no rebuild. The joint links this object's body to
 * the connected body, or to a static pin body standing at a world point.
 */
#include "engine/physics2d/hinge_joint2d.h"

#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics2d/body2d.h"
#include "engine/physics2d/box2d_glue.h"
#include "engine/physics2d/physics2d_world.h"

namespace engine {

HingeJoint2D::~HingeJoint2D() {
    if (!world_) return;
    // The joint goes before the pin: destroying a body in Box2D also destroys its joints, which
    // would leave joint_ dangling. Unbinding comes last because both steps reach Box2D through
    // world_.
    Disarm();
    DestroyPin();
    world_->Unbind(*this);
}

void HingeJoint2D::OnEnable() {
    if (!world_) Physics2DWorld::Get().Bind(*this);
    // Set before the request, since Reconcile reads it to choose between arming and taking down.
    wanted_ = true;
    world_->Request(*this);
}

void HingeJoint2D::OnDisable() {
    wanted_ = false;
    if (world_) world_->Request(*this);
}

// Drops the pointers without destroying anything, as a b2World frees its own bodies and joints.
// The settings stay, and a later OnEnable binds again.
void HingeJoint2D::ForgetWorld() {
    world_ = nullptr;
    joint_ = nullptr;
    pin_ = nullptr;
    armedOwn_ = armedConnected_ = nullptr;
}

// ---- settings ---------------------------------------------------------------------

void HingeJoint2D::SetConnectedBody(Body2D* body) {
    connected_ = body;
    // Tells "no connected body" from "connected body destroyed", which both read as null through
    // the reference. TryArm pins to the world only in the first case.
    hasConnected_ = body != nullptr;
    Rearm();
}

void HingeJoint2D::SetAnchor(const glm::vec2& anchor) {
    if (!IsFinite(anchor)) {
        Log::Error("HingeJoint2D on " + object().Path() + ": anchor must be finite");
        return;
    }
    anchor_ = anchor;
    Rearm();
}

void HingeJoint2D::SetConnectedAnchor(const glm::vec2& anchor) {
    if (!IsFinite(anchor)) {
        Log::Error("HingeJoint2D on " + object().Path() + ": connected anchor must be finite");
        return;
    }
    connectedAnchor_ = anchor;
    // With auto configuration left on, the next arming would overwrite the anchor just given.
    autoConfigure_ = false;
    Rearm();
}

void HingeJoint2D::SetAutoConfigureConnectedAnchor(bool autoConfigure) {
    autoConfigure_ = autoConfigure;
    Rearm();
}

void HingeJoint2D::SetCollideConnected(bool collide) {
    collideConnected_ = collide;
    Rearm();
}

void HingeJoint2D::SetUseLimits(bool use) {
    useLimits_ = use;
    ApplyLimitsAndMotor();
}

void HingeJoint2D::SetLimits(const JointLimits2D& limits) {
    if (!std::isfinite(limits.min) || !std::isfinite(limits.max)) {
        Log::Error("HingeJoint2D on " + object().Path() + ": limits must be finite");
        return;
    }
    limits_ = limits;
    // Box2D asserts that the lower limit is not above the upper. A min of 30 and max of -10 become
    // -10 to 30.
    if (limits_.min > limits_.max) {
        Log::Warning("HingeJoint2D on " + object().Path() + ": limit min is above max; swapped");
        std::swap(limits_.min, limits_.max);
    }
    ApplyLimitsAndMotor();
}

void HingeJoint2D::SetUseMotor(bool use) {
    useMotor_ = use;
    ApplyLimitsAndMotor();
}

void HingeJoint2D::SetMotor(const JointMotor2D& motor) {
    // Written as a negated comparison so that a NaN torque is refused too.
    if (!std::isfinite(motor.speed) || !(motor.maxTorque >= 0) || !std::isfinite(motor.maxTorque)) {
        Log::Error("HingeJoint2D on " + object().Path() +
                   ": motor speed must be finite and torque zero or more");
        return;
    }
    motor_ = motor;
    ApplyLimitsAndMotor();
}

void HingeJoint2D::ApplyLimitsAndMotor() {
    // Without a joint the setters just store their values; TryArm calls this after creating one,
    // so they take effect then.
    if (!joint_) return;
    joint_->EnableLimit(useLimits_);
    joint_->SetLimits(limits_.min * kDeg2Rad, limits_.max * kDeg2Rad);
    joint_->EnableMotor(useMotor_);
    joint_->SetMotorSpeed(motor_.speed * kDeg2Rad);
    joint_->SetMaxMotorTorque(motor_.maxTorque);
}

// ---- readings ---------------------------------------------------------------------

float HingeJoint2D::JointAngle() const {
    return joint_ ? joint_->GetJointAngle() * kRad2Deg : 0.0f;
}

float HingeJoint2D::JointSpeed() const {
    return joint_ ? joint_->GetJointSpeed() * kRad2Deg : 0.0f;
}

glm::vec2 HingeJoint2D::AnchorWorldPosition() const {
    return joint_ ? ToGlm(joint_->GetAnchorB()) : glm::vec2(transform().TransformPoint({anchor_, 0}));
}

glm::vec2 HingeJoint2D::ConnectedAnchorWorldPosition() const {
    if (joint_) return ToGlm(joint_->GetAnchorA());
    if (Body2D* other = connected_.get())
        return glm::vec2(other->transform().TransformPoint({connectedAnchor_, 0}));
    return connectedAnchor_;
}

// ---- arming -----------------------------------------------------------------------

void HingeJoint2D::Rearm() {
    rearm_ = true;
    if (world_) world_->Request(*this);
}

void HingeJoint2D::Reconcile() {
    if (!world_) return;
    if (!wanted_) {
        Disarm();
        DestroyPin();
        return;
    }
    // The pin survives a re-arm, so TryArm can move it instead of creating another.
    if (rearm_) {
        rearm_ = false;
        Disarm();
    }
    if (!joint_) TryArm();
}

void HingeJoint2D::TryArm() {
    Body2D* own = object().GetComponent<Body2D>();
    if (!own) {
        // Reconcile may come here repeatedly, so the flag keeps the log to one line. The warning
        // about its own body shares it.
        if (!warnedNoBody_)
            Log::Warning("HingeJoint2D on " + object().Path() + " needs a Body2D on the same object");
        warnedNoBody_ = true;
        return;
    }
    Body2D* other = connected_.get();
    // Returns with joint_ still null, so a later Reconcile tries again.
    if (!own->body_ || (hasConnected_ && (!other || !other->body_))) return;  // waits for both bodies
    // Box2D asserts that a joint's two bodies differ.
    if (other == own) {
        if (!warnedNoBody_)
            Log::Warning("HingeJoint2D on " + object().Path() + " is connected to its own body");
        warnedNoBody_ = true;
        return;
    }
    b2Body* b = own->body_;
    b2Vec2 localB = ToB2(own->ScaledLocal(anchor_));
    b2Vec2 worldAnchor = b->GetWorldPoint(localB);
    b2Body* a;
    b2Vec2 localA(0, 0);
    if (other) {
        a = other->body_;
        if (autoConfigure_) {
            localA = a->GetLocalPoint(worldAnchor);
            // Undoes the connected body's scale to store the anchor in local units: at scale 2, a
            // localA of (3,0) is stored as (1.5,0). A scale that is nearly singular cannot be
            // inverted, so the old value stays.
            glm::mat2 scale = other->scale_.linear;
            if (std::abs(glm::determinant(scale)) > 1e-12f)
                connectedAnchor_ = glm::inverse(scale) * ToGlm(localA);
        } else {
            localA = ToB2(other->ScaledLocal(connectedAnchor_));
        }
    } else {
        // The pin stands exactly on the point, so localA stays at zero.
        b2Vec2 at = autoConfigure_ ? worldAnchor : ToB2(connectedAnchor_);
        connectedAnchor_ = ToGlm(at);
        if (!pin_) {
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = at;
            pin_ = world_->Box2D().CreateBody(&def);
        } else {
            pin_->SetTransform(at, 0);
        }
        a = pin_;
    }
    b2RevoluteJointDef def;
    def.bodyA = a;
    def.bodyB = b;
    def.localAnchorA = localA;
    def.localAnchorB = localB;
    // Makes the current pose angle zero. With b at 30 degrees and a at 10 the reference is 20, so
    // b turned to 75 reads 45. Each re-arm therefore moves the zero that limits are measured from.
    def.referenceAngle = b->GetAngle() - a->GetAngle();
    def.collideConnected = collideConnected_;
    joint_ = static_cast<b2RevoluteJoint*>(world_->Box2D().CreateJoint(&def));
    // Uses compares against these and not connected_, which may already name another body while
    // the old joint still exists.
    armedOwn_ = own;
    armedConnected_ = other;
    ApplyLimitsAndMotor();
}

void HingeJoint2D::Disarm() {
    if (joint_) world_->Box2D().DestroyJoint(joint_);
    joint_ = nullptr;
    armedOwn_ = armedConnected_ = nullptr;
}

void HingeJoint2D::DestroyPin() {
    if (pin_) world_->Box2D().DestroyBody(pin_);
    pin_ = nullptr;
}

bool HingeJoint2D::Uses(const Body2D& body) const {
    return joint_ && (armedOwn_ == &body || armedConnected_ == &body);
}

void HingeJoint2D::FollowTeleport() {
    // A pin can outlive its use after a switch to a connected body, hence the check that the joint
    // really hangs on it.
    if (!joint_ || !pin_ || joint_->GetBodyA() != pin_ || !autoConfigure_) return;
    b2Vec2 at = joint_->GetBodyB()->GetWorldPoint(joint_->GetLocalAnchorB());
    // Without this the joint would pull the body back towards the old point.
    pin_->SetTransform(at, 0);
    connectedAnchor_ = ToGlm(at);
}

}  // namespace engine
