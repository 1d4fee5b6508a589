#pragma once
// Pins the body on this object to a connected body, or to a point in the world, letting it turn.
// Needs a Body2D on the same object. While either body is out of the world the joint does not act;
// it re-arms by itself when both are back.

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"

class b2Body;
class b2RevoluteJoint;

namespace engine {

class Body2D;
class Physics2DWorld;

// Degrees, of this body relative to the connected one, measured from the pose when the joint armed.
struct JointLimits2D {
    float min = 0;
    float max = 0;
};

struct JointMotor2D {
    float speed = 0;          // degrees per second, counter-clockwise positive
    float maxTorque = 10000;  // newton metres
};

class HingeJoint2D : public Component {
public:
    ~HingeJoint2D() override;

    // Null pins to the world.
    Body2D* ConnectedBody() const { return connected_.get(); }
    void SetConnectedBody(Body2D* body);
    // In this object's local space.
    const glm::vec2& Anchor() const { return anchor_; }
    void SetAnchor(const glm::vec2& anchor);
    // In the connected body's local space, or a world point when there is none.
    const glm::vec2& ConnectedAnchor() const { return connectedAnchor_; }
    void SetConnectedAnchor(const glm::vec2& anchor);  // turns auto configuration off
    // On: the connected anchor is wherever the anchor is when the joint arms, and a world pin moves
    // with this body when its transform is written (a tween) or it is teleported.
    bool AutoConfigureConnectedAnchor() const { return autoConfigure_; }
    void SetAutoConfigureConnectedAnchor(bool autoConfigure);
    bool CollideConnected() const { return collideConnected_; }
    void SetCollideConnected(bool collide);

    bool UseLimits() const { return useLimits_; }
    void SetUseLimits(bool use);
    const JointLimits2D& Limits() const { return limits_; }
    void SetLimits(const JointLimits2D& limits);  // min above max: swapped, with a warning
    bool UseMotor() const { return useMotor_; }
    void SetUseMotor(bool use);
    const JointMotor2D& Motor() const { return motor_; }
    void SetMotor(const JointMotor2D& motor);

    // Acting in the world now.
    bool IsArmed() const { return joint_ != nullptr; }
    float JointAngle() const;  // degrees
    float JointSpeed() const;  // degrees per second
    glm::vec2 AnchorWorldPosition() const;
    glm::vec2 ConnectedAnchorWorldPosition() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics2DWorld;

    void Reconcile();
    void TryArm();
    void Disarm();
    void DestroyPin();
    // Re-arms at once, or after the callbacks being raised.
    void Rearm();
    bool Uses(const Body2D& body) const;
    // Keeps a world pin under the anchor after this body was teleported.
    void FollowTeleport();
    void ApplyLimitsAndMotor();
    void ForgetWorld();

    Physics2DWorld* world_ = nullptr;
    b2RevoluteJoint* joint_ = nullptr;
    b2Body* pin_ = nullptr;  // the world point, when there is no connected body
    Body2D* armedOwn_ = nullptr;
    Body2D* armedConnected_ = nullptr;
    size_t registryIndex_ = 0;
    bool wanted_ = false;
    bool pendingReconcile_ = false;
    bool rearm_ = false;
    bool warnedNoBody_ = false;

    Ref<Body2D> connected_;
    bool hasConnected_ = false;  // a connected body was set (it may have been destroyed since)
    glm::vec2 anchor_{0.0f};
    glm::vec2 connectedAnchor_{0.0f};
    bool autoConfigure_ = true;
    bool collideConnected_ = false;
    bool useLimits_ = false;
    JointLimits2D limits_;
    bool useMotor_ = false;
    JointMotor2D motor_;
};

}  // namespace engine
