/*
 * Builds a single flat triangle from a type, an axis, a size and an offset. The shorter overloads
 * supply defaults, and the Create forms fill a new mesh through MakeIntoATriangleMesh, whose
 * longest overload alone computes the corners.
 */
#include "toolkit/mesh/triangle_mesh_utility.h"

#include "toolkit/mesh/flat_mesh.h"

namespace mz {
namespace {

// sqrt(3)/2, half the side of an equilateral triangle whose corners lie at distance 1 from its
// centre.
constexpr float kHalfSqrt3 = 0.8660254f;

}  // namespace

std::shared_ptr<engine::Mesh> mzTriangleMeshUtility::CreateTriangleMesh(ETriangleType type,
                                                                        EMeshCreationAxis axis) {
    return CreateTriangleMesh(type, axis, {1, 1}, {0, 0, 0});
}

std::shared_ptr<engine::Mesh> mzTriangleMeshUtility::CreateTriangleMesh(ETriangleType type,
                                                                        EMeshCreationAxis axis, glm::vec2 size) {
    return CreateTriangleMesh(type, axis, size, {0, 0, 0});
}

std::shared_ptr<engine::Mesh> mzTriangleMeshUtility::CreateTriangleMesh(ETriangleType type,
                                                                        EMeshCreationAxis axis, glm::vec2 size,
                                                                        glm::vec3 offset) {
    auto mesh = std::make_shared<engine::Mesh>();
    MakeIntoATriangleMesh(type, *mesh, axis, size, offset);
    return mesh;
}

void mzTriangleMeshUtility::MakeIntoATriangleMesh(ETriangleType type, engine::Mesh& mesh,
                                                  EMeshCreationAxis axis) {
    MakeIntoATriangleMesh(type, mesh, axis, {1, 1}, {0, 0, 0});
}

void mzTriangleMeshUtility::MakeIntoATriangleMesh(ETriangleType type, engine::Mesh& mesh,
                                                  EMeshCreationAxis axis, glm::vec2 size) {
    MakeIntoATriangleMesh(type, mesh, axis, size, {0, 0, 0});
}

void mzTriangleMeshUtility::MakeIntoATriangleMesh(ETriangleType type, engine::Mesh& mesh,
                                                  EMeshCreationAxis axis, glm::vec2 size, glm::vec3 offset) {
    auto [x, y, n] = mzMeshCreationUtility::GetMeshCreationAxisVectors(axis);
    glm::vec2 h = size * 0.5f;
    bool equilateral = type == ETriangleType::Equilateral;
    // Size (2, 2) gives width 0.866 and base 0.5, so all sides are about 1.732 and the centroid
    // sits at the origin before the offset. The sides are equal only when both sizes are equal;
    // the isoceles corners would be (-1, -1), (0, 1), (1, -1).
    float width = equilateral ? h.x * kHalfSqrt3 : h.x;
    float base = equilateral ? h.y * 0.5f : h.y;
    // The order left, apex, right makes the cross product of the edges from the first corner point
    // along the facing direction.
    FillFlatMesh(mesh, {-x * width - y * base, y * h.y, x * width - y * base}, {0, 1, 2},
                 {{0, 0}, {0.5f, 1}, {1, 0}}, offset);
}

}  // namespace mz
