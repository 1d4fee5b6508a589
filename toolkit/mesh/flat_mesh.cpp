/*
 * Fills a mesh from ready-made corners, triangles and texture coordinates, shifting its own copy
 * of the corners first.
 */
#include "toolkit/mesh/flat_mesh.h"

namespace mz {

void FillFlatMesh(engine::Mesh& mesh, std::vector<glm::vec3> corners, std::vector<std::uint32_t> triangles,
                  std::vector<glm::vec2> uv, glm::vec3 offset) {
    for (glm::vec3& corner : corners) corner += offset;
    mesh.Clear();
    mesh.SetVertices(std::move(corners));
    mesh.SetTriangles(std::move(triangles));
    mesh.SetUv(std::move(uv));
    // Normals depend on both corners and triangles, so this follows them.
    mesh.RecalculateNormals();
    mesh.RecalculateBounds();
}

}  // namespace mz
