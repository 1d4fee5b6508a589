/*
 * Holds the settings shared by the 3D joints and turns their anchors into world points. Setters
 * store values and mark the joint for configuring, which the world does before its next Act;
 * enabling and disabling enter and leave the world's joint list.
 */
#include "engine/physics3d/joint.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/physics3d/body.h"
#include "engine/physics3d/bullet_convert.h"
#include "engine/physics3d/physics3d_world.h"

namespace engine {

void Joint::SetConnectedBody(Body* body) {
    connected_ = body;
    hasConnected_ = body != nullptr;
    needsConfigure_ = true;
    broken_ = false;
}

void Joint::Break(Physics3DWorld& world, Body& own, Body* connected) {
    broken_ = true;
    world.RigidBodyOf(own).activate(true);
    if (connected) world.RigidBodyOf(*connected).activate(true);
}

void Joint::SetAnchor(const glm::vec3& anchor) {
    if (!IsFinite(anchor)) {
        Log::Error("Joint anchor must be finite; ignored");
        return;
    }
    anchor_ = anchor;
    needsConfigure_ = true;
}

void Joint::SetConnectedAnchor(const glm::vec3& anchor) {
    if (!IsFinite(anchor)) {
        Log::Error("Joint connected anchor must be finite; ignored");
        return;
    }
    // With auto-configure on, the next arming replaces this value.
    connectedAnchor_ = anchor;
}

void Joint::SetAutoConfigureConnectedAnchor(bool automatic) {
    autoConfigure_ = automatic;
    needsConfigure_ = true;
}

void Joint::OnEnable() {
    world_ = &Physics3DWorld::Current();
    world_->Attach(*this);
}

void Joint::OnDisable() {
    if (world_) world_->Detach(*this);
}

// The rigid body's transform carries no scale, so the anchor is scaled first: anchor x = 1 on a
// body scaled by 2 lies 2 from its origin. world_ is set in OnEnable and must not be null here.
glm::vec3 Joint::WorldAnchor(const Body& own) const {
    const btTransform& t = world_->RigidBodyOf(const_cast<Body&>(own)).getWorldTransform();
    return bullet::ToGlm(t * bullet::ToBt(anchor_ * world_->ScaleOf(own)));
}

glm::vec3 Joint::WorldConnectedAnchor(const Body* connected) const {
    if (!connected) return connectedAnchor_;
    const btTransform& t = world_->RigidBodyOf(const_cast<Body&>(*connected)).getWorldTransform();
    return bullet::ToGlm(t * bullet::ToBt(connectedAnchor_ * world_->ScaleOf(*connected)));
}

}  // namespace engine
