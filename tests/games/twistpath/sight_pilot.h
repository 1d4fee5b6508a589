#pragma once
// A player who looks at the maze. From the walls of the current maze it works out, for every place in
// the maze, which way leads out; each frame it reads where the balls are and how the maze stands, and
// drags one finger round the screen centre to turn the maze until the way out of the balls' places
// points down: the way most balls share, or, when that stalls, the way of the front of the chain, of
// all of it or of its tail. Late in a maze, with the balls strewn in groups, it serves one group at a
// time. Only its touches reach the game.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "games/twistpath/input/drag_step.h"
#include "games/twistpath/play/game_mgr.h"
#include "games/twistpath/play/game_system.h"
#include "games/twistpath/play/level_mgr.h"
#include "games/twistpath/play/maze.h"
#include "games/twistpath/play/twistpath_ball.h"
#include "games/twistpath/rules/rotation.h"
#include "games/twistpath/scene/templates.h"

namespace twistpath::test {

class SightPilot {
public:
    // The finger's distance from the centre, as a fraction of the screen height.
    static constexpr float kRadius = 0.3f;

    // This frame's touch; call once before each frame is stepped.
    void Touch() {
        GameSystem* system = GameSystem::Find();
        if (!system || system->GetGameState() == GameState::finish) {
            Lift();
            return;
        }
        auto* manager = engine::FindObjectOfType<GameMgr>();
        Maze* maze = manager ? manager->CurrentMazeComponent() : nullptr;
        if (maze && maze->IsActive() && !manager->IsInTransition()) Steer(*maze);
        const glm::vec2 at = FingerPoint();
        engine::Input::PushTouch(0, down_ ? engine::TouchAction::Move : engine::TouchAction::Down, at.x, at.y);
        down_ = true;
    }

    void Lift() {
        if (!down_) return;
        const glm::vec2 at = FingerPoint();
        engine::Input::PushTouch(0, engine::TouchAction::Up, at.x, at.y);
        down_ = false;
    }

private:
    static constexpr float kHalfSpan = 22;  // the field covers every maze, rim and square corners
    // Fine enough that the narrowest opening a ball passes shows as open.
    static constexpr float kCell = 0.125f;
    static constexpr int kSide = static_cast<int>(2 * kHalfSpan / kCell);
    static constexpr int kLookAhead = static_cast<int>(2 / kCell);  // cells of way out the turn aims at
    // Degrees of target a frame: a slow, steady hand. Turned faster the maze throws the chain about
    // and leaves it behind, and fewer balls find the way out.
    static constexpr float kTurnPerFrame = 0.5f;
    static constexpr float kGain = 0.05f;
    static constexpr size_t kFrontShare = 20;  // percent of the balls
    static constexpr int kUnreached = 1 << 30;
    static constexpr int kPatience = 180;  // frames without progress before leading otherwise
    static constexpr int kWallReach = static_cast<int>(0.5f / kCell);  // from a resting ball to free space
    static constexpr float kRock = 45;     // degrees either side of the aim while stalled
    static constexpr int kRockFrames = 60;  // frames on each side
    static constexpr int kLeads = 4;
    static constexpr int kVote = 0;
    static constexpr int kVoteDirections = 36;
    static constexpr float kVoteCone = 0.7f;  // within 45 degrees of a ball's way out
    static constexpr float kVoteHold = 1.2f;
    static constexpr float kGroupReach = 4;  // ball radii between neighbours of one group
    static constexpr size_t kLateShare = 50;  // percent of the blob left in the maze

    glm::vec2 FingerPoint() const {
        const float h = static_cast<float>(engine::Screen::Height());
        const glm::vec2 centre{engine::Screen::Width() / 2.0f, h / 2.0f};
        return centre + kRadius * h * glm::vec2(std::sin(finger_), std::cos(finger_));
    }

    struct Seen {
        int distance;  // cells of way out
        glm::vec2 at;  // in the maze's frame
        const TwistpathBall* ball;
    };

