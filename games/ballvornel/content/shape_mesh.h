#pragma once
// Procedural low-poly shapes: a footprint with a round goal hole cut into it, a top surface with an
// optional height profile, a slab of fixed thickness under it, a rim standing inside the outline
// wherever the design wants one, and walls along paths on the top. The floor that closes the goal hole
// on the level's last shape is built apart.

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "games/ballvornel/content/mesh_data.h"
#include "games/ballvornel/content/outline.h"

namespace ballvornel {

// A wall standing on the top along a path of (x, z) points, with round ends.
struct Wall {
    std::vector<glm::vec2> path;
    float thickness = 0.22f;
    float height = 0.55f;
};

struct ShapeDesign {
    outline::Field footprint;  // negative on the plate; the goal hole is cut from it
    glm::vec2 hole{0};
    float holeRadius = 0.6f;
    float thickness = 0.35f;
    float rimHeight = 0;  // 0: no rim
    // Where along the outline a rim stands (the hole never has one); everywhere when empty.
    std::function<bool(glm::vec2)> rimAt;
    std::vector<Wall> walls;
    // Height of the top surface; must be 0 at the origin so the ball lands on it.
    std::function<float(glm::vec2)> height;
};

inline constexpr float kRimWidth = 0.14f;

struct ShapeMeshes {
    MeshData top;    // the surface the ball rolls on
    MeshData sides;  // slab edges and underside
    MeshData walls;  // rims and inner walls
    MeshData goalFloor;
    MeshData collision;  // the top in fewer triangles, the edges and the walls: no underside
    glm::vec3 holeCentre{0};
    glm::vec2 holeSize{1, 1};
};

ShapeMeshes BuildShapeMeshes(const ShapeDesign& design);

// A small faceted gem body, centred on the origin.
MeshData GemMesh(float size);

}  // namespace ballvornel
