/*
 * Keeps a Box2D body and the object's transform in agreement. Enabling, disabling and changes of
 * type or simulation only store the wanted state and send the world a request; Reconcile applies
 * it through Enter, Leave or a change in place. Around a step, SyncFromTransform takes in
 * transform writes made elsewhere, PrepareStep applies held pushes and pending moves, and
 * FinishStep or ShowInterpolated writes the pose back. Show stamps its own writes so that they are
 * not taken for outside moves. Settings live in fields, from which Enter can build a new body.
 */
#include "engine/physics2d/body2d.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics2d/box2d_glue.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d_world.h"

namespace engine {
namespace {

// Transform writes smaller than this are float noise from reading a pose back, not moves.
constexpr float kPoseTolerance = 1e-5f;

b2BodyType ToBox2DType(BodyType2D type) {
    switch (type) {
        case BodyType2D::Kinematic:
            return b2_kinematicBody;
        case BodyType2D::Static:
            return b2_staticBody;
        default:
            return b2_dynamicBody;
    }
}

}  // namespace

Body2D::~Body2D() {
    // Leave needs the world to disarm joints and destroy the Box2D body, so it runs before Unbind.
    // After ForgetWorld there is nothing left to undo.
    if (!world_) return;
    if (body_) Leave();
    world_->Unbind(*this);
}

void Body2D::OnEnable() {
    // Bind has to set world_, which is used just below. The binding outlasts a disable, so it is
    // made only when there is none.
    if (!world_) Physics2DWorld::Get().Bind(*this);
    wanted_ = true;
    world_->Request(*this);
}

void Body2D::OnDisable() {
    wanted_ = false;
    if (world_) world_->Request(*this);
}

// Destroys nothing: the Box2D body is merely forgotten. With world_ null the destructor skips
// Leave and Unbind, and the next OnEnable binds again.
void Body2D::ForgetWorld() {
    world_ = nullptr;
    body_ = nullptr;
    colliders_.clear();
}

// ---- entering and leaving the world -----------------------------------------------

void Body2D::Reconcile() {
    if (!world_) return;
    if (!wanted_) {
        if (body_) Leave();
        return;
    }
    // Enter reads the current type and simulated fields itself, so the comparisons below concern
    // only a body that is already in.
    if (!body_) {
        Enter();
        return;
    }
    if (body_->GetType() != ToBox2DType(type_)) {
        body_->SetType(ToBox2DType(type_));
        // Box2D's SetType recomputes the mass from the fixture densities, so an explicit mass must
        // be put back.
        ApplyMass();
    }
    if (body_->IsEnabled() != simulated_) {
        body_->SetEnabled(simulated_);
        if (!simulated_) {
            // The loop runs over a copy, so it stays valid even if colliders_ changes meanwhile.
            std::vector<Collider2D*> attached = colliders_;
            for (Collider2D* c : attached) world_->QueueRemovalExits(*c, this);
        }
    }
}

void Body2D::Enter() {
    Rigid2D pose;
    ReadWorldRigid(transform(), pose);
    b2BodyDef def;
    def.type = ToBox2DType(type_);
    def.position = ToB2(pose.position);
    def.angle = pose.angle;
    def.linearVelocity = ToB2(outsideVelocity_);
    def.angularVelocity = outsideAngularVelocity_;
    def.linearDamping = linearDrag_;
    def.angularDamping = angularDrag_;
    def.gravityScale = gravityScale_;
    def.fixedRotation = freezeRotation_;
    def.bullet = continuous_;
    def.enabled = simulated_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = world_->Box2D().CreateBody(&def);
    outsideVelocity_ = glm::vec2(0.0f);
    outsideAngularVelocity_ = 0;

    // Body and transform agree at this moment. Recording the stamp and the pose keeps the next
    // SyncFromTransform from reading the entry as a move.
    stamp_ = StampOf(object(), nullptr);
    shownPosition_ = stepStartPosition_ = pose.position;
    shownAngle_ = stepStartAngle_ = pose.angle;
    stepStartVelocity_ = glm::vec2(0.0f);
    scale_ = RelativeTo(pose, WorldAffine(transform()));
    // The pose already carries the position, so only the linear part is kept for ScaledLocal and
    // for the comparison in SyncFromTransform.
    scale_.offset = glm::vec2(0.0f);
    movePending_ = rotatePending_ = moving_ = false;

    world_->AdoptColliders(*this);
    // Comes after the colliders are adopted, because the inertia is derived from their fixtures.
    ApplyMass();
}

Body2D::HeldPushes& Body2D::HeldFor(ForceMode2D mode) {
    return mode == ForceMode2D::Impulse ? heldImpulses_ : heldForces_;
}

void Body2D::ApplyHeldPushes() {
    if (heldForces_.atCentre == glm::vec2(0.0f) && heldForces_.atPoints == glm::vec2(0.0f) &&
        heldForces_.moment == 0 && heldImpulses_.atCentre == glm::vec2(0.0f) &&
        heldImpulses_.atPoints == glm::vec2(0.0f) && heldImpulses_.moment == 0)
        return;
    // Held moments are about the object's origin, but the pushes below act at the centre of mass,
    // so the moment is shifted. With the origin at (0, 0), the centre at (1, 0) and a push (0, 2)
    // at (3, 0), the held moment is 6, fromCentre is (-1, 0), the cross product adds -2 and the
    // torque is 4, which is the arm of 2 times 2.
    b2Vec2 fromCentre = body_->GetPosition() - body_->GetWorldCenter();
    auto take = [&](HeldPushes& held, auto&& push) {
        glm::vec2 linear = held.atCentre + held.atPoints;
        float angular = held.moment + b2Cross(fromCentre, ToB2(held.atPoints));
        held = HeldPushes{};
        // A sum of zero is not passed on, as the push would wake the body for nothing.
        if (linear != glm::vec2(0.0f) || angular != 0) push(ToB2(linear), angular);
    };
    take(heldImpulses_, [&](const b2Vec2& linear, float angular) {
        body_->ApplyLinearImpulseToCenter(linear, true);
        body_->ApplyAngularImpulse(angular, true);
    });
    // Box2D clears forces after each step: these act during the first one only.
    take(heldForces_, [&](const b2Vec2& linear, float angular) {
        body_->ApplyForceToCenter(linear, true);
        body_->ApplyTorque(angular, true);
    });
}

void Body2D::Leave() {
    // DestroyBody also destroys the joints attached to the body, so they are disarmed first, while
    // body_ is still set. Then body_ is cleared and the list swapped out, so neither refers to the
    // old body while the colliders move on.
    world_->DisarmJointsOf(*this);
    b2Body* old = body_;
    body_ = nullptr;
    outsideVelocity_ = glm::vec2(0.0f);
    outsideAngularVelocity_ = 0;
    std::vector<Collider2D*> attached;
    attached.swap(colliders_);
    for (Collider2D* c : attached) {
        // The fixtures go with the Box2D body; colliders that stay in the world move on.
        c->DropFixtures();
        c->body_ = nullptr;
        // Disabling just this component lets its active colliders move on; deactivating the whole
        // object leaves them detached.
        bool stays = c->wanted_ && c->object().ActiveInHierarchy() && !c->object().IsDestroyRequested();
        if (stays) c->Reattach(world_->ResolveBody(*c));
    }
    world_->Box2D().DestroyBody(old);
}

void Body2D::AttachCollider(Collider2D* collider) {
    colliders_.push_back(collider);
}

void Body2D::DetachCollider(Collider2D* collider) {
    std::erase(colliders_, collider);
}

void Body2D::ApplyMass() {
    if (!body_ || type_ != BodyType2D::Dynamic) return;
    // Back to the density mass first, so that the ratio is measured from the shapes and repeated
    // calls do not build on an earlier explicit mass.
    body_->ResetMassData();
    if (autoMass_) return;
    b2MassData data;
    body_->GetMassData(&data);
    float arm = b2Dot(data.center, data.center);
    float centralInertia = data.I - data.mass * arm;
    // Falls back to 1 when the shapes give no mass to divide by.
    float ratio = data.mass > 0 ? mass_ / data.mass : 1.0f;
    data.I = centralInertia > 0 ? centralInertia * ratio + mass_ * arm : 0.0f;
    data.mass = mass_;
    body_->SetMassData(&data);
}

// ---- settings ---------------------------------------------------------------------

void Body2D::SetType(BodyType2D type) {
    type_ = type;
    // Box2D does not allow a type change during a step, so the change itself is left to Reconcile.
    if (world_) world_->Request(*this);
}

void Body2D::SetSimulated(bool simulated) {
    simulated_ = simulated;
    if (world_) world_->Request(*this);
}

float Body2D::Mass() const {
    // Out of the world, or for a type other than Dynamic, this is the stored mass_, even with auto
    // mass on.
    return body_ && type_ == BodyType2D::Dynamic ? body_->GetMass() : mass_;
}

void Body2D::SetMass(float mass) {
    // The negated comparison refuses NaN along with zero and negatives. A refused value leaves the
    // old mass and the auto mass setting untouched.
    if (!(mass > 0) || !IsFinite(mass)) {
        Log::Error("Body2D on " + object().Path() + ": mass must be positive, got " + std::to_string(mass));
        return;
    }
    mass_ = mass;
    autoMass_ = false;
    ApplyMass();
}

void Body2D::SetUseAutoMass(bool autoMass) {
    autoMass_ = autoMass;
    ApplyMass();
}

void Body2D::SetGravityScale(float scale) {
    if (!IsFinite(scale)) {
        Log::Error("Body2D on " + object().Path() + ": gravity scale must be finite");
        return;
    }
    gravityScale_ = scale;
    if (body_) body_->SetGravityScale(scale);
}

void Body2D::SetLinearDrag(float drag) {
    if (!(drag >= 0) || !IsFinite(drag)) {
        Log::Error("Body2D on " + object().Path() + ": drag must be zero or more");
        return;
    }
    linearDrag_ = drag;
    if (body_) body_->SetLinearDamping(drag);
}

void Body2D::SetAngularDrag(float drag) {
    if (!(drag >= 0) || !IsFinite(drag)) {
        Log::Error("Body2D on " + object().Path() + ": angular drag must be zero or more");
        return;
    }
    angularDrag_ = drag;
    if (body_) body_->SetAngularDamping(drag);
}

void Body2D::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (!body_) return;
    body_->SetFixedRotation(freeze);
    ApplyMass();  // Box2D recomputes the mass from densities here
}

