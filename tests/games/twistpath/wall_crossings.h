#pragma once
// Counts balls that went through a wall: after every physics step, a ball of the current maze whose
// centre passed from one side of a wall piece's centre line to the other, within the piece's length,
// since the step before (both measured in the maze's own turning frame). Also counts the balls that
// left the maze by its exit. Only the current maze while it is in play is watched: during a transition
// its walls are off on purpose.

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/object.h"
#include "engine/tree/frame_system.h"
#include "games/twistpath/play/game_mgr.h"
#include "games/twistpath/play/maze.h"
#include "games/twistpath/play/maze_part.h"
#include "games/twistpath/play/twistpath_ball.h"

namespace twistpath::test {

class WallCrossings : public engine::FrameSystem {
public:
    int Order() const override { return 1000; }  // after the physics worlds

    void OnFixedStep(float) override {
        if (!manager_) manager_ = engine::FindObjectOfType<GameMgr>();
        GameMgr* manager = manager_.get();
        Maze* maze = manager ? manager->CurrentMazeComponent() : nullptr;
        if (maze != maze_) {
            last_.clear();
            crossedHere_.clear();
            maze_ = maze;
        }
        if (!maze) return;
        const glm::quat toLocal = glm::inverse(maze->transform().Rotation());
        const glm::vec3 origin = maze->transform().Position();
        std::unordered_map<const TwistpathBall*, glm::vec3> now;
        for (const auto& ref : maze->BallsList()) {
            const TwistpathBall* ball = ref.get();
            if (!ball) continue;
            const glm::vec3 at = toLocal * (ball->transform().Position() - origin);
            now[ball] = at;
            auto was = last_.find(ball);
            if (was != last_.end() && InSlab(was->second) && InSlab(at) &&
                ThroughAWall(maze->Layout().pieces, glm::vec2(was->second), glm::vec2(at)) &&
                crossedHere_.insert(ball).second)
                ++crossed_;
        }
        for (const auto& [ball, at] : last_) {
            if (now.count(ball)) continue;
            ++out_;
            if (crossedHere_.count(ball)) ++outAfterCrossing_;
        }
        if (maze->IsActive() && !manager->IsInTransition())
            last_.swap(now);
        else
            last_.clear();
    }

    // Balls of one maze count once however many walls they went through.
    int Crossed() const { return crossed_; }
    int Out() const { return out_; }
    // Of the balls out, those that had gone through a wall on their way.
    int OutAfterCrossing() const { return outAfterCrossing_; }

private:
    // Between the keepers, or sunk into one (passing over a wall's top): a ball flung out around a keeper
    // is out of the maze, whatever its height says.
    static bool InSlab(const glm::vec3& local) { return std::fabs(local.z) < MazePart::kThickness / 2 + 1; }

    static bool ThroughAWall(const WallPieces& pieces, glm::vec2 from, glm::vec2 to) {
        for (const WallPiece& piece : pieces) {
            const float a = glm::radians(piece.rotation);
            const glm::vec2 along{std::cos(a), std::sin(a)};
            const glm::vec2 across{-along.y, along.x};
            const float v0 = glm::dot(from - piece.position, across);
            const float v1 = glm::dot(to - piece.position, across);
            if (v0 * v1 >= 0) continue;
            const float t = v0 / (v0 - v1);
            const float u = glm::dot(glm::mix(from, to, t) - piece.position, along);
            if (std::fabs(u) <= std::fabs(piece.length) / 2) return true;
        }
        return false;
    }

    engine::Ref<GameMgr> manager_;
    const Maze* maze_ = nullptr;
    std::unordered_map<const TwistpathBall*, glm::vec3> last_;
    std::unordered_set<const TwistpathBall*> crossedHere_;
    int crossed_ = 0;
    int out_ = 0;
    int outAfterCrossing_ = 0;
};

}  // namespace twistpath::test
