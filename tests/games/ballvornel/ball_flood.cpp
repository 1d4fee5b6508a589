/*
 * Works out where a ball can roll on a shape by probing the physics scene on a square grid and
 * flooding outwards from the middle cell. The constructor does all the probing: it checks the
 * landing, spreads over free cells, drops a test ball into holes near the goal, and finally marks
 * the gems that a reached cell touches. Two grids stay apart throughout: looked caches what is
 * physically at a cell, while cells_ holds what the flood has reached. The queries afterwards read
 * only the stored results, so a flood does not follow later changes to the shape.
 */
#include "ball_flood.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>

#include "engine/core/object.h"
#include "engine/physics3d/box_collider.h"
#include "engine/physics3d/physics.h"
#include "engine/physics3d/raycast_hit.h"
#include "engine/physics3d/sphere_collider.h"
#include "games/ballvornel/content/shape_catalogue.h"
#include "games/ballvornel/gems/crystal.h"

namespace ballvornel::test {

namespace {

// The highest step between neighbouring centres a rolling ball takes: slopes pass, wall tops do not.
constexpr float kMaxStep = 0.2f;
// How far above the top a resting centre is probed, so a ball lying on the surface is not counted as
// overlapping it.
constexpr float kLift = 0.02f;
// Fine steps keep a falling ball from skipping a thin goal volume. The 60 steps taken in fall
// cover 3 units.
constexpr float kFallStep = 0.05f;

bool Holds(const std::vector<engine::Collider*>& list, const engine::Collider* c) {
    return std::find(list.begin(), list.end(), c) != list.end();
}

bool AnySolid(const std::vector<engine::Collider*>& list) {
    return std::any_of(list.begin(), list.end(), [](engine::Collider* c) { return !c->IsTrigger(); });
}

}  // namespace

// Cell (0, 0) is the container's origin. The second component is the container's z, not its y,
// wherever the result is used.
glm::vec2 BallFlood::Local(int i, int j) {
    return {i * kSpacing, j * kSpacing};
}

// Rounds to the nearest cell and clamps, so a point off the grid gives a cell on its border, not
// an error.
glm::ivec2 BallFlood::CellOf(glm::vec2 local) {
    auto axis = [](float v) {
        return std::clamp(static_cast<int>(std::lround(v / kSpacing)), -kHalf, kHalf);
    };
    return {axis(local.x), axis(local.y)};
}

BallFlood::Cell BallFlood::At(int i, int j) const {
    return Inside(i, j) ? cells_[Index(i, j)] : Cell::Unseen;
}

// Only dropInto marks a cell as Goal, so touching the goal while landing does not count here.
bool BallFlood::ReachesGoal() const {
    return std::find(cells_.begin(), cells_.end(), Cell::Goal) != cells_.end();
}

BallFlood::BallFlood()
    : cells_(kSide * kSide, Cell::Unseen), surface_(kSide * kSide, 0), intoGoal_(kSide * kSide, false) {}

BallFlood::BallFlood(engine::Object& shape, float radius)
    : cells_(kSide * kSide, Cell::Unseen), surface_(kSide * kSide, 0), intoGoal_(kSide * kSide, false) {
    engine::Transform* containerTransform = shape.transform().Find("container");
    // Without a container nothing is probed, and each cell stays Unseen.
    if (!containerTransform) return;
    const engine::Transform& frame = *containerTransform;
    engine::Transform* goalTransform = frame.Find("Goal");
    const auto* goal = goalTransform ? goalTransform->object().GetComponent<engine::BoxCollider>() : nullptr;
    glm::vec3 goalAt = goalTransform ? goalTransform->LocalPosition() : glm::vec3(0);
    glm::vec3 goalHalf = goal ? goal->Size() * 0.5f : glm::vec3(0);
    std::vector<engine::SphereCollider*> gems;
    for (Crystal* gem : shape.GetComponentsInChildren<Crystal>(true))
        if (auto* c = gem->object().GetComponent<engine::SphereCollider>()) gems.push_back(c);
    // Sized by the gems that have a sphere collider, so an index here can differ from the gem's
    // place among all the crystals.
    gemsReached_.assign(gems.size(), false);

    // On a tilted shape the two directions differ: surfaces are probed along the shape's own down,
    // while a ball falls along the world's.
    const glm::vec3 down = frame.TransformDirection({0, -1, 0});
    const glm::vec3 worldDown(0, -1, 0);
    auto world = [&](glm::vec3 local) { return frame.TransformPoint(local); };
    auto overlaps = [&](glm::vec3 localCentre, engine::QueryTriggers triggers) {
        return engine::Physics::OverlapSphere(world(localCentre), radius, engine::Physics::kAllLayers,
                                              triggers);
    };
    std::vector<glm::vec3> rest(kSide * kSide, glm::vec3(0));
    std::vector<Cell> looked(kSide * kSide, Cell::Unseen);

    // Looks at a cell: Free (with its resting centre), Blocked, or Drop when nothing is under it.
    auto look = [&](int i, int j) {
        glm::vec2 p = Local(i, j);
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast(world({p.x, 2.0f, p.y}), down, &hit, 4.0f)) return Cell::Drop;
        glm::vec3 point = frame.InverseTransformPoint(hit.point);
        glm::vec3 normal = glm::normalize(frame.InverseTransformDirection(hit.normal));
        // Moving out along the normal, not straight up, rests the ball against a slope without
        // sinking into it. On a flat top at height 0, a radius of 0.5 puts the centre at 0.52.
        glm::vec3 centre = point + normal * (radius + kLift);
        surface_[Index(i, j)] = point.y;
        rest[Index(i, j)] = centre;
        return AnySolid(overlaps(centre, engine::QueryTriggers::Ignore)) ? Cell::Blocked : Cell::Free;
    };
    // Tests the goal's box widened by the ball's radius, in x and z only. It is false when there
    // is no goal, so dropInto never runs without one.
    auto nearGoal = [&](int i, int j) {
        glm::vec2 p = Local(i, j);
        return goal && std::abs(p.x - goalAt.x) <= goalHalf.x + radius &&
               std::abs(p.y - goalAt.z) <= goalHalf.z + radius;
    };
    // A ball rolled in at `height` over the drop (i, j) falls straight down (in the world): whether it
    // meets the goal volume before anything solid, and whether it drops clear below the shape.
    auto fall = [&](int i, int j, float height, bool& clear) {
        clear = false;
        glm::vec2 p = Local(i, j);
        glm::vec3 at = world({p.x, height, p.y});
        bool touched = false;
        for (int k = 0; k < 60; ++k) {
            std::vector<engine::Collider*> hits = engine::Physics::OverlapSphere(
                at, radius, engine::Physics::kAllLayers, engine::QueryTriggers::Include);
            // Solids are tested before the goal, so a step that meets both adds no touch; an
            // earlier touch still counts.
            if (AnySolid(hits)) return touched;
            touched = touched || Holds(hits, goal);
            // The whole ball is below the shape here, and it counts as clear only if it met the
            // goal on the way.
            if (frame.InverseTransformPoint(at).y < -kShapeThickness - radius - kLift) {
                clear = touched;
                return touched;
            }
            at += worldDown * kFallStep;
        }
        return touched;
    };
    // A ball that rolls over the edge of the goal hole carries on over it before it drops: every drop of
    // the hole joined to that edge is tried, at the height the ball came in at. Each stretch of drops
    // is tried once per height; the answer is whether any of its drops meets the goal.
    struct Tries {
        std::vector<int> stretch;  // per cell, the stretch it was tried in, or -1
        std::vector<bool> meetsGoal;
    };
    std::map<long, Tries> triedAt;
    auto dropInto = [&](int i0, int j0, float height) {
        // Heights are grouped in steps of 0.02: 0.500 and 0.504 both round to 25 and share one
        // answer, worked out at whichever height came first.
        Tries& tries = triedAt[std::lround(height / 0.02f)];
        if (tries.stretch.empty()) tries.stretch.assign(kSide * kSide, -1);
        if (tries.stretch[Index(i0, j0)] >= 0)
            return static_cast<bool>(tries.meetsGoal[tries.stretch[Index(i0, j0)]]);
        const int id = static_cast<int>(tries.meetsGoal.size());
        tries.meetsGoal.push_back(false);
        std::vector<glm::ivec2> hole{{i0, j0}};
        tries.stretch[Index(i0, j0)] = id;
        bool meets = false;
        // The list grows while it is walked, so the loop goes by index and copies the cell; a
        // reference or iterator could be left dangling by push_back.
        for (size_t n = 0; n < hole.size(); ++n) {
            glm::ivec2 c = hole[n];
            bool clear = false;
            if (fall(c.x, c.y, height, clear)) {
                cells_[Index(c.x, c.y)] = Cell::Goal;
                meets = true;
            }
            fallsThroughGoal_ = fallsThroughGoal_ || clear;
            for (glm::ivec2 d : {glm::ivec2(1, 0), glm::ivec2(-1, 0), glm::ivec2(0, 1), glm::ivec2(0, -1)}) {
                glm::ivec2 m = c + d;
                if (!Inside(m.x, m.y) || tries.stretch[Index(m.x, m.y)] >= 0 || !nearGoal(m.x, m.y)) continue;
                // Marked before it is looked at, so a cell that is no drop is not tried again for
                // this height either.
                tries.stretch[Index(m.x, m.y)] = id;
                if (looked[Index(m.x, m.y)] == Cell::Unseen) looked[Index(m.x, m.y)] = look(m.x, m.y);
                if (looked[Index(m.x, m.y)] == Cell::Drop) hole.push_back(m);
            }
        }
        tries.meetsGoal[id] = meets;
        return meets;
    };

