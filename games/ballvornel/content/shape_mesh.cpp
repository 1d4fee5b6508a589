/*
 * Turns one design into the meshes that draw it and the one that collides. The footprint, with the
 * hole cut out, is tessellated once; the same points are lifted to the surface height for the top
 * and lowered by the thickness for the underside. The boundary loops of that tessellation, thinned
 * first, give both the slab's edges and the rims, so these line up. Rims and inner walls are built
 * into one shared wall mesh, and the collision mesh takes its copy of that mesh only once both are
 * in it.
 */
#include "games/ballvornel/content/shape_mesh.h"

#include <algorithm>
#include <cmath>

#include "games/ballvornel/content/footprint.h"

namespace ballvornel {

namespace {

// Grid of the tessellation: fine enough that outlines read as curves from the camera.
constexpr float kExtent = 4.8f;
constexpr float kCell = 0.1f;
// Inner walls reach a little into the slab, so no seam shows where they stand on a sloped top; a rim
// stands on the top exactly, its outer face flush with the slab's edge below it.
constexpr float kWallFooting = 0.05f;
// Eight steps over a half circle turn 22.5 degrees each.
constexpr int kCapSteps = 8;
constexpr float kGoalFloorTop = -0.6f;
constexpr float kGoalFloorDepth = 0.2f;

// A quarter turn from +x towards +z: (1, 0) becomes (0, 1).
glm::vec2 Left(glm::vec2 d) {
    return {-d.y, d.x};
}

glm::vec3 Flat(glm::vec2 v) {
    return {v.x, 0, v.y};
}

using Surface = std::function<float(glm::vec2)>;

// Builds walls along paths: crisp edges between the faces, smooth along gentle bends, round ends.
class WallBuilder {
public:
    // The mesh and the surface are held by reference, so both must outlive the builder.
    WallBuilder(MeshData& mesh, const Surface& surface, float footing)
        : m_(mesh), surface_(surface), footing_(footing) {}

    void Build(const std::vector<glm::vec2>& path, float thickness, float height, bool closed) {
        const int n = static_cast<int>(path.size());
        if (n < 2) return;
        const float half = thickness * 0.5f;
        // Indices wrap, so a closed path may ask for point -1 or n. Neighbouring points must
        // differ, as a zero difference has no direction.
        auto direction = [&](int from, int to) {
            return glm::normalize(path[(to + n) % n] - path[(from + n) % n]);
        };
        std::vector<glm::vec2> left(n), right(n);
        std::vector<bool> sharp(n, false);
        for (int k = 0; k < n; ++k) {
            bool first = k == 0 && !closed, last = k == n - 1 && !closed;
            glm::vec2 in = first ? direction(0, 1) : direction(k - 1, k);
            glm::vec2 out = last ? in : direction(k, k + 1);
            // The offset at a bend lies along the mean of the two left normals and is lengthened
            // to keep the wall's full thickness on both sides. A right-angle turn has a dot
            // product of 0.707, so the reach is 1.41 times half the thickness. The floor of 0.35
            // stops tight turns from growing spikes, at about 2.86 times.
            glm::vec2 miter = glm::normalize(Left(in) + Left(out));
            float reach = half / std::max(glm::dot(miter, Left(out)), 0.35f);
            left[k] = path[k] + miter * reach;
            right[k] = path[k] - miter * reach;
            // A cosine below 0.9 is a turn of more than about 26 degrees.
            sharp[k] = glm::dot(in, out) < 0.9f;
        }
        // Each point has a rung that ends the segment before it and one that starts the segment
        // after it. A gentle bend shares one rung between the two, while a sharp bend gets two at
        // the same place, so the faces do not share vertices across the corner.
        std::vector<Rung> in(n), out(n);
        for (int k = 0; k < n; ++k) {
            in[k] = MakeRung(left[k], right[k], height);
            out[k] = sharp[k] ? MakeRung(left[k], right[k], height) : in[k];
        }
        // A closed path has one more segment, from the last point back to the first.
        const int segments = closed ? n : n - 1;
        for (int s = 0; s < segments; ++s) {
            const Rung& a = out[s];
            const Rung& b = in[(s + 1) % n];
            glm::vec3 side = Flat(Left(direction(s, s + 1)));
            m_.QuadFacing(a.leftBase, a.leftTop, b.leftTop, b.leftBase, side);
            m_.QuadFacing(a.rightBase, a.rightTop, b.rightTop, b.rightBase, -side);
            m_.QuadFacing(a.topLeft, b.topLeft, b.topRight, a.topRight, {0, 1, 0});
        }
        if (!closed) {
            Cap(path[0], direction(0, 1), half, height);
            // The direction is negated because a cap wants the way from the end back into the
            // wall.
            Cap(path[n - 1], -direction(n - 2, n - 1), half, height);
        }
    }

private:
    // The corners of the wall's cross-section at one point of its path, one vertex per face.
    struct Rung {
        std::uint32_t leftBase, leftTop, rightBase, rightTop, topLeft, topRight;
    };

