#pragma once
// What the quad and triangle builders share: replace a mesh's data by one flat shape, moved by an
// offset, with its normals and bounds worked out.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/mesh.h"

namespace mz {

void FillFlatMesh(engine::Mesh& mesh, std::vector<glm::vec3> corners, std::vector<std::uint32_t> triangles,
                  std::vector<glm::vec2> uv, glm::vec3 offset);

}  // namespace mz
