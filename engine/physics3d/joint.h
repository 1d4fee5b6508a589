#pragma once
// Base of the 3D joints. A joint needs a Body on its own object and connects it to another body, or to
// a fixed point in the world when it has none.

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {

class Body;
class Physics3DWorld;

class Joint : public Component {
public:
    Body* ConnectedBody() const { return connected_.get(); }
    // A connected body that is switched off, pooled or destroyed makes the joint stop acting; setting a
    // body again re-arms it, and mends a joint that broke. Null connects to the world.
    void SetConnectedBody(Body* body);
    // Broke under its load (see the joint's own break setting) and no longer acts.
    bool Broken() const { return broken_; }
    // In the local space of the own body's object (scaled with it).
    const glm::vec3& Anchor() const { return anchor_; }
    void SetAnchor(const glm::vec3& anchor);
    // In the connected body's local space, or a world point without a connected body.
    const glm::vec3& ConnectedAnchor() const { return connectedAnchor_; }
    void SetConnectedAnchor(const glm::vec3& anchor);
    // When on, the connected anchor is placed where the anchor is at arming, so the joint starts at rest.
    bool AutoConfigureConnectedAnchor() const { return autoConfigure_; }
    void SetAutoConfigureConnectedAnchor(bool automatic);
    // Whether the two joined bodies collide with each other.
    bool EnableCollision() const { return enableCollision_; }
    void SetEnableCollision(bool enable) { enableCollision_ = enable; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Called before each step while both ends are in the world; `connected` is null for the world.
    virtual void Act(Physics3DWorld& world, float step, Body& own, Body* connected) = 0;
    // Called when an end leaves the world or the joint is switched off.
    virtual void Disarm(Physics3DWorld& /*world*/) {}

    // Lets go for good, waking both ends: what it held falls free.
    void Break(Physics3DWorld& world, Body& own, Body* connected);

    glm::vec3 WorldAnchor(const Body& own) const;
    glm::vec3 WorldConnectedAnchor(const Body* connected) const;

private:
    friend class Physics3DWorld;

    Ref<Body> connected_;
    bool hasConnected_ = false;  // a body was set, so a dead one stops the joint instead of fixing it
    glm::vec3 anchor_{0};
    glm::vec3 connectedAnchor_{0};
    bool autoConfigure_ = true;
    bool enableCollision_ = false;
    bool broken_ = false;

    // World bookkeeping, owned by Physics3DWorld.
    Physics3DWorld* world_ = nullptr;
    Ref<Body> own_;
    bool needsConfigure_ = true;
    bool armed_ = false;
    int listIndex_ = -1;
};

}  // namespace engine
