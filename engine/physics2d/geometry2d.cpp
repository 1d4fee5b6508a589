/*
 * Measures, tests and cuts up lists of 2D points without keeping any state between calls. The
 * hull, convexity, crossing and ear tests all read the sign of one cross product, so the order of
 * the corners matters. ConvexHull makes that order itself by sorting and then passes its result
 * through DropNearDuplicates, while IsConvex and Triangulate expect counter-clockwise corners from
 * the caller.
 */
#include "engine/physics2d/geometry2d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace engine {
namespace {

// Twice the signed area of triangle o, a, b: positive when b lies left of the line from o to a.
// (0,0), (1,0), (0,1) gives 1; swapping the last two gives -1.
float Cross(const glm::vec2& o, const glm::vec2& a, const glm::vec2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Strictly inside or on the edges of the counter-clockwise triangle abc.
bool InTriangle(const glm::vec2& p, const glm::vec2& a, const glm::vec2& b, const glm::vec2& c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

}  // namespace

bool AllFinite(std::span<const glm::vec2> points) {
    return std::all_of(points.begin(), points.end(), [](const glm::vec2& p) { return IsFinite(p); });
}

// The tolerance is absolute and applies to each of the six numbers separately; a difference equal
// to it still matches.
bool Affine2D::ApproxEquals(const Affine2D& other, float tolerance) const {
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 2; ++r)
            if (std::abs(linear[c][r] - other.linear[c][r]) > tolerance) return false;
    return std::abs(offset.x - other.offset.x) <= tolerance &&
           std::abs(offset.y - other.offset.y) <= tolerance;
}

float SignedArea(std::span<const glm::vec2> polygon) {
    float twice = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const glm::vec2& a = polygon[i];
        // The modulo closes the outline from the last corner to the first. A counter-clockwise
        // unit square sums to 2, so its area is 1.
        const glm::vec2& b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice * 0.5f;
}

std::vector<glm::vec2> ConvexHull(std::span<const glm::vec2> points, float weldDistance) {
    std::vector<glm::vec2> sorted;
    sorted.reserve(points.size());
    for (const glm::vec2& p : points)
        if (IsFinite(p)) sorted.push_back(p);
    // The chain below needs points ordered by x, then y. Non-finite points had to go first, as a
    // NaN would break the ordering std::sort relies on.
    std::sort(sorted.begin(), sorted.end(),
              [](const glm::vec2& a, const glm::vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (sorted.size() < 3) return sorted;

    // Monotone chain; popping on cross <= 0 drops collinear points as well.
    std::vector<glm::vec2> hull(2 * sorted.size());
    // Number of hull entries in use; the vector is sized for both passes and trimmed at the end.
    size_t k = 0;
    for (const glm::vec2& p : sorted) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
        hull[k++] = p;
    }
    // The upper chain walks back from the second to last point. The lower bound stops it from
    // popping points of the finished lower chain.
    for (size_t i = sorted.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], sorted[i]) <= 0) --k;
        hull[k++] = sorted[i];
    }
    // The walk back ends on the starting point, so the last entry repeats the first.
    hull.resize(k - 1);

    std::vector<glm::vec2> welded = DropNearDuplicates(hull, weldDistance);
    // DropNearDuplicates compares along the list only, so the gap between last and first point is
    // closed here.
    while (welded.size() > 1 && glm::distance(welded.front(), welded.back()) < weldDistance)
        welded.pop_back();
    return welded;
}

bool IsConvex(std::span<const glm::vec2> polygon) {
    size_t n = polygon.size();
    if (n < 3) return false;
    // Every corner must turn left: a clockwise outline or a straight corner fails.
    for (size_t i = 0; i < n; ++i)
        if (Cross(polygon[i], polygon[(i + 1) % n], polygon[(i + 2) % n]) <= 0) return false;
    return true;
}

bool IsSimple(std::span<const glm::vec2> polygon) {
    size_t n = polygon.size();
    auto side = [](const glm::vec2& o, const glm::vec2& a, const glm::vec2& b) {
        float c = Cross(o, a, b);
        return (c > 0) - (c < 0);
    };
    // Checks the bounding box only, which is enough because it is asked about points already found
    // to be on the segment's line.
    auto onSegment = [](const glm::vec2& a, const glm::vec2& b, const glm::vec2& p) {
        return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
               p.y <= std::max(a.y, b.y);
    };
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j) {
            if (j == i + 1 || (i == 0 && j == n - 1)) continue;  // neighbours share a corner
            const glm::vec2 &a = polygon[i], &b = polygon[(i + 1) % n];
            const glm::vec2 &c = polygon[j], &d = polygon[(j + 1) % n];
            int d1 = side(a, b, c), d2 = side(a, b, d), d3 = side(c, d, a), d4 = side(c, d, b);
            if (d1 != d2 && d3 != d4) return false;
            // Catches overlapping collinear edges: there all four sides are 0, so the crossing
            // test above sees no difference.
            if ((d1 == 0 && onSegment(a, b, c)) || (d2 == 0 && onSegment(a, b, d)) ||
                (d3 == 0 && onSegment(c, d, a)) || (d4 == 0 && onSegment(c, d, b)))
                return false;
        }
    return true;
}

std::vector<glm::vec2> Triangulate(std::span<const glm::vec2> polygon) {
    std::vector<glm::vec2> ring(polygon.begin(), polygon.end());
    std::vector<glm::vec2> triangles;
    // Each pass removes one corner, flat or ear, so the loop ends. A square gives one ear and
    // leaves three corners, six points in all.
    while (ring.size() > 3) {
        size_t n = ring.size();
        bool cut = false;
        for (size_t i = 0; i < n && !cut; ++i) {
            const glm::vec2& a = ring[(i + n - 1) % n];
            const glm::vec2& b = ring[i];
            const glm::vec2& c = ring[(i + 1) % n];
            float corner = Cross(a, b, c);
            if (corner == 0) {  // a flat corner adds nothing: drop it
                ring.erase(ring.begin() + static_cast<long>(i));
                cut = true;
                continue;
            }
            if (corner < 0) continue;  // reflex
            bool blocked = false;
            for (size_t j = 0; j < n && !blocked; ++j) {
                if (j == i || j == (i + 1) % n || j == (i + n - 1) % n) continue;
                blocked = InTriangle(ring[j], a, b, c);
            }
            if (blocked) continue;
            // a, b and c refer into ring, so they must be copied out before the erase shifts its
            // elements.
            triangles.insert(triangles.end(), {a, b, c});
            ring.erase(ring.begin() + static_cast<long>(i));
            cut = true;
        }
        if (!cut) return {};
    }
    if (ring.size() == 3 && Cross(ring[0], ring[1], ring[2]) > 0)
        triangles.insert(triangles.end(), ring.begin(), ring.end());
    return triangles;
}

std::vector<glm::vec2> DropNearDuplicates(std::span<const glm::vec2> points, float minDistance) {
    std::vector<glm::vec2> kept;
    kept.reserve(points.size());
    for (const glm::vec2& p : points) {
        if (!IsFinite(p)) continue;
        // Measured from the last kept point, not the previous input: with a minimum of 1, x values
        // 0, 0.4, 0.8 and 1.2 keep 0 and 1.2.
        if (kept.empty() || glm::distance(kept.back(), p) >= minDistance) kept.push_back(p);
    }
    return kept;
}

}  // namespace engine
