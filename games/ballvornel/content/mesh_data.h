#pragma once
// Indexed triangles being put together for a procedural mesh. Faces that share a vertex index are
// shaded smoothly across it; the engine is left-handed, so a face is seen from the side its
// clockwise order faces, and the *Facing calls pick the order from the side the face must show.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace ballvornel {

struct MeshData {
    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> indices;

    std::uint32_t Add(glm::vec3 v);
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // The triangle, turned to show towards `side`.
    void TriangleFacing(std::uint32_t a, std::uint32_t b, std::uint32_t c, glm::vec3 side);
    // The quad a b c d (in order around it), turned to show towards `side`.
    void QuadFacing(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d, glm::vec3 side);
    // A quad of its own four corners, a b c d around, facing the viewer.
    void Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d);
    void Append(const MeshData& other);
};

}  // namespace ballvornel
