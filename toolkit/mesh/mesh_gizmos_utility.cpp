/*
 * Draws normals through the shared gizmo colour, which is saved before the loop and restored after
 * it.
 */
#include "toolkit/mesh/mesh_gizmos_utility.h"

#include <algorithm>

#include "engine/render/gizmos.h"

namespace mz {

void mzMeshGizmosUtility::DrawNormalsGizmos(const engine::Mesh* mesh, engine::Color color, float size) {
    if (!mesh) return;
    engine::Color previous = engine::Gizmos::GetColor();
    engine::Gizmos::SetColor(color);
    const auto& vertices = mesh->Vertices();
    const auto& normals = mesh->Normals();
    // With 4 vertices and 3 normals, 3 lines are drawn; a unit normal gives a line of length size.
    for (std::size_t i = 0; i < std::min(vertices.size(), normals.size()); ++i)
        engine::Gizmos::DrawLine(vertices[i], vertices[i] + normals[i] * size);
    engine::Gizmos::SetColor(previous);
}

}  // namespace mz