    glm::vec3 Base(glm::vec2 p) const { return {p.x, surface_(p) - footing_, p.y}; }
    glm::vec3 Top(glm::vec2 p, float height) const { return {p.x, surface_(p) + height, p.y}; }

    Rung MakeRung(glm::vec2 l, glm::vec2 r, float height) {
        return {m_.Add(Base(l)),        m_.Add(Top(l, height)), m_.Add(Base(r)),
                m_.Add(Top(r, height)), m_.Add(Top(l, height)), m_.Add(Top(r, height))};
    }

    // A half-round end at `end`, bulging away from `into` (the way the wall runs from there).
    void Cap(glm::vec2 end, glm::vec2 into, float half, float height) {
        glm::vec2 side = Left(into);
        std::uint32_t centre = m_.Add(Top(end, height));
        std::uint32_t lastBase = 0, lastTop = 0, lastCover = 0;
        glm::vec2 last = end;
        for (int k = 0; k <= kCapSteps; ++k) {
            // The angle runs from the left side, round the far end, to the right side, so the arc
            // meets the wall's two faces.
            float a = 3.14159265f * k / kCapSteps;
            glm::vec2 p = end + (side * std::cos(a) - into * std::sin(a)) * half;
            std::uint32_t base = m_.Add(Base(p)), top = m_.Add(Top(p, height)),
                          cover = m_.Add(Top(p, height));
            if (k > 0) {
                m_.QuadFacing(lastBase, lastTop, top, base, Flat((last + p) * 0.5f - end));
                m_.TriangleFacing(centre, lastCover, cover, {0, 1, 0});
            }
            lastBase = base;
            lastTop = top;
            lastCover = cover;
            last = p;
        }
    }

