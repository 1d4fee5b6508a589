/*
 * Turns a row of points into a flat ribbon of triangles turned towards the camera. AddStrip opens
 * a draw in the render list, widens each point into a pair of vertices across the strip, joins
 * neighbouring pairs with two triangles, and closes the draw.
 */
#include "engine/render/strip_geometry.h"

#include <algorithm>

namespace engine {
namespace {

glm::vec3 SafeNormalize(glm::vec3 v, glm::vec3 fallback) {
    float len = glm::length(v);
    // Coincident points, or a strip seen end on, give a length near zero; dividing by it would put
    // NaN into the vertices.
    return len > 1e-8f ? v / len : fallback;
}

}  // namespace

GeometryDraw* AddStrip(RenderList& list, const std::vector<StripPoint>& points, bool closed) {
    const size_t n = points.size();
    if (n < 2) return nullptr;
    // A closed strip visits the first point again; its ends then bend like any other corner.
    const size_t count = closed ? n + 1 : n;
    // The loop asks for k from -1 to count. With four points, a closed strip maps -1 to 3 and 4 to
    // 0, while an open one repeats its end point.
    auto at = [&](long k) -> const StripPoint& {
        if (closed) return points[static_cast<size_t>((k % static_cast<long>(n) + static_cast<long>(n)) % n)];
        return points[static_cast<size_t>(std::clamp(k, 0L, static_cast<long>(n) - 1))];
    };
    GeometryDraw& g = list.BeginGeometry();
    glm::vec3 centre(0.0f);
    for (long k = 0; k < static_cast<long>(count); ++k) {
        const StripPoint& p = at(k);
        glm::vec3 along = SafeNormalize(at(k + 1).position - at(k - 1).position, list.view.right);
        // Ortho cameras look along one axis; perspective ones from their position.
        glm::vec3 toEye = list.view.orthographic
                              ? -list.view.forward
                              : SafeNormalize(list.view.position - p.position, -list.view.forward);
        glm::vec3 side = SafeNormalize(glm::cross(along, toEye), list.view.up) * (p.width * 0.5f);
        // The closing copy takes 1 instead of the first point's own u, or the texture would run
        // backwards over the last segment.
        float u = closed && k == static_cast<long>(n) ? 1.0f : p.u;
        list.vertices.push_back({p.position - side, {u, 0.0f}, p.color});
        list.vertices.push_back({p.position + side, {u, 1.0f}, p.color});
        centre += p.position;
    }
    for (std::uint32_t k = 0; k + 1 < count; ++k) {
        std::uint32_t a = 2 * k;
        list.indices.insert(list.indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
    }
    g.pivot = centre / static_cast<float>(count);
    list.EndGeometry();
    return list.geometry.empty() ? nullptr : &list.geometry.back();
}

}  // namespace engine
