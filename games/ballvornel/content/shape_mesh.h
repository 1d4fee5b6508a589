#pragma once
// Procedural low-poly shapes: a footprint sampled on a polar or square grid of cells, a top surface
// with an optional height profile, a slab of fixed thickness under it, rims where the footprint ends
// and walls inside it. The goal hole is a group of cells left open; its floor is built apart.

#include <cstdint>
#include <functional>
#include <vector>

#include <glm/glm.hpp>

namespace ballvornel {

struct MeshData {
    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> indices;
    void Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d);  // a b c d around, facing the viewer
    void Append(const MeshData& other);
};

enum class GridKind { Polar, Square };

struct ShapeDesign {
    GridKind grid = GridKind::Polar;
    float radius = 4;  // polar: outer radius; square: half the side
    int rings = 12;    // polar: cells along the radius; square: cells along half a side
    int sectors = 40;  // polar: cells around
    float thickness = 0.35f;
    float rimHeight = 0;  // 0: no rim
    float wallHeight = 0.6f;
    // Footprint and goal hole, tested at a cell's centre (x, z).
    std::function<bool(float, float)> inside;
    std::function<bool(float, float)> hole;
    // Extra walls along cell edges: a wall stands on the edge between two kept cells when true.
    std::function<bool(glm::vec2, glm::vec2)> wall;
    // Height of the top surface; must be 0 at the origin so the ball lands on it.
    std::function<float(float, float)> height;
};

struct ShapeMeshes {
    MeshData top;    // the surface the ball rolls on
    MeshData sides;  // slab edges and underside
    MeshData walls;  // rims and inner walls
    MeshData goalFloor;
    glm::vec3 holeCentre{0};
    glm::vec2 holeSize{1, 1};
};

ShapeMeshes BuildShapeMeshes(const ShapeDesign& design);

// A small faceted gem body, centred on the origin.
MeshData GemMesh(float size);

}  // namespace ballvornel