    MeshData& m_;
    const Surface& surface_;
    const float footing_;
};

// Unit direction in which the field grows, by central differences; the step is not divided out
// since the result is normalized. A flat spot yields zero instead of a division by zero.
glm::vec2 Gradient(const outline::Field& f, glm::vec2 p) {
    const float h = 1e-3f;
    glm::vec2 g(f(p + glm::vec2(h, 0)) - f(p - glm::vec2(h, 0)),
                f(p + glm::vec2(0, h)) - f(p - glm::vec2(0, h)));
    float length = glm::length(g);
    return length > 0 ? g / length : glm::vec2(0);
}

// The points of a boundary loop, less those that crowd the last one kept: where the outline passes
// close to a grid sample, crossings bunch up and would only jitter the directions along it.
std::vector<glm::vec2> Outline(const Footprint& fp, const std::vector<std::uint32_t>& loop) {
    std::vector<glm::vec2> points;
    for (std::uint32_t i : loop)
        if (points.empty() || glm::length(fp.points[i] - points.back()) > kCell * 0.4f)
            points.push_back(fp.points[i]);
    // The last points may crowd the first one, which the loop above never compares. A tiny loop
    // can shrink to a single point here, so callers check for at least three.
    while (points.size() > 1 && glm::length(points.front() - points.back()) <= kCell * 0.4f)
        points.pop_back();
    return points;
}

// The rims of one boundary loop: a closed wall when the rim runs all the way round, else one wall
// per stretch that has a rim.
void Rims(const ShapeDesign& d, const std::vector<glm::vec2>& points, const outline::Field& hole,
          WallBuilder& walls) {
    const int n = static_cast<int>(points.size());
    if (n < 3) return;
    std::vector<glm::vec2> centre(n);
    std::vector<bool> rim(n);
    for (int k = 0; k < n; ++k) {
        glm::vec2 p = points[k];
        // A boundary point lies on the outline or on the hole, and the field nearer to zero tells
        // which.
        bool onOutline = std::abs(d.footprint(p)) < std::abs(hole(p));
        rim[k] = onOutline && (!d.rimAt || d.rimAt(p));
        // The field is negative on the plate, so going against the gradient moves inwards. Half
        // the rim's width puts the outer face on the outline.
        centre[k] = p - Gradient(d.footprint, p) * (kRimWidth * 0.5f);
    }
    // Looks for a point where a rim begins after a gap, so that a stretch across index 0 is not
    // split. With rims at 0, 3 and 4 of five points, start is 3 and the run is 3, 4, 0. No such
    // point means that the rim is everywhere or nowhere.
    int start = -1;
    for (int k = 0; k < n; ++k)
        if (!rim[k] && rim[(k + 1) % n]) start = (k + 1) % n;
    if (start < 0) {
        if (rim[0]) walls.Build(centre, kRimWidth, d.rimHeight, true);
        return;
    }
    for (int k = 0; k < n;) {
        int at = (start + k) % n;
        if (!rim[at]) {
            ++k;
            continue;
        }
        std::vector<glm::vec2> run;
        while (k < n && rim[(start + k) % n]) run.push_back(centre[(start + k++) % n]);
        walls.Build(run, kRimWidth, d.rimHeight, false);
    }
}

// A closed disc from -0.6 down to -0.8. The side has its own vertices, apart from those of the two
// faces, to keep the edge between them crisp.
MeshData GoalFloor(glm::vec2 centre, float radius) {
    MeshData m;
    const int steps = 40;
    const float low = kGoalFloorTop - kGoalFloorDepth;
    std::uint32_t up = m.Add({centre.x, kGoalFloorTop, centre.y});
    std::uint32_t down = m.Add({centre.x, low, centre.y});
    std::vector<glm::vec2> rim;
    std::vector<std::uint32_t> top, bottom, sideTop, sideBottom;
    for (int k = 0; k < steps; ++k) {
        float a = 2 * 3.14159265f * k / steps;
        glm::vec2 p = centre + glm::vec2(std::cos(a), std::sin(a)) * radius;
        rim.push_back(p);
        top.push_back(m.Add({p.x, kGoalFloorTop, p.y}));
        bottom.push_back(m.Add({p.x, low, p.y}));
        sideTop.push_back(m.Add({p.x, kGoalFloorTop, p.y}));
        sideBottom.push_back(m.Add({p.x, low, p.y}));
    }
    for (int k = 0; k < steps; ++k) {
        int l = (k + 1) % steps;
        m.TriangleFacing(up, top[k], top[l], {0, 1, 0});
        m.TriangleFacing(down, bottom[k], bottom[l], {0, -1, 0});
        m.QuadFacing(sideTop[k], sideTop[l], sideBottom[l], sideBottom[k],
                     Flat((rim[k] + rim[l]) * 0.5f - centre));
    }
    return m;
}

}  // namespace

ShapeMeshes BuildShapeMeshes(const ShapeDesign& d) {
    ShapeMeshes out;
    Surface surface = [&d](glm::vec2 p) { return d.height ? d.height(p) : 0.0f; };
    outline::Field hole = outline::Circle(d.hole, d.holeRadius);
    Footprint fp = Tessellate(outline::Cut(d.footprint, hole), kExtent, kCell);

    // Kept apart until the end, because the collision mesh takes the edges without the underside.
    MeshData underside, edges;
    for (glm::vec2 p : fp.points) {
        out.top.Add({p.x, surface(p), p.y});
        underside.Add({p.x, surface(p) - d.thickness, p.y});
    }
    // The coarse triangles index the same points as the fine ones, so the vertices must be copied
    // whole and in order, before anything is appended.
    out.collision.vertices = out.top.vertices;
    // Counter-clockwise from +x towards +z is seen from below in a left-handed frame.
    for (size_t t = 0; t + 2 < fp.triangles.size(); t += 3) {
        out.top.Triangle(fp.triangles[t], fp.triangles[t + 2], fp.triangles[t + 1]);
        underside.Triangle(fp.triangles[t], fp.triangles[t + 1], fp.triangles[t + 2]);
    }
    for (size_t t = 0; t + 2 < fp.coarse.size(); t += 3)
        out.collision.Triangle(fp.coarse[t], fp.coarse[t + 2], fp.coarse[t + 1]);
    // Rims use no footing: their outer face is flush with the slab's edge and would overlap it if
    // it reached lower.
    WallBuilder rims(out.walls, surface, 0);
    for (const std::vector<std::uint32_t>& loop : fp.loops) {
        std::vector<glm::vec2> points = Outline(fp, loop);
        const int n = static_cast<int>(points.size());
        if (n < 3) continue;
        std::vector<std::uint32_t> high(n), low(n);
        for (int k = 0; k < n; ++k) {
            glm::vec2 p = points[k];
            // The edges get vertices of their own, at the same heights as the top and the
            // underside.
            high[k] = edges.Add({p.x, surface(p), p.y});
            low[k] = edges.Add({p.x, surface(p) - d.thickness, p.y});
        }
        for (int k = 0; k < n; ++k) {
            int l = (k + 1) % n;
            glm::vec2 run = points[l] - points[k];
            // The plate lies on the left of the loop, so its edge faces right.
            edges.QuadFacing(high[k], high[l], low[l], low[k], {run.y, 0, -run.x});
        }
        if (d.rimHeight > 0) Rims(d, points, hole, rims);
    }
    WallBuilder walls(out.walls, surface, kWallFooting);
    for (const Wall& wall : d.walls) walls.Build(wall.path, wall.thickness, wall.height, false);
    out.sides = underside;
    out.sides.Append(edges);
    // Must come after the rims and the inner walls are built, since it copies what the wall mesh
    // holds by then.
    out.collision.Append(edges);
    out.collision.Append(out.walls);

    // Wider than the hole by 0.25 all round, so the default radius of 0.6 gives a floor of 0.85.
    out.goalFloor = GoalFloor(d.hole, d.holeRadius + 0.25f);
    out.holeCentre = glm::vec3(d.hole.x, -0.45f, d.hole.y);
    out.holeSize = glm::vec2(2 * d.holeRadius);
    return out;
}

MeshData GemMesh(float size) {
    MeshData m;
    float s = size * 0.5f;
    glm::vec3 up(0, s * 1.3f, 0), down(0, -s * 1.3f, 0);
    glm::vec3 ring[4] = {{s, 0, 0}, {0, 0, s}, {-s, 0, 0}, {0, 0, -s}};
    for (int i = 0; i < 4; ++i) {
        glm::vec3 a = ring[i], b = ring[(i + 1) % 4];
        auto base = static_cast<std::uint32_t>(m.vertices.size());
        // Each face gets three vertices of its own, 24 in all, so the facets stay flat. The lower
        // face lists the ring points in the opposite order, which makes both face outwards.
        m.vertices.insert(m.vertices.end(), {up, b, a, down, a, b});
        m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base + 3, base + 4, base + 5});
    }
    return m;
}

}  // namespace ballvornel
