/*
 * Connects a collider's lifetime and settings to the physics world, which does the actual shape
 * building and placement. Setters store the value first and then notify the world, so it reads the
 * new state.
 */
#include "engine/physics3d/collider.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/log.h"
#include "engine/physics3d/physics3d_world.h"

namespace engine {

Collider::Collider() = default;

Collider::~Collider() {
    // Normally already out through OnDisable; this covers a collider destroyed without one.
    if (placement_ != Placement::Out)
        if (Physics3DWorld* world = Physics3DWorld::Find()) world->Forget(*this);
}

void Collider::OnEnable() {
    // Enabling uses Current, whereas the other paths use Find and quietly do nothing when there is
    // no world.
    Physics3DWorld::Current().Attach(*this);
}

void Collider::OnDisable() {
    if (Physics3DWorld* world = Physics3DWorld::Find()) world->Detach(*this);
}

void Collider::SetTrigger(bool trigger) {
    // Setting the same value again returns before the world is told.
    if (trigger_ == trigger) return;
    trigger_ = trigger;
    if (Physics3DWorld* world = Physics3DWorld::Find()) world->TriggerChanged(*this);
}

void Collider::SetCenter(const glm::vec3& center) {
    if (!std::isfinite(center.x) || !std::isfinite(center.y) || !std::isfinite(center.z)) {
        Log::Error("Collider centre must be finite; keeping the old centre");
        return;
    }
    center_ = center;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    if (Physics3DWorld* world = Physics3DWorld::Find()) world->ShapeChanged(*this);
}

}  // namespace engine
