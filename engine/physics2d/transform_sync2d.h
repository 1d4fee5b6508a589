#pragma once
// Reading poses from transforms and noticing when they were written.

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/physics2d/geometry2d.h"

namespace engine {

class Object;
class Transform;

// Changes whenever a transform from an object up to (not including) a stop object is written or
// re-parented: versions only grow, so their sum changes on any write; the parent hash changes
// when the chain itself does.
struct ChainStamp {
    unsigned long long versions = 0;
    std::uintptr_t parents = 0;
    bool operator==(const ChainStamp&) const = default;
};
ChainStamp StampOf(const Object& from, const Object* stop);

// Position and z angle (radians) in the xy plane, what a Box2D body holds.
struct Rigid2D {
    glm::vec2 position{0.0f};
    float angle = 0;
};

// The world matrix restricted to the xy plane.
Affine2D WorldAffine(const Transform& transform);
// Position from the world matrix; angle is the world rotation's z Euler angle.
Rigid2D WorldRigid(const Transform& transform);
// The same, refusing a pose that is not finite: logs it and leaves out as it was.
bool ReadWorldRigid(const Transform& transform, Rigid2D& out);
// frame⁻¹ ∘ world: the shape frame as the body at `frame` sees it (scale and mirroring stay in it).
Affine2D RelativeTo(const Rigid2D& frame, const Affine2D& world);

// Moves a transform to a world position (z kept) and turns it by angleDelta radians about its z axis.
void WriteWorldPose(Transform& transform, const glm::vec2& position, float angleDelta);

// a - b wrapped to [-pi, pi].
float AngleDifference(float a, float b);

}  // namespace engine