void Body2D::SetContinuousCollision(bool continuous) {
    continuous_ = continuous;
    if (body_) body_->SetBullet(continuous);
}

void Body2D::SetInterpolation(Interpolation2D interpolation) {
    interpolation_ = interpolation;
    // The transform may be showing a blended pose, so it is brought to the stepped one at once.
    if (body_ && interpolation == Interpolation2D::None) Show(ToGlm(body_->GetPosition()), body_->GetAngle());
}

// ---- motion -----------------------------------------------------------------------

glm::vec2 Body2D::Velocity() const {
    return body_ ? ToGlm(body_->GetLinearVelocity()) : outsideVelocity_;
}

void Body2D::SetVelocity(const glm::vec2& velocity) {
    if (!IsFinite(velocity)) {
        Log::Error("Body2D on " + object().Path() + ": velocity must be finite");
        return;
    }
    if (body_)
        body_->SetLinearVelocity(ToB2(velocity));
    else
        outsideVelocity_ = velocity;
}

float Body2D::AngularVelocity() const {
    // Box2D and outsideAngularVelocity_ both hold radians; degrees are converted only at the
    // public methods.
    return (body_ ? body_->GetAngularVelocity() : outsideAngularVelocity_) * kRad2Deg;
}

void Body2D::SetAngularVelocity(float degreesPerSecond) {
    if (!IsFinite(degreesPerSecond)) {
        Log::Error("Body2D on " + object().Path() + ": angular velocity must be finite");
        return;
    }
    if (body_)
        body_->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
    else
        outsideAngularVelocity_ = degreesPerSecond * kDeg2Rad;
}

