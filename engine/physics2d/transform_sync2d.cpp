/*
 * Converts between the 3D transform hierarchy and the flat poses physics works with. Stamps
 * summarise a parent chain, the readers reduce a transform to 2D, and WriteWorldPose puts a 2D
 * pose back while keeping z.
 */
#include "engine/physics2d/transform_sync2d.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace engine {

ChainStamp StampOf(const Object& from, const Object* stop) {
    ChainStamp stamp;
    for (const Object* o = &from; o && o != stop; o = o->Parent()) {
        stamp.versions += o->transform().Version();
        // The multiplication makes the order of parents count. The last object before stop still
        // mixes in its parent.
        stamp.parents = stamp.parents * 1000003u ^ reinterpret_cast<std::uintptr_t>(o->Parent());
    }
    return stamp;
}

Affine2D WorldAffine(const Transform& transform) {
    glm::mat4 m = transform.LocalToWorldMatrix();
    Affine2D a;
    a.linear = glm::mat2(glm::vec2(m[0]), glm::vec2(m[1]));
    a.offset = glm::vec2(m[3]);
    return a;
}

Rigid2D WorldRigid(const Transform& transform) {
    glm::mat3 r = glm::mat3_cast(transform.Rotation());
    // Rotations apply z first, so row 1 of the matrix carries the z angle alone (scaled by cos x).
    return {glm::vec2(transform.Position()), std::atan2(r[0][1], r[1][1])};
}

bool ReadWorldRigid(const Transform& transform, Rigid2D& out) {
    Rigid2D pose = WorldRigid(transform);
    if (!std::isfinite(pose.position.x) || !std::isfinite(pose.position.y) || !std::isfinite(pose.angle)) {
        Log::Error("Physics2D: " + transform.object().Path() +
                   " has a non-finite pose; physics keeps the last one");
        return false;
    }
    // Written on success alone, so a refused pose leaves the caller's value intact.
    out = pose;
    return true;
}

Affine2D RelativeTo(const Rigid2D& frame, const Affine2D& world) {
    float c = std::cos(frame.angle), s = std::sin(frame.angle);
    // Turns by minus the frame's angle. With a frame at (2, 0) turned 90 degrees, the world point
    // (2, 3) becomes (3, 0).
    glm::mat2 inverseRotation(glm::vec2(c, -s), glm::vec2(s, c));
    Affine2D rel;
    rel.linear = inverseRotation * world.linear;
    rel.offset = inverseRotation * (world.offset - frame.position);
    return rel;
}

void WriteWorldPose(Transform& transform, const glm::vec2& position, float angleDelta) {
    glm::quat turn(std::cos(angleDelta * 0.5f), 0, 0, std::sin(angleDelta * 0.5f));
    if (!transform.Parent()) {  // most bodies: world and local poses are the same
        transform.SetLocalPosition({position.x, position.y, transform.LocalPosition().z});
        // Multiplying on the right applies the turn before the existing rotation, so it adds to
        // the z angle and leaves any x or y tilt.
        if (angleDelta != 0) transform.SetLocalRotation(transform.LocalRotation() * turn);
        return;
    }
    transform.SetPosition({position.x, position.y, transform.Position().z});
    if (angleDelta != 0) transform.SetRotation(transform.Rotation() * turn);
}

// Takes the short way round, within -pi to pi: 3 and -3 differ by about -0.283, not 6.
float AngleDifference(float a, float b) {
    return std::remainder(a - b, 2.0f * glm::pi<float>());
}

}  // namespace engine