    looked[Index(0, 0)] = look(0, 0);
    landingFree_ = looked[Index(0, 0)] == Cell::Free;
    if (landingFree_) cells_[Index(0, 0)] = Cell::Free;
    if (landingFree_) {
        glm::vec3 centre = rest[Index(0, 0)];
        // Follows the landing from 1.5 above the resting centre, in the container's coordinates.
        for (float y = centre.y + 1.5f; y >= centre.y; y -= kFallStep)
            if (Holds(overlaps({centre.x, y, centre.z}, engine::QueryTriggers::Include), goal))
                landingTouchesGoal_ = true;
    }
    std::deque<glm::ivec2> open;
    if (landingFree_) open.push_back({0, 0});
    while (!open.empty()) {
        glm::ivec2 c = open.front();
        open.pop_front();
        const int from = Index(c.x, c.y);
        for (int dj = -1; dj <= 1; ++dj)
            for (int di = -1; di <= 1; ++di) {
                int i = c.x + di, j = c.y + dj;
                if ((di == 0 && dj == 0) || !Inside(i, j)) continue;
                const int to = Index(i, j);
                Cell& seen = looked[to];
                if (seen == Cell::Unseen) seen = look(i, j);
                Cell& cell = cells_[to];
                if (seen == Cell::Free) {
                    // A wall top or a ledge is not rolled onto from here.
                    if (cell == Cell::Free || std::abs(surface_[to] - surface_[from]) > kMaxStep) continue;
                    // Marked on being queued, not on being taken out, so no cell enters the queue
                    // twice.
                    cell = Cell::Free;
                    open.push_back({i, j});
                } else if (seen == Cell::Blocked) {
                    cell = Cell::Blocked;
                } else {
                    // Only an Unseen cell becomes a Drop, because an earlier neighbour may already
                    // have turned it into Goal.
                    if (cell == Cell::Unseen) cell = Cell::Drop;
                    // Asked again for each free neighbour, since the height the ball rolls in at
                    // can differ between them.
                    if (nearGoal(i, j) && dropInto(i, j, rest[from].y)) intoGoal_[from] = true;
                }
            }
    }
    for (int j = -kHalf; j <= kHalf; ++j)
        for (int i = -kHalf; i <= kHalf; ++i) {
            if (cells_[Index(i, j)] != Cell::Free) continue;
            glm::vec3 centre = world(rest[Index(i, j)]);
            for (size_t g = 0; g < gems.size(); ++g)
                if (glm::length(centre - gems[g]->transform().Position()) < radius + gems[g]->Radius())
                    gemsReached_[g] = true;
        }
}