void Body2D::AddForce(const glm::vec2& force, ForceMode2D mode) {
    if (!IsFinite(force)) {
        Log::Error("Body2D on " + object().Path() + ": force must be finite");
        return;
    }
    if (!body_) {
        HeldFor(mode).atCentre += force;
        return;
    }
    if (mode == ForceMode2D::Force)
        body_->ApplyForceToCenter(ToB2(force), true);
    else
        body_->ApplyLinearImpulseToCenter(ToB2(force), true);
}

void Body2D::AddForceAtPosition(const glm::vec2& force, const glm::vec2& worldPoint, ForceMode2D mode) {
    if (!IsFinite(force) || !IsFinite(worldPoint)) {
        Log::Error("Body2D on " + object().Path() + ": force and point must be finite");
        return;
    }
    if (!body_) {
        HeldPushes& held = HeldFor(mode);
        // The moment is taken about the object's origin because there is no Box2D body to give a
        // centre of mass yet. ApplyHeldPushes shifts it later.
        glm::vec2 arm = worldPoint - glm::vec2(transform().Position());
        held.atPoints += force;
        held.moment += arm.x * force.y - arm.y * force.x;
        return;
    }
    if (mode == ForceMode2D::Force)
        body_->ApplyForce(ToB2(force), ToB2(worldPoint), true);
    else
        body_->ApplyLinearImpulse(ToB2(force), ToB2(worldPoint), true);
}

