/*
 * Keeps the global 3D physics settings and passes queries on to the current world, if there is
 * one. Setters check and store a value without touching any body; the world reads the settings
 * again while it steps.
 */
#include "engine/physics3d/physics.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/physics3d/physics3d_world.h"

namespace engine {
namespace {

// Process-wide: outlives scenes and runtimes.
struct Settings {
    glm::vec3 gravity{0, -9.81f, 0};
    float jumpDistance = 2.5f;
    float jumpAngle = 45.0f;
};

// Created on first use, so code that runs during static initialisation can already read and write
// the settings.
Settings& settings() {
    static Settings s;
    return s;
}

}  // namespace

glm::vec3 Physics::Gravity() {
    return settings().gravity;
}

// One bad component rejects the whole vector. The world compares this value with its own copy at
// the next step and wakes bodies on a difference.
void Physics::SetGravity(const glm::vec3& gravity) {
    if (!IsFinite(gravity)) {
        Log::Error("3D gravity must be finite; keeping the old gravity");
        return;
    }
    settings().gravity = gravity;
}

float Physics::JumpDistance() {
    return settings().jumpDistance;
}

void Physics::SetJumpDistance(float distance) {
    // Written as a negated comparison so that NaN, for which `distance > 0` is false, is rejected
    // too; infinity needs the second test.
    if (!(distance > 0) || !std::isfinite(distance)) {
        Log::Error("Jump distance must be positive; keeping the old one");
        return;
    }
    settings().jumpDistance = distance;
}

float Physics::JumpAngle() {
    return settings().jumpAngle;
}

void Physics::SetJumpAngle(float degrees) {
    if (!(degrees > 0) || !std::isfinite(degrees)) {
        Log::Error("Jump angle must be positive; keeping the old one");
        return;
    }
    settings().jumpAngle = degrees;
}

void Physics::MarkTeleported(Object& root) {
    // Without a world nothing is simulated yet, and entering the world is a jump anyway.
    if (Physics3DWorld* world = Physics3DWorld::Find()) world->MarkTeleported(root);
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit* hit, float maxDistance,
                      unsigned layerMask, QueryTriggers triggers) {
    // Without a world the query reports no hit and leaves `hit` as it was.
    Physics3DWorld* world = Physics3DWorld::Find();
    return world && world->Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, RaycastHit* hit,
                         float maxDistance, unsigned layerMask, QueryTriggers triggers) {
    Physics3DWorld* world = Physics3DWorld::Find();
    return world && world->SphereCast(origin, radius, direction, hit, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius, unsigned layerMask,
                                              QueryTriggers triggers) {
    Physics3DWorld* world = Physics3DWorld::Find();
    return world ? world->OverlapSphere(center, radius, layerMask, triggers) : std::vector<Collider*>{};
}

}  // namespace engine
