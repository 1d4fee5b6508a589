/*
 * Makes the meshes for floor tiles, raised blocks, the ball and gems in code. Each public function
 * builds its mesh on the first call and hands out the same shared one after that, so an edit
 * through the pointer shows wherever the mesh is used. The slab and the gem repeat corner vertices
 * between faces, so that faces meeting at an edge keep separate normals.
 */
#include "games/tintroll/scene/art.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/mesh.h"

namespace tintroll::art {

namespace {

constexpr float kSlabSide = 1.0f;
constexpr float kSlabRadius = 0.16f;
constexpr float kSlabDepth = 0.12f;
constexpr int kCornerSteps = 6;

// Walks the four corner arcs anticlockwise, seven points each, 28 in all; the straight edges are
// just the gaps between one arc's end and the next one's start. With side 1 and radius 0.16 the
// arc centres lie 0.34 out, so the first arc runs from (0.5, 0.34) to (0.34, 0.5). The radius must
// stay under half the side, or the centres meet or cross.
std::vector<glm::vec2> RoundedOutline(float side, float radius) {
    std::vector<glm::vec2> outline;
    const float inner = side / 2 - radius;
    const glm::vec2 centres[] = {{inner, inner}, {-inner, inner}, {-inner, -inner}, {inner, -inner}};
    for (int corner = 0; corner < 4; ++corner)
        for (int i = 0; i <= kCornerSteps; ++i) {
            const float a = (static_cast<float>(corner) + static_cast<float>(i) / kCornerSteps) * 1.5707963f;
            outline.push_back(centres[corner] + radius * glm::vec2(std::cos(a), std::sin(a)));
        }
    return outline;
}

engine::Mesh MakeSlab() {
    const std::vector<glm::vec2> outline = RoundedOutline(kSlabSide, kSlabRadius);
    const auto n = static_cast<std::uint32_t>(outline.size());
    std::vector<glm::vec3> vertices, normals;
    std::vector<std::uint32_t> triangles;
    // The top: a fan round its centre, wound to face up in this left-handed world.
    vertices.push_back({0, 0, 0});
    normals.push_back({0, 1, 0});
    for (const glm::vec2& p : outline) {
        vertices.push_back({p.x, 0, p.y});
        normals.push_back({0, 1, 0});
    }
    // Vertex 0 is the centre and the rim starts at 1; the modulo joins the last rim point, 28,
    // back to 1.
    for (std::uint32_t i = 0; i < n; ++i) triangles.insert(triangles.end(), {0, 1 + (i + 1) % n, 1 + i});
    // The sides.
    for (std::uint32_t i = 0; i < n; ++i) {
        const glm::vec2 a = outline[i], b = outline[(i + 1) % n];
        // The outline is centred on the origin, so the sum of an edge's ends points outwards:
        // (0.34, 0.5) and (-0.34, 0.5) give (0, 1).
        const glm::vec2 mid = glm::normalize(a + b);
        const glm::vec3 normal(mid.x, 0, mid.y);
        const auto base = static_cast<std::uint32_t>(vertices.size());
        vertices.insert(vertices.end(), {{a.x, 0, a.y}, {b.x, 0, b.y}, {b.x, -kSlabDepth, b.y}, {a.x, -kSlabDepth, a.y}});
        normals.insert(normals.end(), {normal, normal, normal, normal});
        triangles.insert(triangles.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
    }
    engine::Mesh mesh;
    mesh.name = "TintrollTile";
    mesh.SetVertices(std::move(vertices));
    mesh.SetNormals(std::move(normals));
    mesh.SetTriangles(std::move(triangles));
    mesh.RecalculateBounds();
    return mesh;
}

engine::Mesh MakeBlock() {
    engine::Mesh cube = engine::Mesh::Cube(1);
    std::vector<glm::vec3> vertices = cube.Vertices();
    for (glm::vec3& v : vertices) v.y += 0.5f;
    cube.SetVertices(std::move(vertices));
    cube.RecalculateBounds();
    return cube;
}

engine::Mesh MakeGem() {
    const std::vector<glm::vec3> corners = {{0, 0.5f, 0}, {0.3f, 0, 0}, {0, 0, 0.3f}, {-0.3f, 0, 0}, {0, 0, -0.3f}, {0, -0.5f, 0}};
    const std::uint32_t faces[8][3] = {{0, 2, 1}, {0, 3, 2}, {0, 4, 3}, {0, 1, 4}, {5, 1, 2}, {5, 2, 3}, {5, 3, 4}, {5, 4, 1}};
    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> triangles;
    for (const auto& f : faces)
        for (std::uint32_t i : f) {
            // The index is taken before the vertex goes in, so it is that vertex's own place. The
            // 8 faces get 24 unshared vertices, which lets RecalculateNormals leave each facet
            // flat.
            triangles.push_back(static_cast<std::uint32_t>(vertices.size()));
            vertices.push_back(corners[i]);
        }
    engine::Mesh mesh;
    mesh.name = "TintrollGem";
    mesh.SetVertices(std::move(vertices));
    mesh.SetTriangles(std::move(triangles));
    mesh.RecalculateNormals();
    mesh.RecalculateBounds();
    return mesh;
}

}  // namespace

const std::shared_ptr<engine::Mesh>& TileSlab() {
    static const auto mesh = std::make_shared<engine::Mesh>(MakeSlab());
    return mesh;
}

const std::shared_ptr<engine::Mesh>& Block() {
    static const auto mesh = std::make_shared<engine::Mesh>(MakeBlock());
    return mesh;
}

const std::shared_ptr<engine::Mesh>& Ball() {
    static const auto mesh = std::make_shared<engine::Mesh>(engine::Mesh::Sphere(1, 24));
    return mesh;
}

const std::shared_ptr<engine::Mesh>& Gem() {
    static const auto mesh = std::make_shared<engine::Mesh>(MakeGem());
    return mesh;
}

}  // namespace tintroll::art