void Body2D::AddTorque(float torque, ForceMode2D mode) {
    if (!IsFinite(torque)) {
        Log::Error("Body2D on " + object().Path() + ": torque must be finite");
        return;
    }
    if (!body_) {
        HeldFor(mode).moment += torque;
        return;
    }
    if (mode == ForceMode2D::Force)
        body_->ApplyTorque(torque, true);
    else
        body_->ApplyAngularImpulse(torque, true);
}

glm::vec2 Body2D::Position() const {
    return body_ ? ToGlm(body_->GetPosition()) : glm::vec2(transform().Position());
}

float Body2D::Rotation() const {
    // In the world the angle keeps counting past a full turn, so a body turned one and a quarter
    // times can read 450.
    return body_ ? body_->GetAngle() * kRad2Deg : transform().EulerAngles().z;
}

void Body2D::SetPosition(const glm::vec2& position) {
    if (!IsFinite(position)) {
        Log::Error("Body2D on " + object().Path() + ": position must be finite");
        return;
    }
    if (!body_) {
        transform().SetPosition({position.x, position.y, transform().Position().z});
        return;
    }
    Teleport({position, body_->GetAngle()});
    // Teleport moves only the Box2D body. Show then writes the transform and stamps it, so
    // SyncFromTransform does not teleport a second time.
    Show(position, body_->GetAngle());
}

void Body2D::SetRotation(float degrees) {
    if (!IsFinite(degrees)) {
        Log::Error("Body2D on " + object().Path() + ": rotation must be finite");
        return;
    }
    if (!body_) {
        glm::vec3 euler = transform().EulerAngles();
        transform().SetEulerAngles({euler.x, euler.y, degrees});
        return;
    }
    Teleport({ToGlm(body_->GetPosition()), degrees * kDeg2Rad});
    Show(ToGlm(body_->GetPosition()), degrees * kDeg2Rad);
}

void Body2D::MovePosition(const glm::vec2& position) {
    if (!IsFinite(position)) {
        Log::Error("Body2D on " + object().Path() + ": move target must be finite");
        return;
    }
    // PrepareStep consumes the target; another call before that replaces it. Rotation has its own
    // flag, so either can be pending alone.
    movePending_ = true;
    moveTarget_ = position;
}

void Body2D::MoveRotation(float degrees) {
    if (!IsFinite(degrees)) {
        Log::Error("Body2D on " + object().Path() + ": move rotation must be finite");
        return;
    }
    rotatePending_ = true;
    rotateTarget_ = degrees * kDeg2Rad;
}

bool Body2D::IsSleeping() const {
    return body_ && !body_->IsAwake();
}

// ---- the step ---------------------------------------------------------------------

void Body2D::Teleport(const Rigid2D& pose) {
    body_->SetTransform(ToB2(pose.position), pose.angle);
    // SetTransform does not wake a sleeping body, which could otherwise hang in mid-air at its new
    // place.
    body_->SetAwake(true);
    stepStartPosition_ = pose.position;  // no sweep or interpolation across a teleport
    stepStartAngle_ = pose.angle;
    world_->BodyTeleported(*this);
}

void Body2D::Show(const glm::vec2& position, float angle) {
    // The angle goes in as the change since the last shown one, so shownAngle_ may be updated only
    // afterwards. Going from 0.5 to 0.7 passes 0.2.
    WriteWorldPose(transform(), position, angle - shownAngle_);
    shownPosition_ = position;
    shownAngle_ = angle;
    // Taken after the write, or the next SyncFromTransform would see this write as an outside
    // move.
    stamp_ = StampOf(object(), nullptr);
}