    void Steer(Maze& maze) {
        Learn(maze);
        const glm::quat turn = maze.transform().Rotation();
        const glm::quat toLocal = glm::inverse(turn);
        const glm::vec3 origin = maze.transform().Position();
        std::vector<Seen> seen;
        for (const auto& ref : maze.BallsList())
            if (const TwistpathBall* ball = ref.get()) {
                const glm::vec3 local = toLocal * (ball->transform().Position() - origin);
                const glm::vec2 at{local.x, local.y};
                seen.push_back({DistanceAt(at), at, ball});
            }
        const size_t count = seen.size();
        // While most of the blob is in, its balls pull one another along and all of them lead; late in the
        // maze only the group the hand serves does. The group is followed from the start, so the hand
        // holds one, and how often it has stalled, when the maze gets late.
        const std::vector<Seen> served = Served(seen);
        const bool late = count * 100 <= kLateShare * static_cast<size_t>(std::max(0, maze.BallsCount()));
        std::vector<Seen> places = late ? served : seen;
        // The front of the group leads: the balls nearest the way out, which pull the rest along.
        std::sort(places.begin(), places.end(), [](const Seen& a, const Seen& b) { return a.distance < b.distance; });
        // Stalled: lead with another part of the group, the whole of it, then its tail, then another
        // group. A ball out, or the front or the middle of the group nearer the way out than ever, is
        // progress; the balls over the rim are falling, not leading.
        const auto lead = std::find_if(places.begin(), places.end(), [](const Seen& p) { return p.distance > 0; });
        const int front = lead == places.end() ? kUnreached : lead->distance;
        const int middle = places.empty() ? kUnreached : places[places.size() / 2].distance;
        if (count < lastCount_ || front < bestFront_ || middle < bestMiddle_) {
            if (count < lastCount_) bestFront_ = bestMiddle_ = kUnreached;
            lastCount_ = count;
            bestFront_ = std::min(bestFront_, front);
            bestMiddle_ = std::min(bestMiddle_, middle);
            stalled_ = 0;
        } else if (++stalled_ > kPatience) {
            stalled_ = 0;
            lead_ = (lead_ + 1) % kLeads;
            bestFront_ = bestMiddle_ = kUnreached;
            if (lead_ == 0) ++servedRank_;
        }
        while (!places.empty() && places.back().distance >= kUnreached) places.pop_back();
        const size_t share = std::max<size_t>(1, places.size() * kFrontShare / 100);
        size_t from = 0, to = places.size();
        if (lead_ == 1) to = std::min(share, places.size());
        if (lead_ == 3) from = places.size() - std::min(share, places.size());
        glm::vec2 wanted{0};
        if (lead_ == kVote) {
            wanted = Vote(places);
        } else {
            for (size_t i = from; i < to; ++i) wanted += WayOut(places[i].at);
        }
        if (glm::length(wanted) < 1e-3f) return;
        // The signed angle, in the maze's own turning sense, from where that way points now to down.
        const glm::vec3 now = turn * glm::vec3(glm::normalize(wanted), 0);
        float error = glm::degrees(std::atan2(-now.x, -now.y));
        // Stalled, the hand rocks the maze either side of that: a chain draped over a wall's end, or
        // balls wedged in a corner, come loose.
        ++frames_;
        if (lead_ > 1) error += (frames_ / kRockFrames) % 2 ? kRock : -kRock;
        const float target = std::clamp(error * kGain, -kTurnPerFrame, kTurnPerFrame);
        // A drag of one radian turns the target by 90 degrees, weighted by the finger's distance.
        const float weight = 1 + 3 * kRadius * 2;
        finger_ -= target / Rotation::kDegreesPerRadian / weight;
    }

    // The group of balls the hand serves. Balls near one another with no wall between them roll
    // together. Late in a maze the groups lie strewn along the way out, each wanting the maze turned its
    // own way: the hand leads the group furthest back, which on its way catches up with the balls ahead
    // of it, where leading the front one leaves the rest to roll back. It keeps to that group (by its
    // front ball) until the ball is out, and takes the next one forward each time the group has
    // stalled through every lead.
    std::vector<Seen> Served(const std::vector<Seen>& seen) {
        std::vector<int> parent(seen.size());
        for (size_t i = 0; i < seen.size(); ++i) parent[i] = static_cast<int>(i);
        auto group = [&](size_t b) {
            int i = static_cast<int>(b);
            while (parent[i] != i) i = parent[i] = parent[parent[i]];
            return i;
        };
        for (size_t i = 0; i < seen.size(); ++i)
            for (size_t j = i + 1; j < seen.size(); ++j)
                if (glm::length(seen[i].at - seen[j].at) < kGroupReach * ballRadius_ && Clear(seen[i].at, seen[j].at))
                    parent[group(j)] = group(i);
        // Each group's ball nearest the way out; the groups furthest back first.
        std::vector<size_t> fronts;
        for (size_t i = 0; i < seen.size(); ++i) {
            if (seen[i].distance <= 0 || seen[i].distance >= kUnreached) continue;
            auto same = std::find_if(fronts.begin(), fronts.end(), [&](size_t f) { return group(f) == group(i); });
            if (same == fronts.end())
                fronts.push_back(i);
            else if (seen[i].distance < seen[*same].distance)
                *same = i;
        }
        if (fronts.empty()) return seen;
        std::sort(fronts.begin(), fronts.end(), [&](size_t a, size_t b) { return seen[a].distance < seen[b].distance; });
        std::reverse(fronts.begin(), fronts.end());
        auto held = std::find_if(seen.begin(), seen.end(), [&](const Seen& s) { return s.ball == servedFront_; });
        if (held == seen.end() || held->distance <= 0) {
            servedRank_ = 0;
            held = seen.end();
        }
        if (held == seen.end() || servedRank_ != heldRank_) {
            const size_t pick = fronts[static_cast<size_t>(servedRank_) % fronts.size()];
            servedFront_ = seen[pick].ball;
            heldRank_ = servedRank_;
            held = seen.begin() + static_cast<std::ptrdiff_t>(pick);
        }
        const int served = group(static_cast<size_t>(held - seen.begin()));
        std::vector<Seen> members;
        for (size_t i = 0; i < seen.size(); ++i)
            if (group(i) == served) members.push_back(seen[i]);
        return members;
    }

