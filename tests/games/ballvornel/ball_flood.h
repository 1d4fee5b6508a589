#pragma once
// Where a ball can roll on a shape, found with the physics world's own queries against the shape's
// colliders as they stand: a grid of ball centres over the shape, flooded from the landing point. A
// centre is free when a ray down finds the shape's top under it and a ball resting there overlaps
// nothing; two free neighbours connect when their surfaces meet without a step a ball cannot roll up.
// Where no top is under a centre the ball drops: it drops into the goal when, falling straight down
// from the height it rolled in at, it overlaps the goal volume before it touches anything solid.
//
// The grid lies in the shape's container, so the flood is the same for any turn of the shape; a tilt
// of the whole shape changes only which way "down" points for the drops.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class Object;
}

namespace ballvornel::test {

class BallFlood {
public:
    static constexpr float kSpacing = 0.1f;
    static constexpr int kHalf = 48;  // cells each way from the origin: the grid spans +-4.8
    static constexpr int kSide = 2 * kHalf + 1;

    enum class Cell : std::uint8_t {
        Unseen,   // not reached, or not looked at
        Blocked,  // a ball resting there would overlap the shape
        Free,     // a ball rests there and was reached from the landing point
        Drop,     // no top under it: the ball is lost there
        Goal,     // no top under it, and a ball dropping there meets the goal volume first
    };

    // Floods `shape` (a shape template's instance, placed and tilted as the caller wants it, its goal
    // floor put away as on every shape but the last) for a ball of `radius`.
    BallFlood(engine::Object& shape, float radius);
    // Nothing reached.
    BallFlood();

    bool LandingFree() const { return landingFree_; }
    // A ball coming down onto the landing point meets the goal volume on the way.
    bool LandingTouchesGoal() const { return landingTouchesGoal_; }
    // Some reached drop meets the goal volume.
    bool ReachesGoal() const;
    // Some reached drop into the goal carries the ball clear below the shape without touching it.
    bool FallsThroughGoal() const { return fallsThroughGoal_; }
    // One flag per gem of the shape, in the order of its children: the ball can touch it.
    const std::vector<bool>& GemsReached() const { return gemsReached_; }

    Cell At(int i, int j) const;
    // A free cell from which the ball rolls on over the goal hole and drops into the goal.
    bool IntoGoal(int i, int j) const { return Inside(i, j) && intoGoal_[Index(i, j)]; }
    // The container-local x and z of a cell.
    static glm::vec2 Local(int i, int j);
    // The cell nearest a container-local point, clamped to the grid.
    static glm::ivec2 CellOf(glm::vec2 local);
    // Distance to each cell from the clearance of the walls and edges it lies among: cells next to a
    // blocked or dropping cell are worth avoiding. Counted in cells, capped at `cap`.
    std::vector<int> Clearance(int cap) const;

    static int Index(int i, int j) { return (j + kHalf) * kSide + (i + kHalf); }
    static bool Inside(int i, int j) { return i >= -kHalf && i <= kHalf && j >= -kHalf && j <= kHalf; }

private:
    std::vector<Cell> cells_;
    std::vector<float> surface_;  // local height of the top under a free cell
    std::vector<bool> intoGoal_;
    bool landingFree_ = false;
    bool landingTouchesGoal_ = false;
    bool fallsThroughGoal_ = false;
    std::vector<bool> gemsReached_;
};

}  // namespace ballvornel::test
