/*
 * Cuts a polygon into triangles by repeatedly removing a convex corner whose triangle holds no
 * other ring vertex. The ring holds indices into the input, turned counter-clockwise first so that
 * a positive Cross means a convex corner. A simple polygon of n points without degenerate corners
 * gives n - 2 triangles.
 */
#include "engine/render/polygon_triangulation.h"

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

float Cross(glm::vec2 o, glm::vec2 a, glm::vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Needs a counter-clockwise triangle. Points on an edge or corner count as inside, so they block
// an ear.
bool InTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

}  // namespace

std::vector<std::uint16_t> TriangulatePolygon(const std::vector<glm::vec2>& points) {
    std::vector<std::uint16_t> out;
    const size_t n = points.size();
    // Indices must fit in 16 bits.
    if (n < 3 || n > 65535) return out;
    float area = 0;
    for (size_t i = 0; i < n; ++i) {
        const glm::vec2 &a = points[i], &b = points[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    std::vector<std::uint16_t> ring(n);
    std::iota(ring.begin(), ring.end(), 0);
    if (area < 0) std::reverse(ring.begin(), ring.end());

    // Every pass over the ring must cut an ear; a pass without one means the input is not simple.
    size_t guard = ring.size();
    size_t i = 0;
    while (ring.size() > 3 && guard > 0) {
        size_t m = ring.size();
        std::uint16_t ia = ring[(i + m - 1) % m], ib = ring[i % m], ic = ring[(i + 1) % m];
        glm::vec2 a = points[ia], b = points[ib], c = points[ic];
        bool ear = Cross(a, b, c) > 0;
        for (size_t k = 0; ear && k < m; ++k) {
            std::uint16_t ip = ring[k];
            if (ip == ia || ip == ib || ip == ic) continue;
            if (InTriangle(points[ip], a, b, c)) ear = false;
        }
        if (ear) {
            // For a convex square 0, 1, 2, 3 the first ear is (3, 0, 1), leaving 1, 2, 3 as the
            // last triangle.
            out.insert(out.end(), {ia, ib, ic});
            ring.erase(ring.begin() + static_cast<long>(i % m));
            guard = ring.size();
            if (i >= ring.size()) i = 0;
        } else {
            i = (i + 1) % m;
            --guard;
        }
    }
    if (ring.size() == 3 && Cross(points[ring[0]], points[ring[1]], points[ring[2]]) > 0)
        out.insert(out.end(), {ring[0], ring[1], ring[2]});
    return out;
}

}  // namespace engine