    // No wall, grown by a ball's radius, on the straight line between two places.
    bool Clear(glm::vec2 a, glm::vec2 b) const {
        const glm::ivec2 cellA = CellOf(a), cellB = CellOf(b);
        const glm::vec2 from = Centre(cellA.x, cellA.y), to = Centre(cellB.x, cellB.y);
        const int steps = static_cast<int>(glm::length(to - from) / (kCell / 2)) + 1;
        for (int k = 0; k <= steps; ++k) {
            const glm::vec2 p = glm::mix(from, to, static_cast<float>(k) / static_cast<float>(steps));
            if (distance_[Index(p.y) * kSide + Index(p.x)] >= kUnreached) return false;
        }
        return true;
    }

    // The way most balls want to go: every ball's way out votes for the directions near it, and the
    // direction held last keeps a head start so the hand does not dither between two pockets.
    glm::vec2 Vote(const std::vector<Seen>& places) {
        std::vector<glm::vec2> ways;
        for (const Seen& p : places)
            if (p.distance > 0) ways.push_back(WayOut(p.at));
        float bestScore = 0;
        int best = -1;
        auto direction = [](int c) {
            const float a = glm::two_pi<float>() * static_cast<float>(c) / kVoteDirections;
            return glm::vec2(std::cos(a), std::sin(a));
        };
        for (int c = 0; c < kVoteDirections; ++c) {
            const glm::vec2 dir = direction(c);
            float score = 0;
            for (const glm::vec2 w : ways)
                if (glm::dot(w, dir) > kVoteCone) score += 1;
            if (c == voted_) score *= kVoteHold;
            if (score > bestScore) {
                bestScore = score;
                best = c;
            }
        }
        if (best < 0) return glm::vec2(0);
        voted_ = best;
        const glm::vec2 dir = direction(best);
        glm::vec2 sum{0};
        for (const glm::vec2 w : ways)
            if (glm::dot(w, dir) > kVoteCone) sum += w;
        return sum;
    }

