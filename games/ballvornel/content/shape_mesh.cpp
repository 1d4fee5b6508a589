#include "games/ballvornel/content/shape_mesh.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ballvornel {

void MeshData::Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
    auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void MeshData::Append(const MeshData& other) {
    auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (std::uint32_t i : other.indices) indices.push_back(base + i);
}

namespace {

enum class Cell { Empty, Solid, Hole };

// A thin upright wall from a to b, faced on both sides.
void Fence(MeshData& m, glm::vec3 a, glm::vec3 b, float height) {
    glm::vec3 up(0, height, 0);
    m.Quad(b + up, b, a, a + up);
    m.Quad(a + up, a, b, b + up);
}

// One cell of the grid: its four corners in the xz plane, counter-clockwise seen from above.
struct Grid {
    int columns = 0, rows = 0;  // polar: columns are sectors, rows are rings
    std::vector<Cell> cells;
    std::vector<std::array<glm::vec2, 4>> corners;
    Cell At(int c, int r, bool wrap) const {
        if (wrap) c = (c % columns + columns) % columns;
        if (c < 0 || c >= columns || r < 0 || r >= rows) return Cell::Empty;
        return cells[r * columns + c];
    }
};

Grid MakeGrid(const ShapeDesign& d) {
    Grid g;
    if (d.grid == GridKind::Polar) {
        g.columns = d.sectors;
        g.rows = d.rings;
        float dr = d.radius / d.rings;
        for (int r = 0; r < g.rows; ++r)
            for (int c = 0; c < g.columns; ++c) {
                float a0 = 2 * 3.14159265f * c / g.columns, a1 = 2 * 3.14159265f * (c + 1) / g.columns;
                float r0 = r * dr, r1 = (r + 1) * dr;
                auto p = [](float rad, float a) { return glm::vec2(rad * std::cos(a), rad * std::sin(a)); };
                g.corners.push_back({p(r0, a0), p(r1, a0), p(r1, a1), p(r0, a1)});
            }
    } else {
        g.columns = g.rows = 2 * d.rings;
        float s = d.radius / d.rings;
        for (int r = 0; r < g.rows; ++r)
            for (int c = 0; c < g.columns; ++c) {
                float x0 = -d.radius + c * s, z0 = -d.radius + r * s;
                g.corners.push_back({glm::vec2(x0, z0), glm::vec2(x0 + s, z0), glm::vec2(x0 + s, z0 + s),
                                     glm::vec2(x0, z0 + s)});
            }
    }
    for (const auto& q : g.corners) {
        glm::vec2 centre = (q[0] + q[1] + q[2] + q[3]) * 0.25f;
        Cell cell = Cell::Empty;
        if (d.inside(centre.x, centre.y))
            cell = d.hole && d.hole(centre.x, centre.y) ? Cell::Hole : Cell::Solid;
        g.cells.push_back(cell);
    }
    return g;
}

}  // namespace

ShapeMeshes BuildShapeMeshes(const ShapeDesign& d) {
    ShapeMeshes out;
    Grid g = MakeGrid(d);
    bool polar = d.grid == GridKind::Polar;
    auto h = [&d](glm::vec2 p) { return d.height ? d.height(p.x, p.y) : 0.0f; };
    auto top = [&](glm::vec2 p) { return glm::vec3(p.x, h(p), p.y); };
    auto low = [&](glm::vec2 p) { return glm::vec3(p.x, h(p) - d.thickness, p.y); };
    glm::vec2 holeMin(1e9f), holeMax(-1e9f);
    int holeCells = 0;
    glm::vec2 holeSum(0);
    for (int r = 0; r < g.rows; ++r)
        for (int c = 0; c < g.columns; ++c) {
            Cell cell = g.At(c, r, polar);
            const auto& q = g.corners[r * g.columns + c];
            if (cell == Cell::Hole) {
                for (const auto& p : q) {
                    holeMin = glm::min(holeMin, p);
                    holeMax = glm::max(holeMax, p);
                }
                holeSum += (q[0] + q[1] + q[2] + q[3]) * 0.25f;
                ++holeCells;
                float y = -0.6f;
                out.goalFloor.Quad({q[0].x, y, q[0].y}, {q[3].x, y, q[3].y}, {q[2].x, y, q[2].y},
                                   {q[1].x, y, q[1].y});
                out.goalFloor.Quad({q[0].x, y - 0.2f, q[0].y}, {q[1].x, y - 0.2f, q[1].y},
                                   {q[2].x, y - 0.2f, q[2].y}, {q[3].x, y - 0.2f, q[3].y});
            }
            if (cell != Cell::Solid) continue;
            // Seen from above, corners run counter-clockwise in x-z; the engine is left-handed, so
            // the upward face lists them in reverse.
            out.top.Quad(top(q[0]), top(q[3]), top(q[2]), top(q[1]));
            out.sides.Quad(low(q[0]), low(q[1]), low(q[2]), low(q[3]));
            // Square cells: edge i (q[i] to q[i+1]) faces the neighbour at (dc[i], dr[i]).
            const int dc[4] = {0, 1, 0, -1};
            const int dr[4] = {-1, 0, 1, 0};
            // Polar cells: edge 0 (q0-q1) is the sector start (c - 1), edge 1 (q1-q2) the outer ring
            // (r + 1), edge 2 (q2-q3) the sector end (c + 1), edge 3 (q3-q0) the inner ring (r - 1).
            const int pdc[4] = {-1, 0, 1, 0};
            const int pdr[4] = {0, 1, 0, -1};
            for (int e = 0; e < 4; ++e) {
                int nc = c + (polar ? pdc[e] : dc[e]);
                int nr = r + (polar ? pdr[e] : dr[e]);
                if (polar && nr < 0) continue;  // the centre closes on itself
                Cell neighbour = g.At(nc, nr, polar);
                glm::vec2 a = q[e], b = q[(e + 1) % 4];
                if (neighbour != Cell::Solid) {
                    out.sides.Quad(top(b), low(b), low(a), top(a));
                    if (d.rimHeight > 0 && neighbour == Cell::Empty)
                        Fence(out.walls, top(a), top(b), d.rimHeight);
                } else if (d.wall && (e == 1 || e == 2) && d.wall(a, b)) {
                    Fence(out.walls, top(a), top(b), d.wallHeight);
                }
            }
        }
    if (holeCells > 0) {
        glm::vec2 centre = holeSum / static_cast<float>(holeCells);
        out.holeCentre = glm::vec3(centre.x, -0.45f, centre.y);
        out.holeSize = glm::max(holeMax - holeMin, glm::vec2(0.8f));
    }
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
        m.vertices.insert(m.vertices.end(), {up, b, a, down, a, b});
        m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base + 3, base + 4, base + 5});
    }
    return m;
}

}  // namespace ballvornel
