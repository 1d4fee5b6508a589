#pragma once
// A 3D rigid body: the colliders on its object and on descendants without a nearer body move with it.
// Dynamic bodies are simulated and write their pose back to the transform after each step; kinematic
// ones follow their transform and push dynamic bodies with the velocity of that motion; nothing they touch
// moves or turns them.

#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.h"
#include "engine/physics3d/proxy_info.h"

class btCompoundShape;
class btRigidBody;

namespace engine {

class Collider;
class Physics3DWorld;

enum class ForceMode {
    Force,    // newtons, acting for the next step only
    Impulse,  // newton-seconds, applied at once
};

class Body : public Component {
public:
    Body();
    ~Body() override;

    float Mass() const { return mass_; }
    void SetMass(float kilograms);
    // Switches both ways at run time; a velocity written just after release is kept.
    bool IsKinematic() const { return kinematic_; }
    void SetKinematic(bool kinematic);
    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity);
    // Velocity is divided by (1 + drag * step) each step.
    float Drag() const { return drag_; }
    void SetDrag(float drag);
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);

    glm::vec3 Velocity() const;
    void SetVelocity(const glm::vec3& velocity);
    glm::vec3 AngularVelocity() const;  // degrees per second
    void SetAngularVelocity(const glm::vec3& degreesPerSecond);

    // Frozen axes are world axes.
    glm::bvec3 FrozenPosition() const { return freezePosition_; }
    void FreezePosition(const glm::bvec3& axes);
    glm::bvec3 FrozenRotation() const { return freezeRotation_; }
    void FreezeRotation(const glm::bvec3& axes);

    // Sweeps fast bodies so they neither tunnel through thin solids nor skip thin triggers.
    bool ContinuousCollision() const { return continuous_; }
    void SetContinuousCollision(bool continuous);
    // Mass-normalised kinetic energy below which the body may fall asleep.
    float SleepThreshold() const { return sleepThreshold_; }
    void SetSleepThreshold(float energy);
    bool IsSleeping() const;
    void WakeUp();

    // The stepped pose. The setters teleport the body and its transform at once: velocity is kept and
    // nothing is pushed.
    glm::vec3 Position() const;
    glm::quat Rotation() const;
    void SetPosition(const glm::vec3& position);
    void SetRotation(const glm::quat& rotation);

    // Ignored while kinematic. A body out of the world (switched off, or switched on inside a callback
    // and not in yet) keeps them for its first step in the world: an impulse then changes its velocity
    // (on top of a velocity written while out), a force acts during that step.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);

    // Simulated: enabled on an active object.
    bool IsInWorld() const { return inWorld_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics3DWorld;

    void Teleported();
    void ApplyDamping(float step);
    void ApplyFactors();
    void ApplySleepThreshold();
    void ApplyGravity(const glm::vec3& gravity);
    void UpdateMassProperties();
    void UpdateContinuousCollision();
    void ApplyHeldPushes();

    float mass_ = 1;
    bool kinematic_ = false;
    bool useGravity_ = true;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    glm::bvec3 freezePosition_{false};
    glm::bvec3 freezeRotation_{false};
    bool continuous_ = false;
    float sleepThreshold_ = 0.005f;

    std::unique_ptr<btCompoundShape> compound_;
    std::unique_ptr<btRigidBody> rigidBody_;

    // World bookkeeping, owned by Physics3DWorld.
    Physics3DWorld* world_ = nullptr;
    ProxyInfo info_;
    bool inWorld_ = false;
    bool kinematicApplied_ = false;  // what the Bullet body currently is
    glm::vec3 heldVelocity_{0};      // written while kinematic; given to the body when it is released
    // Given while out of the world, for when it enters.
    glm::vec3 heldForce_{0};
    glm::vec3 heldImpulse_{0};
    glm::vec3 heldTorque_{0};
    glm::vec3 heldTorqueImpulse_{0};
    std::vector<Collider*> children_;   // solid colliders, in the compound's child order
    std::vector<Collider*> colliders_;  // every attached collider, triggers included
    int listIndex_ = -1;
    glm::vec3 syncedPosition_{0};  // transform pose last given to or taken from Bullet
    glm::quat syncedRotation_{1, 0, 0, 0};
    glm::vec3 scale_{1};
    glm::vec3 preStepVelocity_{0};
    glm::quat preStepRotation_{1, 0, 0, 0};  // Bullet pose at the step's start, with info_.stepStart
    float dampingStep_ = 0;
    bool jumpNext_ = false;
    // Moved to its transform for a query since the last step; the step starts from queryFrom_.
    bool queryMoved_ = false;
    glm::vec3 queryFromPosition_{0};
    glm::quat queryFromRotation_{1, 0, 0, 0};
};

}  // namespace engine
