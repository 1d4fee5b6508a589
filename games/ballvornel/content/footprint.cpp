/*
 * Turns a region, given as a field that is negative inside, into triangles and closed outline
 * loops over one shared list of points. A pass over a square grid splits the cells wholly inside
 * into two triangles and clips the border cells in four around their centre. That pass also fills
 * full_ and next_, which Merge and Loops then read, so it has to come first. The coarse list
 * covers the same area with fewer triangles, by joining full cells into larger squares.
 */
#include "games/ballvornel/content/footprint.h"

#include <cmath>
#include <unordered_map>

namespace ballvornel {

namespace {

// Samples share one numbering: the cell corners row by row, then the cell centres. An object
// serves for one Run, which moves the result out.
class Tessellation {
public:
    // The extra cell leaves room for the shifted origin. With extent 1 and cell 0.5 there are 5
    // cells a side, 36 corners and 25 centres, and the grid runs from about -1.18 to 1.32.
    Tessellation(const outline::Field& region, float extent, float cell)
        : region_(region),
          n_(static_cast<int>(std::ceil(2 * extent / cell)) + 1),
          cell_(cell),
          // Off the round numbers designers use, so straight outlines do not run along grid lines.
          origin_(-n_ * cell * 0.5f + cell * 0.137f) {
        const int corners = (n_ + 1) * (n_ + 1);
        value_.resize(corners + n_ * n_);
        pointOf_.assign(value_.size(), -1);
        for (int id = 0; id < static_cast<int>(value_.size()); ++id) value_[id] = region_(At(id));
    }

    Footprint Run() {
        full_.assign(n_ * n_, false);
        for (int j = 0; j < n_; ++j)
            for (int i = 0; i < n_; ++i) Cell(i, j);
        Merge();
        Loops();
        return std::move(out_);
    }

private:
    int Corner(int i, int j) const { return j * (n_ + 1) + i; }
    int Centre(int i, int j) const { return (n_ + 1) * (n_ + 1) + j * n_ + i; }
    glm::vec2 At(int id) const {
        const int corners = (n_ + 1) * (n_ + 1);
        if (id < corners) return {origin_ + (id % (n_ + 1)) * cell_, origin_ + (id / (n_ + 1)) * cell_};
        id -= corners;
        return {origin_ + (id % n_ + 0.5f) * cell_, origin_ + (id / n_ + 0.5f) * cell_};
    }
    // A value of exactly zero counts as outside.
    bool Inside(int id) const { return value_[id] < 0; }

    // A sample becomes an output point on first use, so triangles share it and unused samples are
    // left out.
    std::uint32_t Point(int id) {
        if (pointOf_[id] < 0) {
            pointOf_[id] = static_cast<int>(out_.points.size());
            out_.points.push_back(At(id));
        }
        return static_cast<std::uint32_t>(pointOf_[id]);
    }

    // Where the outline crosses the grid edge between two samples, found once per edge.
    std::uint32_t Crossing(int a, int b) {
        // Ordered, so both triangles along an edge get the same key and the same point, whichever
        // way they run it.
        int lo = std::min(a, b), hi = std::max(a, b);
        auto key = (static_cast<std::uint64_t>(lo) << 32) | static_cast<std::uint32_t>(hi);
        auto found = crossing_.find(key);
        if (found != crossing_.end()) return found->second;
        glm::vec2 from = At(lo), to = At(hi);
        bool fromInside = Inside(lo);
        float t0 = 0, t1 = 1;
        // Halves the stretch 24 times, keeping t0 on the side of the first sample. This relies on
        // the two samples lying on opposite sides, which Clip checks.
        for (int k = 0; k < 24; ++k) {
            float mid = (t0 + t1) * 0.5f;
            if ((region_(from + (to - from) * mid) < 0) == fromInside)
                t0 = mid;
            else
                t1 = mid;
        }
        auto index = static_cast<std::uint32_t>(out_.points.size());
        out_.points.push_back(from + (to - from) * ((t0 + t1) * 0.5f));
        crossing_.emplace(key, index);
        return index;
    }

    void Emit(std::uint32_t a, std::uint32_t b, std::uint32_t c, bool alsoCoarse) {
        // The cross product is twice the signed area, so clockwise triangles are dropped along
        // with slivers.
        glm::vec2 u = out_.points[b] - out_.points[a], v = out_.points[c] - out_.points[a];
        if (u.x * v.y - u.y * v.x < 1e-9f) return;  // a sliver where the outline passes a sample
        out_.triangles.insert(out_.triangles.end(), {a, b, c});
        if (alsoCoarse) out_.coarse.insert(out_.coarse.end(), {a, b, c});
    }

