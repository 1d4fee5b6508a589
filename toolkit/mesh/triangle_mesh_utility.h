#pragma once
// A one-triangle mesh facing one of the six axes, apex along the height direction: isoceles (its
// base as wide as the size) or equilateral (its base sqrt(3)/2 of the width, the base a quarter of
// the height lower than the isoceles one's). Texture corners (0, 0), (0.5, 1), (1, 0). The size is
// (1, 1) unless given; the offset moves the shape away from the origin.

#include <memory>

#include <glm/glm.hpp>

#include "engine/render/mesh.h"
#include "toolkit/mesh/mesh_creation_utility.h"

namespace mz {

enum class ETriangleType { Isoceles = 0, Equilateral = 1 };

class mzTriangleMeshUtility {
public:
    static std::shared_ptr<engine::Mesh> CreateTriangleMesh(ETriangleType type, EMeshCreationAxis axis);
    static std::shared_ptr<engine::Mesh> CreateTriangleMesh(ETriangleType type, EMeshCreationAxis axis,
                                                            glm::vec2 size);
    static std::shared_ptr<engine::Mesh> CreateTriangleMesh(ETriangleType type, EMeshCreationAxis axis,
                                                            glm::vec2 size, glm::vec3 offset);

    // Rebuilds the given mesh as the triangle; what it held before is dropped.
    static void MakeIntoATriangleMesh(ETriangleType type, engine::Mesh& mesh, EMeshCreationAxis axis);
    static void MakeIntoATriangleMesh(ETriangleType type, engine::Mesh& mesh, EMeshCreationAxis axis,
                                      glm::vec2 size);
    static void MakeIntoATriangleMesh(ETriangleType type, engine::Mesh& mesh, EMeshCreationAxis axis,
                                      glm::vec2 size, glm::vec3 offset);
};

}  // namespace mz