void Body2D::SyncFromTransform() {
    ChainStamp stamp = StampOf(object(), nullptr);
    if (stamp == stamp_) return;
    // Stored before the pose is read, so a pose that cannot be read is not tried again until the
    // chain changes.
    stamp_ = stamp;
    Rigid2D pose;
    if (!ReadWorldRigid(transform(), pose)) return;
    Affine2D scale = RelativeTo(pose, WorldAffine(transform()));
    scale.offset = glm::vec2(0.0f);
    // A change of scale alone refreshes the colliders and then ends at the pose test below,
    // without a teleport.
    if (!scale.ApproxEquals(scale_, kPoseTolerance)) {
        scale_ = scale;
        std::vector<Collider2D*> attached = colliders_;
        for (Collider2D* c : attached) c->RefreshFrame();
    }
    // The difference is the short way round: shown at 6.2 radians with the transform at 0.1, the
    // turn is about 0.18 and the angle goes on to 6.38. A move within the tolerance leaves
    // shownPosition_ as it was, so tiny writes in a row add up until they count.
    float turn = AngleDifference(pose.angle, shownAngle_);
    if (glm::distance(pose.position, shownPosition_) <= kPoseTolerance && std::abs(turn) <= kPoseTolerance)
        return;
    // The transform shows the angle modulo a turn; the body keeps counting from where it was.
    shownPosition_ = pose.position;
    shownAngle_ += turn;
    Teleport({shownPosition_, shownAngle_});
}

void Body2D::PrepareStep(float dt) {
    // Held for the first step, when the colliders that entered with the body give it its inertia.
    ApplyHeldPushes();
    if (movePending_ || rotatePending_) {
        glm::vec2 position = ToGlm(body_->GetPosition());
        float angle = body_->GetAngle();
        glm::vec2 targetPosition = movePending_ ? moveTarget_ : position;
        // Also the short way: at 6 radians with a target of 0.5, the body turns by about 0.78 to
        // 6.78 and not back by 5.5.
        float targetAngle = rotatePending_ ? angle + AngleDifference(rotateTarget_, angle) : angle;
        if (type_ == BodyType2D::Kinematic) {
            // Arrive at the end of this step, pushing what is in the way.
            velocityBeforeMove_ = ToGlm(body_->GetLinearVelocity());
            angularVelocityBeforeMove_ = body_->GetAngularVelocity();
            // Covers the distance in one step, so dt must be above zero: 0.1 units with a dt of
            // 0.02 needs a velocity of 5.
            body_->SetLinearVelocity(ToB2((targetPosition - position) / dt));
            body_->SetAngularVelocity((targetAngle - angle) / dt);
            moving_ = true;
        } else {
            Teleport({targetPosition, targetAngle});
            Show(targetPosition, targetAngle);
        }
        movePending_ = rotatePending_ = false;
    }
    // Read after any move, so a teleported body starts the step at its target and a travelling one
    // counts its travel velocity.
    stepStartPosition_ = ToGlm(body_->GetPosition());
    stepStartAngle_ = body_->GetAngle();
    stepStartVelocity_ = ToGlm(body_->GetLinearVelocity());
}

void Body2D::FinishStep() {
    if (moving_) {
        // The travel velocity was only borrowed for this step; left in place, it would carry the
        // body past its target.
        body_->SetLinearVelocity(ToB2(velocityBeforeMove_));
        body_->SetAngularVelocity(angularVelocityBeforeMove_);
        moving_ = false;
    }
    // With interpolation on, ShowInterpolated writes the transform instead.
    if (type_ == BodyType2D::Static || interpolation_ == Interpolation2D::Interpolate) return;
    glm::vec2 position = ToGlm(body_->GetPosition());
    float angle = body_->GetAngle();
    // An unchanged pose is not written, so a resting body leaves its transform alone.
    if (position != shownPosition_ || angle != shownAngle_) Show(position, angle);
}

void Body2D::ShowInterpolated(float alpha) {
    if (type_ == BodyType2D::Static) return;
    if (StampOf(object(), nullptr) != stamp_) return;  // written since: the next step teleports
    // An alpha of 0 gives the start of the step and 1 the stepped pose: from x 2 to 4, an alpha of
    // 0.25 shows 2.5.
    glm::vec2 position = glm::mix(stepStartPosition_, ToGlm(body_->GetPosition()), alpha);
    // Needs no wrapping, since both angles come from the body's continuous count: halfway from 6.2
    // to 6.4 is 6.3.
    float angle = stepStartAngle_ + (body_->GetAngle() - stepStartAngle_) * alpha;
    if (position != shownPosition_ || angle != shownAngle_) Show(position, angle);
}

}  // namespace engine
