/*
 * Builds a flat rectangle from an axis, a size and an offset. The shorter overloads only fill in
 * defaults, and the Create forms fill a new mesh through MakeIntoAQuadMesh, so the geometry is
 * defined once, in its longest overload.
 */
#include "toolkit/mesh/quad_mesh_utility.h"

#include "toolkit/mesh/flat_mesh.h"

namespace mz {

std::shared_ptr<engine::Mesh> mzQuadMeshUtility::CreateQuadMesh(EMeshCreationAxis axis) {
    return CreateQuadMesh(axis, {1, 1}, {0, 0, 0});
}

std::shared_ptr<engine::Mesh> mzQuadMeshUtility::CreateQuadMesh(EMeshCreationAxis axis, glm::vec2 size) {
    return CreateQuadMesh(axis, size, {0, 0, 0});
}

std::shared_ptr<engine::Mesh> mzQuadMeshUtility::CreateQuadMesh(EMeshCreationAxis axis, glm::vec2 size,
                                                                glm::vec3 offset) {
    auto mesh = std::make_shared<engine::Mesh>();
    MakeIntoAQuadMesh(*mesh, axis, size, offset);
    return mesh;
}

void mzQuadMeshUtility::MakeIntoAQuadMesh(engine::Mesh& mesh, EMeshCreationAxis axis) {
    MakeIntoAQuadMesh(mesh, axis, {1, 1}, {0, 0, 0});
}

void mzQuadMeshUtility::MakeIntoAQuadMesh(engine::Mesh& mesh, EMeshCreationAxis axis, glm::vec2 size) {
    MakeIntoAQuadMesh(mesh, axis, size, {0, 0, 0});
}

void mzQuadMeshUtility::MakeIntoAQuadMesh(engine::Mesh& mesh, EMeshCreationAxis axis, glm::vec2 size,
                                          glm::vec3 offset) {
    auto [x, y, n] = mzMeshCreationUtility::GetMeshCreationAxisVectors(axis);
    glm::vec2 h = size * 0.5f;
    // For Back and size (2, 4), h is (1, 2) and the corners before the offset are (-1, -2, 0),
    // (-1, 2, 0), (1, 2, 0), (1, -2, 0). Both triangles share the diagonal 0-2 and wind alike, and
    // the texture corners follow the same order.
    FillFlatMesh(mesh,
                 {-x * h.x - y * h.y, -x * h.x + y * h.y, x * h.x + y * h.y, x * h.x - y * h.y},
                 {0, 1, 2, 0, 2, 3}, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, offset);
}

}  // namespace mz
