#pragma once
// Camera-facing ribbons through a list of world points, as lines and trails draw them.

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/color.h"
#include "engine/render/render_list.h"

namespace engine {

struct StripPoint {
    glm::vec3 position;
    float width;
    Color color;
    float u;  // texture coordinate along the strip
};

// Two vertices per point, perpendicular to both the strip and the view; nothing for fewer than two
// points. Returns the draw so the caller can set material and sorting, or none.
GeometryDraw* AddStrip(RenderList& list, const std::vector<StripPoint>& points, bool closed);

}  // namespace engine
