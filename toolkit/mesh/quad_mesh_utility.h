#pragma once
// A one-quad mesh facing one of the six axes: four corners around its centre, two triangles and the
// texture corners (0, 0), (0, 1), (1, 1), (1, 0). The size is width by height, (1, 1) unless given;
// the offset moves the centre away from the origin.

#include <memory>

#include <glm/glm.hpp>

#include "engine/render/mesh.h"
#include "toolkit/mesh/mesh_creation_utility.h"

namespace mz {

class mzQuadMeshUtility {
public:
    static std::shared_ptr<engine::Mesh> CreateQuadMesh(EMeshCreationAxis axis);
    static std::shared_ptr<engine::Mesh> CreateQuadMesh(EMeshCreationAxis axis, glm::vec2 size);
    static std::shared_ptr<engine::Mesh> CreateQuadMesh(EMeshCreationAxis axis, glm::vec2 size, glm::vec3 offset);

    // Rebuilds the given mesh as the quad; what it held before is dropped.
    static void MakeIntoAQuadMesh(engine::Mesh& mesh, EMeshCreationAxis axis);
    static void MakeIntoAQuadMesh(engine::Mesh& mesh, EMeshCreationAxis axis, glm::vec2 size);
    static void MakeIntoAQuadMesh(engine::Mesh& mesh, EMeshCreationAxis axis, glm::vec2 size, glm::vec3 offset);
};

}  // namespace mz
