#pragma once
// A mesh: its convex hull, or the triangles themselves (concave, for shapes with holes). Triangle meshes
// are for static and kinematic bodies; on a dynamic body the convex hull is used instead.

#include <cstdint>
#include <vector>

#include "engine/physics3d/collider.h"

namespace engine {

class MeshCollider : public Collider {
public:
    // Three indices per triangle; triangles with an index out of range are dropped with a warning.
    void SetMesh(std::vector<glm::vec3> vertices, std::vector<std::uint32_t> indices);
    const std::vector<glm::vec3>& Vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    bool IsConvex() const { return convex_; }
    void SetConvex(bool convex);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const glm::vec3& scale, bool concaveAllowed) const override;
    float InnerRadius(const glm::vec3& scale) const override;

private:
    std::vector<glm::vec3> vertices_;
    std::vector<std::uint32_t> indices_;
    bool convex_ = false;
    mutable bool warnedHull_ = false;  // the convex stand-in is reported once
};

}  // namespace engine
