/*
 * Turns a flood of the cells a ball can reach into a field of costs to the goal, then answers
 * questions from that field. The constructor spreads costs outward from the goal cells, cheapest
 * first, and Ahead walks the field downhill to find a point to steer for. Both arrays are indexed
 * by BallFlood::Index, so a cost and a clearance at one index belong to the same cell. Of builds a
 * route from a temporary copy of a shape and keeps it for the rest of the run.
 */
#include "shape_route.h"

#include <cmath>
#include <limits>
#include <map>
#include <queue>

#include "engine/core/object.h"
#include "games/ballvornel/level/stage_builder.h"

namespace ballvornel::test {

namespace {

constexpr float kFar = std::numeric_limits<float>::infinity();
constexpr int kClearanceCap = 12;

// What a step costs beside its length: a way close to where the ball is lost is dearer.
float Crowding(int clearance) {
    // The value is added to 1 and multiplies the step's length. A straight step costs 7 at
    // clearance 2, 3 at clearance 4, 1.6 at 6 and 1 beyond, so a detour of several cells through
    // the middle beats a short way along an edge.
    if (clearance <= 2) return 6;
    if (clearance <= 4) return 2;
    if (clearance <= 6) return 0.6f;
    return 0;
}

}  // namespace

ShapeRoute::ShapeRoute(const BallFlood& flood, glm::vec2 hole)
    : distance_(BallFlood::kSide * BallFlood::kSide, kFar),
      clearance_(flood.Clearance(kClearanceCap)),
      hole_(hole) {
    using Entry = std::pair<float, glm::ivec2>;
    // std::priority_queue puts the largest element on top; the reversed comparison makes that the
    // lowest cost.
    auto later = [](const Entry& a, const Entry& b) { return a.first > b.first; };
    std::priority_queue<Entry, std::vector<Entry>, decltype(later)> open(later);
    const int h = BallFlood::kHalf;
    // All goal cells start at cost 0, so each other cell gets its cost to the cheapest of them.
    // With none, the queue stays empty and every cost infinite.
    for (int j = -h; j <= h; ++j)
        for (int i = -h; i <= h; ++i)
            if (flood.IntoGoal(i, j)) {
                distance_[BallFlood::Index(i, j)] = 0;
                open.push({0.0f, {i, j}});
                found_ = true;
            }
    while (!open.empty()) {
        auto [d, c] = open.top();
        open.pop();
        // A cell is pushed again whenever its cost drops, and the older entries stay queued. Those
        // are dearer than the stored cost and are dropped here.
        if (d > distance_[BallFlood::Index(c.x, c.y)]) continue;
        for (int dj = -1; dj <= 1; ++dj)
            for (int di = -1; di <= 1; ++di) {
                glm::ivec2 n(c.x + di, c.y + dj);
                if ((di == 0 && dj == 0) || !BallFlood::Inside(n.x, n.y)) continue;
                if (flood.At(n.x, n.y) != BallFlood::Cell::Free) continue;  // into the goal only from an edge
                int index = BallFlood::Index(n.x, n.y);
                // The search runs backwards from the goal, so the surcharge is that of the cell
                // the ball would leave. A diagonal step at clearance 3 costs 1.4142 * 3, about
                // 4.24.
                float step = (di != 0 && dj != 0 ? 1.4142f : 1.0f) * (1 + Crowding(clearance_[index]));
                if (d + step >= distance_[index]) continue;
                distance_[index] = d + step;
                open.push({d + step, n});
            }
    }
}

int ShapeRoute::Nearest(glm::ivec2 cell) const {
    for (int r = 0; r <= 8; ++r) {
        int best = -1;
        float bestDistance = kFar;
        for (int dj = -r; dj <= r; ++dj)
            for (int di = -r; di <= r; ++di) {
                // Visits only the rim of the square, as the inside was covered by smaller r. The
                // first rim with a reachable cell wins, and on it the cell with the lowest cost to
                // the hole.
                if (std::max(std::abs(di), std::abs(dj)) != r) continue;
                int i = cell.x + di, j = cell.y + dj;
                if (!BallFlood::Inside(i, j)) continue;
                float d = distance_[BallFlood::Index(i, j)];
                if (d < bestDistance) {
                    bestDistance = d;
                    best = BallFlood::Index(i, j);
                }
            }
        if (best >= 0) return best;
    }
    return -1;
}

glm::vec2 ShapeRoute::Ahead(glm::vec2 at, float ahead) const {
    int index = Nearest(BallFlood::CellOf(at));
    if (index < 0) return hole_;
    // Undoes BallFlood::Index: the remainder gives the column and the quotient the row, both
    // shifted back so that 0 is the middle.
    glm::ivec2 cell(index % BallFlood::kSide - BallFlood::kHalf, index / BallFlood::kSide - BallFlood::kHalf);
    // One cell per round, diagonal or not, so a diagonal stretch reaches up to 1.41 times as far
    // as `ahead`. Each move goes to a strictly lower cost, so the walk cannot circle.
    for (int step = 0; step < static_cast<int>(ahead / BallFlood::kSpacing); ++step) {
        if (distance_[BallFlood::Index(cell.x, cell.y)] == 0) return hole_;
        glm::ivec2 next = cell;
        for (int dj = -1; dj <= 1; ++dj)
            for (int di = -1; di <= 1; ++di) {
                glm::ivec2 n(cell.x + di, cell.y + dj);
                if (BallFlood::Inside(n.x, n.y) &&
                    distance_[BallFlood::Index(n.x, n.y)] < distance_[BallFlood::Index(next.x, next.y)])
                    next = n;
            }
        if (next == cell) break;
        cell = next;
    }
    return distance_[BallFlood::Index(cell.x, cell.y)] == 0 ? hole_ : BallFlood::Local(cell.x, cell.y);
}

float ShapeRoute::Room(glm::vec2 at) const {
    glm::ivec2 cell = BallFlood::CellOf(at);
    return clearance_[BallFlood::Index(cell.x, cell.y)] * BallFlood::kSpacing;
}

const ShapeRoute& ShapeRoute::Of(const std::string& kind, float radius) {
    // The key is the kind alone: the radius of the first call for a kind decides its route. Map
    // nodes do not move, so references handed out stay valid as more kinds are added.
    static std::map<std::string, ShapeRoute> routes;
    auto known = routes.find(kind);
    if (known != routes.end()) return known->second;
    engine::Object* copy = StageBuilder::GenerateShape(kind, nullptr);
    glm::vec2 hole(0);
    ShapeRoute route = [&] {
        if (!copy) return ShapeRoute(BallFlood(), hole);
        // The copy must be fully prepared before the flood reads it: this part switched off, the
        // hole's place noted, the copy moved away.
        if (engine::Transform* floor = copy->transform().Find("container/GoalBottom"))
            floor->object().SetActive(false);
        if (engine::Transform* goal = copy->transform().Find("container/Goal"))
            hole = {goal->LocalPosition().x, goal->LocalPosition().z};
        copy->transform().SetPosition({0, -5000, 0});
        return ShapeRoute(BallFlood(*copy, radius), hole);
    }();
    // The route holds its own arrays, so the copy can go at once, before a later frame meets it.
    if (copy) engine::DestroyImmediate(copy);
    return routes.emplace(kind, std::move(route)).first->second;
}

}  // namespace ballvornel::test
