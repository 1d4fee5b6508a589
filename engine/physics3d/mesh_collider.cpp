/*
 * Builds Bullet shapes from a triangle list. SetMesh filters the indices once, so BuildShape can
 * index the vertices without checking again. The result is a convex hull, a triangle mesh that
 * owns its data, or an empty compound when nothing usable is left.
 */
#include "engine/physics3d/mesh_collider.h"

#include <utility>

#include <btBulletCollisionCommon.h>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics3d/bullet_convert.h"
#include "engine/physics3d/shape_limits.h"

namespace engine {
namespace {

// Holds the triangles for as long as the shape that reads them lives (bases are destroyed in reverse).
struct TriangleStore {
    std::unique_ptr<btTriangleMesh> triangles = std::make_unique<btTriangleMesh>();
};

// TriangleStore comes first among the bases, so the triangles are in place before the Bullet base
// reads them in its constructor.
class OwnedTriangleMeshShape : private TriangleStore, public btBvhTriangleMeshShape {
public:
    explicit OwnedTriangleMeshShape(std::unique_ptr<btTriangleMesh> mesh)
        : TriangleStore{std::move(mesh)}, btBvhTriangleMeshShape(triangles.get(), true) {}
};

// Limits the size of each factor and then restores its sign, so a scale of -2 still mirrors.
glm::vec3 SafeScale(const glm::vec3& scale) {
    glm::vec3 out;
    for (int i = 0; i < 3; ++i) out[i] = std::copysign(shape_limits::Extent(scale[i]), scale[i]);
    return out;
}

}  // namespace

void MeshCollider::SetMesh(std::vector<glm::vec3> vertices, std::vector<std::uint32_t> indices) {
    if (indices.size() % 3 != 0) {
        Log::Warning("MeshCollider on " + object().Path() +
                     ": index count is not a multiple of 3; the rest is dropped");
        // Seven indices are cut to six, which keeps the reads at i + 1 and i + 2 below in range.
        indices.resize(indices.size() - indices.size() % 3);
    }
    std::vector<std::uint32_t> kept;
    kept.reserve(indices.size());
    size_t dropped = 0;
    for (size_t i = 0; i < indices.size(); i += 3) {
        if (indices[i] >= vertices.size() || indices[i + 1] >= vertices.size() ||
            indices[i + 2] >= vertices.size()) {
            ++dropped;
            continue;
        }
        kept.insert(kept.end(), {indices[i], indices[i + 1], indices[i + 2]});
    }
    if (dropped)
        Log::Warning("MeshCollider on " + object().Path() + ": dropped " + std::to_string(dropped) +
                     " triangles with an index out of range");
    vertices_ = std::move(vertices);
    indices_ = std::move(kept);
    ShapeChanged();
}

void MeshCollider::SetConvex(bool convex) {
    convex_ = convex;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(const glm::vec3& scale,
                                                           bool concaveAllowed) const {
    // Scale is baked into the points: mirrored meshes stay mirrored, which Bullet's scaling cannot do.
    glm::vec3 s = SafeScale(scale);
    // The exchange comes last in the condition, so the flag is set just when the warning is really
    // logged.
    if (!convex_ && !concaveAllowed && !std::exchange(warnedHull_, true))
        Log::Warning("MeshCollider on " + object().Path() +
                     " is a triangle mesh on a dynamic body; using its convex hull");
    if (convex_ || !concaveAllowed) {
        if (vertices_.empty()) return std::make_unique<btCompoundShape>();  // collides with nothing
        auto hull = std::make_unique<btConvexHullShape>();
        // Passing false puts off the bounds update, which then runs once after the loop instead of
        // per point.
        for (const glm::vec3& v : vertices_) hull->addPoint(bullet::ToBt(v * s), false);
        hull->recalcLocalAabb();
        glm::vec3 lo(1e30f), hi(-1e30f);
        for (const glm::vec3& v : vertices_) {
            lo = glm::min(lo, v * s);
            hi = glm::max(hi, v * s);
        }
        glm::vec3 half = (hi - lo) * 0.5f;
        // The margin follows the thinnest half extent: a mesh spanning 2 x 4 x 0.2 passes 0.1. A
        // flat mesh has 0 there and is raised to kMinExtent.
        hull->setMargin(
            shape_limits::MarginFor(std::max(std::min({half.x, half.y, half.z}), shape_limits::kMinExtent)));
        return hull;
    }
    auto mesh = std::make_unique<btTriangleMesh>();
    for (size_t i = 0; i < indices_.size(); i += 3) {
        glm::vec3 a = vertices_[indices_[i]] * s, b = vertices_[indices_[i + 1]] * s,
                  c = vertices_[indices_[i + 2]] * s;
        // The cross product's length is twice the triangle's area, so legs of 1 and 2 at a right
        // angle give 2.
        if (glm::length(glm::cross(b - a, c - a)) <= 1e-12f) continue;  // no area, no contact
        mesh->addTriangle(bullet::ToBt(a), bullet::ToBt(b), bullet::ToBt(c));
    }
    // Reached when there were no triangles or all were degenerate; the empty compound collides
    // with nothing.
    if (mesh->getNumTriangles() == 0) return std::make_unique<btCompoundShape>();
    return std::make_unique<OwnedTriangleMeshShape>(std::move(mesh));
}

float MeshCollider::InnerRadius(const glm::vec3& scale) const {
    if (vertices_.empty()) return shape_limits::kMinExtent;
    glm::vec3 lo(1e30f), hi(-1e30f);
    for (const glm::vec3& v : vertices_) {
        lo = glm::min(lo, v * scale);
        hi = glm::max(hi, v * scale);
    }
    // A quarter of the span is half the half extent: a mesh 2 wide on its thinnest axis gives 0.5
    // before the limit.
    glm::vec3 half = (hi - lo) * 0.25f;  // a hull is not a box: stay well inside
    return shape_limits::Extent(std::min({half.x, half.y, half.z}));
}

}  // namespace engine
