#pragma once
// Copies of meshes: vertices, both texture channels, colours, tangents, normals, bone weights, bind
// poses, the sub-meshes with their topologies, bounds and name.

#include <memory>

#include "engine/render/mesh.h"

namespace mz {

class mzMeshCopyUtility {
public:
    // A new mesh; an empty one for none.
    static std::shared_ptr<engine::Mesh> CopyMesh(const engine::Mesh* mesh);
    // Overwrites `to`: it is cleared first, and stays empty when `from` is none.
    static void CopyMesh(const engine::Mesh* from, engine::Mesh& to);
};

}  // namespace mz
