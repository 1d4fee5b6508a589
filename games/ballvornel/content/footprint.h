#pragma once
// A region of the x-z plane cut into triangles. The region is sampled on a square grid whose cells
// split into four triangles about their centres; a triangle that the outline crosses is clipped where
// the outline really runs (found by bisection), so the boundary follows curves instead of cells, and
// every crossing is computed once per grid edge so neighbouring triangles share it exactly.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "games/ballvornel/content/outline.h"

namespace ballvornel {

struct Footprint {
    std::vector<glm::vec2> points;
    std::vector<std::uint32_t> triangles;  // counter-clockwise from +x towards +z
    // The same region in fewer triangles: the cells well inside it are merged into larger squares,
    // whose edges meet the smaller ones at T-junctions. Good for collision, not for shading.
    std::vector<std::uint32_t> coarse;
    // Closed boundary loops of point indices, the region on the left of the direction of travel.
    std::vector<std::vector<std::uint32_t>> loops;
};

// The region where `region` is negative, within +-extent on both axes, on cells of side `cell`.
Footprint Tessellate(const outline::Field& region, float extent, float cell);

}  // namespace ballvornel
