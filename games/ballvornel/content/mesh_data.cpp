/*
 * Grows a mesh as a vertex list and a triangle list of indices into it. Vertices go in first
 * through Add, since the facing calls read their positions to choose the order.
 */
#include "games/ballvornel/content/mesh_data.h"

namespace ballvornel {

std::uint32_t MeshData::Add(glm::vec3 v) {
    vertices.push_back(v);
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void MeshData::Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices.insert(indices.end(), {a, b, c});
}

void MeshData::TriangleFacing(std::uint32_t a, std::uint32_t b, std::uint32_t c, glm::vec3 side) {
    glm::vec3 normal = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
    // A dot product of exactly 0 keeps the order given.
    if (glm::dot(normal, side) < 0)
        Triangle(a, c, b);
    else
        Triangle(a, b, c);
}

void MeshData::QuadFacing(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d,
                          glm::vec3 side) {
    // The cross product of the diagonals uses all four corners, so it still gives a direction when
    // two neighbouring corners coincide.
    glm::vec3 normal = glm::cross(vertices[c] - vertices[a], vertices[d] - vertices[b]);
    if (glm::dot(normal, side) < 0) {
        Triangle(a, d, c);
        Triangle(a, c, b);
    } else {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
}

void MeshData::Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
    std::uint32_t i = Add(a), j = Add(b), k = Add(c), l = Add(d);
    indices.insert(indices.end(), {i, j, k, i, k, l});
}

void MeshData::Append(const MeshData& other) {
    // Taken before the insert, because the other mesh's indices must shift by the old vertex
    // count.
    auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (std::uint32_t i : other.indices) indices.push_back(base + i);
}

}  // namespace ballvornel
