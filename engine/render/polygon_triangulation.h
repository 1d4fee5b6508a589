#pragma once
// Ear clipping for simple polygons of either winding.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// Index triples into points, counter-clockwise. Degenerate or self-crossing input yields whatever
// ears could be cut (possibly none), never an endless loop.
std::vector<std::uint16_t> TriangulatePolygon(const std::vector<glm::vec2>& points);

}  // namespace engine