    // The part of the triangle a b c (counter-clockwise) inside the region, and the stretch of outline
    // through it, run from where it leaves the region to where it comes back.
    void Clip(int a, int b, int c) {
        const int ids[3] = {a, b, c};
        std::uint32_t polygon[5];
        int count = 0;
        int leave = -1, enter = -1;
        // With only a inside, the polygon is a, the crossing on ab and the crossing on ca: one
        // triangle. With two corners inside it has four points and gives two.
        for (int k = 0; k < 3; ++k) {
            int u = ids[k], v = ids[(k + 1) % 3];
            if (Inside(u)) polygon[count++] = Point(u);
            if (Inside(u) != Inside(v)) {
                std::uint32_t p = Crossing(u, v);
                polygon[count++] = p;
                (Inside(u) ? leave : enter) = static_cast<int>(p);
            }
        }
        for (int k = 1; k + 1 < count; ++k) Emit(polygon[0], polygon[k], polygon[k + 1], true);
        // The neighbour runs the shared edge the other way, so the point where this triangle
        // enters is where the neighbour leaves, and the links chain up. The region lies to the
        // left of the outline.
        if (leave >= 0 && enter >= 0)
            next_[static_cast<std::uint32_t>(leave)] = static_cast<std::uint32_t>(enter);
    }

    void Cell(int i, int j) {
        const int c0 = Corner(i, j), c1 = Corner(i + 1, j), c2 = Corner(i + 1, j + 1), c3 = Corner(i, j + 1);
        const int m = Centre(i, j);
        // The centre counts too, so a cell with a hole in its middle is clipped even when its
        // corners are all inside.
        int in = Inside(c0) + Inside(c1) + Inside(c2) + Inside(c3) + Inside(m);
        if (in == 0) return;
        if (in == 5) {
            // Kept out of the coarse list, since Merge covers this cell there.
            Emit(Point(c0), Point(c1), Point(c2), false);
            Emit(Point(c0), Point(c2), Point(c3), false);
            full_[j * n_ + i] = true;
            return;
        }
        Clip(c0, c1, m);
        Clip(c1, c2, m);
        Clip(c2, c3, m);
        Clip(c3, c0, m);
    }

    // Covers the cells wholly inside with aligned squares of up to kMergeMax cells a side.
    void Merge() {
        std::vector<bool> covered(full_.size(), false);
        // Largest squares first, down to single cells, so each full cell is covered exactly once.
        // A full aligned block of 8 by 8 cells takes 2 triangles here against 128 in the fine
        // list.
        for (int size = kMergeMax; size >= 1; size /= 2)
            for (int j = 0; j + size <= n_; j += size)
                for (int i = 0; i + size <= n_; i += size) {
                    bool all = true;
                    for (int b = j; b < j + size && all; ++b)
                        for (int a = i; a < i + size && all; ++a)
                            all = full_[b * n_ + a] && !covered[b * n_ + a];
                    if (!all) continue;
                    for (int b = j; b < j + size; ++b)
                        for (int a = i; a < i + size; ++a) covered[b * n_ + a] = true;
                    // These corners belong to full cells and are points already, so merging adds
                    // none.
                    std::uint32_t c0 = Point(Corner(i, j)), c1 = Point(Corner(i + size, j)),
                                  c2 = Point(Corner(i + size, j + size)), c3 = Point(Corner(i, j + size));
                    out_.coarse.insert(out_.coarse.end(), {c0, c1, c2, c0, c2, c3});
                }
    }

    void Loops() {
        std::unordered_map<std::uint32_t, bool> used;
        for (const auto& [start, unused] : next_) {
            if (used[start]) continue;
            std::vector<std::uint32_t> loop;
            std::uint32_t at = start;
            bool closed = false;
            while (!used[at]) {
                used[at] = true;
                loop.push_back(at);
                auto step = next_.find(at);
                if (step == next_.end()) break;
                at = step->second;
                // True only if the last step came back to the start; a chain that breaks off or
                // runs into a used point is dropped.
                closed = at == start;
            }
            if (closed && loop.size() >= 3) out_.loops.push_back(std::move(loop));
        }
    }

    const outline::Field& region_;
    const int n_;
    const float cell_;
    const float origin_;
    std::vector<float> value_;
    static constexpr int kMergeMax = 8;
    // Index of each sample in the output points, or -1 while it is unused.
    std::vector<int> pointOf_;
    std::vector<bool> full_;
    std::unordered_map<std::uint64_t, std::uint32_t> crossing_;
    // Outline links, from the point where a triangle leaves the region to the one where it comes
    // back.
    std::unordered_map<std::uint32_t, std::uint32_t> next_;
    Footprint out_;
};

}  // namespace

Footprint Tessellate(const outline::Field& region, float extent, float cell) {
    return Tessellation(region, extent, cell).Run();
}

}  // namespace ballvornel