// Distance in cells, without diagonals, to the nearest cell that is neither Free nor Goal. All
// such cells start in the queue at 0, so the search spreads from them together. Cells beyond the
// grid are no source, so its border alone does not lower a distance.
std::vector<int> BallFlood::Clearance(int cap) const {
    std::vector<int> distance(kSide * kSide, cap);
    std::deque<glm::ivec2> open;
    for (int j = -kHalf; j <= kHalf; ++j)
        for (int i = -kHalf; i <= kHalf; ++i) {
            Cell c = cells_[Index(i, j)];
            if (c == Cell::Free || c == Cell::Goal) continue;
            distance[Index(i, j)] = 0;
            open.push_back({i, j});
        }
    while (!open.empty()) {
        glm::ivec2 c = open.front();
        open.pop_front();
        int next = distance[Index(c.x, c.y)] + 1;
        // With a cap of 3, distances 1 and 2 are written and everything farther keeps the 3 it was
        // filled with.
        if (next >= cap) continue;
        for (glm::ivec2 d : {glm::ivec2(1, 0), glm::ivec2(-1, 0), glm::ivec2(0, 1), glm::ivec2(0, -1)}) {
            glm::ivec2 n = c + d;
            if (!Inside(n.x, n.y) || distance[Index(n.x, n.y)] <= next) continue;
            distance[Index(n.x, n.y)] = next;
            open.push_back(n);
        }
    }
    return distance;
}

}  // namespace ballvornel::test
