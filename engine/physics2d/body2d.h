#pragma once
// A 2D rigid body. Colliders on its object and on descendants (down to the next body) join it.
// Angles are degrees and angular velocities degrees per second; the rotation is the transform's
// z Euler angle.

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/physics2d/transform_sync2d.h"

class b2Body;

namespace engine {

class Collider2D;
class Physics2DWorld;

enum class BodyType2D { Dynamic, Kinematic, Static };
// Force acts for the next step only; Impulse changes the velocity at once.
enum class ForceMode2D { Force, Impulse };
// Interpolate: the transform shows a pose between the last two steps while Position() reads the
// stepped one.
enum class Interpolation2D { None, Interpolate };

class Body2D : public Component {
public:
    ~Body2D() override;

    // Changes made inside contact callbacks take effect when the callbacks of that step are done.
    BodyType2D Type() const { return type_; }
    void SetType(BodyType2D type);
    // A body that is not simulated keeps its state but leaves contacts (one exit each) and queries.
    bool Simulated() const { return simulated_; }
    void SetSimulated(bool simulated);

    // An explicit mass keeps the shape of the rotational inertia that the colliders give.
    float Mass() const;
    void SetMass(float mass);  // turns auto mass off
    bool UseAutoMass() const { return autoMass_; }
    void SetUseAutoMass(bool autoMass);  // mass from the colliders' densities
    float GravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    float LinearDrag() const { return linearDrag_; }
    void SetLinearDrag(float drag);
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    bool FreezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);
    // Sweeps the body against everything, triggers included, so that fast bodies do not tunnel.
    bool ContinuousCollision() const { return continuous_; }
    void SetContinuousCollision(bool continuous);
    Interpolation2D Interpolation() const { return interpolation_; }
    void SetInterpolation(Interpolation2D interpolation);

    // A body re-entering the world (activated, enabled) starts with the velocity last written while
    // it was out, zero if none.
    glm::vec2 Velocity() const;
    void SetVelocity(const glm::vec2& velocity);
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    // Given to a body out of the world (switched off, or switched on inside a contact callback and not
    // in yet), pushes are kept for its first step in the world: an impulse then changes its velocity
    // (on top of a velocity written while out), a force acts during that step.
    void AddForce(const glm::vec2& force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(const glm::vec2& force, const glm::vec2& worldPoint,
                            ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    // The stepped pose. Writing it teleports the body (velocity kept) and moves the transform.
    glm::vec2 Position() const;
    void SetPosition(const glm::vec2& position);
    float Rotation() const;
    void SetRotation(float degrees);
    // Kinematic bodies travel there during the next step, pushing what is in the way; other bodies
    // are teleported there at the next step.
    void MovePosition(const glm::vec2& position);
    void MoveRotation(float degrees);

    bool IsSleeping() const;

    // The colliders attached to this body now.
    const std::vector<Collider2D*>& Colliders() const { return colliders_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics2DWorld;
    friend class Collider2D;
    friend class HingeJoint2D;

    void Reconcile();
    void Enter();
    void Leave();
    void ApplyMass();
    void AttachCollider(Collider2D* collider);
    void DetachCollider(Collider2D* collider);
    // Moves the body to the pose, keeping its velocity.
    void Teleport(const Rigid2D& pose);
    void SyncFromTransform();
    void PrepareStep(float dt);
    void FinishStep();
    void ShowInterpolated(float alpha);
    void Show(const glm::vec2& position, float angle);
    void ForgetWorld();
    void ApplyHeldPushes();
    // A point in the object's local space, before its scale, as the body sees it.
    glm::vec2 ScaledLocal(const glm::vec2& local) const { return scale_.linear * local; }

    Physics2DWorld* world_ = nullptr;
    b2Body* body_ = nullptr;
    size_t registryIndex_ = 0;
    bool wanted_ = false;
    bool pendingReconcile_ = false;

    BodyType2D type_ = BodyType2D::Dynamic;
    bool simulated_ = true;
    float mass_ = 1;
    bool autoMass_ = false;
    float gravityScale_ = 1;
    float linearDrag_ = 0;
    float angularDrag_ = 0.05f;
    bool freezeRotation_ = false;
    bool continuous_ = false;
    Interpolation2D interpolation_ = Interpolation2D::None;
    glm::vec2 outsideVelocity_{0.0f};
    float outsideAngularVelocity_ = 0;  // radians per second
    // Pushes given while out of the world, summed per mode for when it enters.
    struct HeldPushes {
        glm::vec2 atCentre{0.0f};
        glm::vec2 atPoints{0.0f};
        float moment = 0;  // torques, and the moments of the pushes at points about the object's origin
    };
    HeldPushes heldForces_;
    HeldPushes heldImpulses_;
    HeldPushes& HeldFor(ForceMode2D mode);

    std::vector<Collider2D*> colliders_;

    // What the transform shows, and the stamp of the transform chain when it was shown.
    ChainStamp stamp_;
    glm::vec2 shownPosition_{0.0f};
    float shownAngle_ = 0;
    Affine2D scale_;  // the object's world scale and mirroring as the body sees them

    // The step in progress.
    glm::vec2 stepStartPosition_{0.0f};
    float stepStartAngle_ = 0;
    glm::vec2 stepStartVelocity_{0.0f};
    bool movePending_ = false;
    glm::vec2 moveTarget_{0.0f};
    bool rotatePending_ = false;
    float rotateTarget_ = 0;
    glm::vec2 velocityBeforeMove_{0.0f};
    float angularVelocityBeforeMove_ = 0;
    bool moving_ = false;
};

}  // namespace engine