    // The walls as the maze stands in its own frame, widened by a ball's radius, and the distance of
    // every free place from the open space around the maze.
    void Learn(Maze& maze) {
        auto* levels = engine::FindObjectOfType<LevelMgr>();
        const int level = levels ? levels->GetLevel() : 0;
        if (&maze == learnt_ && level == learntLevel_) return;
        lastCount_ = SIZE_MAX;
        bestFront_ = bestMiddle_ = kUnreached;
        stalled_ = lead_ = servedRank_ = 0;
        heldRank_ = -1;
        servedFront_ = nullptr;
        voted_ = -1;
        learnt_ = &maze;
        learntLevel_ = level;
        ballRadius_ = 0.3f;
        if (!maze.BallsList().empty())
            if (const TwistpathBall* ball = maze.BallsList().front().get())
                ballRadius_ = templates::BallTuning::kRadius * ball->transform().LossyScale().x;
        std::vector<bool> blocked(kSide * kSide, false);
        for (const WallPiece& piece : maze.Layout().pieces) {
            const float a = glm::radians(piece.rotation);
            const glm::vec2 along{std::cos(a), std::sin(a)}, across{-along.y, along.x};
            const float hl = std::fabs(piece.length) / 2 + ballRadius_;
            const float hd = piece.depth / 2 + ballRadius_;
            const float reach = hl + hd;
            for (int y = Index(piece.position.y - reach); y <= Index(piece.position.y + reach); ++y)
                for (int x = Index(piece.position.x - reach); x <= Index(piece.position.x + reach); ++x) {
                    const glm::vec2 d = Centre(x, y) - piece.position;
                    if (std::fabs(glm::dot(d, along)) <= hl && std::fabs(glm::dot(d, across)) <= hd)
                        blocked[y * kSide + x] = true;
                }
        }
        distance_.assign(kSide * kSide, kUnreached);
        std::deque<int> open;
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                if (glm::length(Centre(x, y)) > kHalfSpan - 0.5f && !blocked[y * kSide + x]) {
                    distance_[y * kSide + x] = 0;
                    open.push_back(y * kSide + x);
                }
        while (!open.empty()) {
            const int c = open.front();
            open.pop_front();
            const int cx = c % kSide, cy = c / kSide;
            for (const glm::ivec2 step : {glm::ivec2{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int nx = cx + step.x, ny = cy + step.y;
                if (nx < 0 || ny < 0 || nx >= kSide || ny >= kSide) continue;
                const int n = ny * kSide + nx;
                if (blocked[n] || distance_[n] != kUnreached) continue;
                distance_[n] = distance_[c] + 1;
                open.push_back(n);
            }
        }
    }

    // The cell a ball stands in, or for a ball that rests against a wall (its cell is one the wall's
    // reach blocks), the nearest free cell beside it that leads out.
    glm::ivec2 CellOf(glm::vec2 local) const {
        const glm::ivec2 at{Index(local.x), Index(local.y)};
        for (int ring = 0; ring <= kWallReach; ++ring) {
            glm::ivec2 best = at;
            int bestDistance = kUnreached;
            for (int dy = -ring; dy <= ring; ++dy)
                for (int dx = -ring; dx <= ring; ++dx) {
                    if (std::max(std::abs(dx), std::abs(dy)) != ring) continue;
                    const int x = at.x + dx, y = at.y + dy;
                    if (x < 0 || y < 0 || x >= kSide || y >= kSide) continue;
                    if (distance_[y * kSide + x] < bestDistance) {
                        bestDistance = distance_[y * kSide + x];
                        best = {x, y};
                    }
                }
            if (bestDistance < kUnreached) return best;
        }
        return at;
    }

    // Unit direction, in the maze's frame, from a place toward a point a little further along the
    // shortest way out; none where the place has no way out.
    glm::vec2 WayOut(glm::vec2 local) const {
        const glm::ivec2 cell = CellOf(local);
        int x = cell.x, y = cell.y;
        const glm::vec2 start = Centre(x, y);
        for (int k = 0; k < kLookAhead; ++k) {
            int best = distance_[y * kSide + x], bx = x, by = y;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= kSide || ny >= kSide) continue;
                    if (distance_[ny * kSide + nx] < best) {
                        best = distance_[ny * kSide + nx];
                        bx = nx;
                        by = ny;
                    }
                }
            if (bx == x && by == y) break;
            x = bx;
            y = by;
        }
        const glm::vec2 d = Centre(x, y) - start;
        return glm::length(d) > 1e-4f ? glm::normalize(d) : glm::vec2(0);
    }

    int DistanceAt(glm::vec2 local) const {
        const glm::ivec2 cell = CellOf(local);
        return distance_[cell.y * kSide + cell.x];
    }

    static int Index(float v) {
        return std::clamp(static_cast<int>(std::floor((v + kHalfSpan) / kCell)), 0, kSide - 1);
    }
    static glm::vec2 Centre(int x, int y) {
        return {(static_cast<float>(x) + 0.5f) * kCell - kHalfSpan, (static_cast<float>(y) + 0.5f) * kCell - kHalfSpan};
    }

    const Maze* learnt_ = nullptr;
    int learntLevel_ = 0;
    std::vector<int> distance_;
    float finger_ = 0;  // radians, clockwise from straight up
    size_t lastCount_ = SIZE_MAX;
    int bestFront_ = kUnreached;
    int bestMiddle_ = kUnreached;
    int stalled_ = 0;
    int lead_ = 0;  // 0 the most balls' way, 1 the front of the chain, 2 all of it, 3 its tail
    int voted_ = -1;
    float ballRadius_ = 0.3f;  // of the maze learnt
    const TwistpathBall* servedFront_ = nullptr;  // the front ball of the group served
    int servedRank_ = 0;  // which group, counted from the one furthest back
    int heldRank_ = -1;   // the rank servedFront_ was picked at
    int frames_ = 0;
    bool down_ = false;
};

}  // namespace twistpath::test
