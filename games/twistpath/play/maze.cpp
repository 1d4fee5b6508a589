/*
 * Builds a maze's walls from its layout, releases the ball blob into it and scores balls as they
 * fall out. Init comes first: it resets the angles and places pooled walls. GenerateBalls then
 * arms the maze, and each physics step moves the angles, adds a batch of balls if any are due and
 * scans for exits. ballsList_ holds the balls not yet scored, and isActive_ gates both spawning
 * and scoring. Walls and balls come from two pools, and a ball that leaves the list stays in use
 * until its pool sweeps it.
 */
#include "games/twistpath/play/maze.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/physics3d/body.h"
#include "engine/physics3d/spring_joint.h"
#include "engine/time/time.h"
#include "games/twistpath/layout/open_space.h"
#include "games/twistpath/play/game_mgr.h"
#include "games/twistpath/play/level_mgr.h"
#include "games/twistpath/play/maze_part.h"
#include "games/twistpath/play/twistpath_ball.h"
#include "games/twistpath/pool/pool.h"
#include "games/twistpath/rules/ball_rules.h"
#include "games/twistpath/rules/rotation.h"
#include "games/twistpath/rules/scoring.h"
#include "games/twistpath/rules/transition.h"
#include "games/twistpath/scene/templates.h"
#include "games/twistpath/screens/score_increment.h"

namespace twistpath {

namespace {
// At this many balls or fewer the scan ends the maze, so one or two stuck balls cannot hold it up.
constexpr int kQuietBalls = 2;

void SetActive(const engine::Ref<engine::Object>& object, bool on) {
    if (engine::Object* o = object.get()) o->SetActive(on);
}
}  // namespace

// Wire replaces the whole wiring, so calling it after this overwrites both references set here.
void Maze::WireScoring(LevelMgr* levelMgr, ScoreIncrementDisplayMgr* popups) {
    wiring_.levelMgr = levelMgr;
    wiring_.scoreIncrementDisplayMgr = popups;
}

void Maze::OnCreate() {
    ballsList_.clear();
    isActive_ = false;
    targetXRotation_ = 0;
}

// Call SetTargetXRotation after this, not before: both angles and both targets are zeroed here, so
// no turn from the last build carries on.
void Maze::Init(int level, int subLevel) {
    isActive_ = false;
    firstBallTime_ = -1;
    ballsList_.clear();
    transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    // The old walls go back before new ones are drawn; otherwise the pool would run dry and grow
    // at every rebuild.
    if (Pool* parts = wiring_.mazeParts.get()) parts->Init();
    currentRotation_ = targetRotation_ = currentXRotation_ = targetXRotation_ = 0;
    GenerateLevel(level, subLevel);
    SetActive(wiring_.frontKeeper, false);
    SetActive(wiring_.backKeeper, false);
}

void Maze::GenerateLevel(int level, int subLevel) {
    layout_ = twistpath::GenerateLevel(level, subLevel, HandLevels::Shared(), *draws_);
    Pool* parts = wiring_.mazeParts.get();
    if (!parts) return;
    for (const WallPiece& piece : layout_.pieces) {
        auto* part = dynamic_cast<MazePart*>(parts->GetPart([&](IPoolable& p) {
            if (auto* wall = dynamic_cast<MazePart*>(&p)) wall->Place(piece, GameMgr::mazeColor);
        }));
        if (!part) continue;
        // Place makes a reused piece visible but leaves its collider alone, and
        // TurnCollider(false) may have switched that off.
        part->SetColliding(true);
    }
}

// Not immediate, only the target moves and OnFixedUpdate follows at 180 degrees per second, so a
// 90 degree tilt takes half a second. Immediate also sets the current angle, so IsUpright answers
// for the new value at once.
void Maze::SetTargetXRotation(float value, bool isImmediate) {
    targetXRotation_ = value;
    if (isImmediate) {
        currentXRotation_ = value;
        transform().SetLocalEulerAngles({currentXRotation_, 0, currentRotation_});
    }
}

void Maze::HandleDelta(float delta) {
    targetRotation_ = Rotation::NextTarget(targetRotation_, currentRotation_, delta);
}

void Maze::GenerateBalls() {
    SetActive(wiring_.frontKeeper, true);
    SetActive(wiring_.backKeeper, true);
    spawned_ = 0;
    // The spacing uses the radius the balls will really have: 100 balls give a side of 17, hence a
    // scale of 11/17, about 0.65.
    blobPlaces_ = BlobPlaces(layout_, templates::BallTuning::kRadius *
                                          BallRules::BallScale(BallRules::BlobSide(layout_.ballsCnt)));
    // With the ends of the chain forgotten, the first new ball cannot spring to a ball of the
    // previous blob.
    firstBall_ = lastBall_ = engine::Ref<TwistpathBall>();
    isActive_ = true;
    // A maze still tilted gets nothing here; OnFixedUpdate sends the first batch once the tilt
    // reaches 0.
    if (IsUpright()) SpawnBalls(kFirstBatch);
}

void Maze::SpawnBalls(int count) {
    Pool* pool = wiring_.ballsPool.get();
    engine::Object* container = wiring_.balls.get();
    if (!pool || !container) return;
    const int n = layout_.ballsCnt;
    const int side = BallRules::BlobSide(n);
    const float scale = BallRules::BallScale(side);
    // The last batch is cut to what is left: 240 balls come as 100, 50, 50 and 40.
    const int end = std::min({n, spawned_ + count, static_cast<int>(blobPlaces_.size())});
    for (; spawned_ < end; ++spawned_) {
        const int a = spawned_;
        // Placed and sized before it is switched on: it enters the physics world once, as it plays.
        auto* ball = dynamic_cast<TwistpathBall*>(pool->GetPart([&](IPoolable& part) {
            part.transform().SetParent(&container->transform(), false);
            const glm::vec2 place = blobPlaces_[static_cast<size_t>(a)];
            part.transform().SetLocalPosition(
                glm::vec3(place.x, place.y, layout_.ballsCentre.z + engine::Random::Range(-1.0f, 1.0f)));
            part.transform().SetLocalScale(glm::vec3(scale));
        }));
        // The loop still counts a ball the pool could not supply, and the next one chains to the
        // last ball that was made.
        if (!ball) continue;
        ball->Init();
        ball->SetColor(BallRules::ColorById(a));
        ballsList_.emplace_back(ball);
        // A chain: each ball springs to the one before it, the first to the second.
        auto* joint = ball->object().GetComponent<engine::SpringJoint>();
        TwistpathBall* before = lastBall_.get();
        if (joint) {
            // A pooled ball keeps its joint as its last use left it, so it is set both ways here;
            // the first ball has nothing to hold yet.
            joint->SetEnabled(before != nullptr);
            if (before) joint->SetConnectedBody(before->object().GetComponent<engine::Body>());
        }
        // True only while the second ball is added, since lastBall_ then moves on. Balls 0 and 1
        // end up sprung to each other, 2 to 1, 3 to 2 and so on.
        if (TwistpathBall* first = firstBall_.get(); first && first == before)
            if (auto* firstJoint = first->object().GetComponent<engine::SpringJoint>()) {
                firstJoint->SetEnabled(true);
                firstJoint->SetConnectedBody(ball->object().GetComponent<engine::Body>());
            }
        if (!firstBall_.get()) firstBall_ = engine::Ref<TwistpathBall>(ball);
        lastBall_ = engine::Ref<TwistpathBall>(ball);
    }
}

// The balls are only moved under the pool and forgotten here. They stay in use until the pool's
// sweep finds that they may be removed.
void Maze::CleanBalls() {
    Pool* pool = wiring_.ballsPool.get();
    for (auto& ball : ballsList_)
        if (TwistpathBall* b = ball.get(); b && pool) b->transform().SetParent(&pool->transform());
    ballsList_.clear();
    spawned_ = layout_.ballsCnt;  // the rest of a blob still coming stays away
}

// Reaches only the walls in use; pieces drawn later have their collider switched on in
// GenerateLevel.
void Maze::TurnCollider(bool isEnabled) {
    SetActive(wiring_.frontKeeper, isEnabled);
    SetActive(wiring_.backKeeper, isEnabled);
    if (Pool* parts = wiring_.mazeParts.get())
        for (auto& part : parts->Used())
            if (auto* piece = dynamic_cast<MazePart*>(part.get())) piece->SetColliding(isEnabled);
}

// Drawing only: the colliders keep their state, and the next Place shows the piece again.
void Maze::SetWallsVisible(bool visible) {
    if (Pool* parts = wiring_.mazeParts.get())
        for (auto& part : parts->Used())
            if (auto* piece = dynamic_cast<MazePart*>(part.get())) piece->SetVisible(visible);
}

void Maze::OnFixedUpdate() {
    const float step = engine::Time::FixedDeltaTime();
    // MoveToward returns the target itself on the last step, so the exact comparisons below and in
    // IsUpright do come true.
    const float turn = Rotation::MoveToward(currentRotation_, targetRotation_, Rotation::kTurnSpeed * step);
    const float tilt = Rotation::MoveToward(currentXRotation_, targetXRotation_, Rotation::kTiltSpeed * step);
    // A maze at rest is not written: every wall under a written transform is synced to the physics.
    if (turn != currentRotation_ || tilt != currentXRotation_) {
        currentRotation_ = turn;
        currentXRotation_ = tilt;
        transform().SetLocalEulerAngles({currentXRotation_, 0, currentRotation_});
    }
    // Runs before the exit scan. The count is still 0 only if the maze was tilted when
    // GenerateBalls ran, so the large first batch is sent from here.
    if (IsSpawning() && IsUpright()) SpawnBalls(spawned_ == 0 ? kFirstBatch : kSpawnBatch);
    if (isActive_) ScoreExits();
}

void Maze::ScoreExits() {
    LevelMgr* levels = wiring_.levelMgr.get();
    ScoreIncrementDisplayMgr* popups = wiring_.scoreIncrementDisplayMgr.get();
    Pool* pool = wiring_.ballsPool.get();
    const int level = levels ? levels->GetLevel() : 1;
    // A world height measured from the maze's own position, so turning the maze does not move it.
    const float line = transform().Position().y - Transition::kExitDrop;
    // A member buffer swapped with ballsList_ after the scan, so both keep their capacity and
    // steps need not allocate.
    std::vector<engine::Ref<TwistpathBall>>& inside = inside_;
    inside.clear();
    bool anyLeft = false;
    for (size_t i = 0; i < ballsList_.size(); ++i) {
        TwistpathBall* ball = ballsList_[i].get();
        if (!ball) continue;
        if (ball->transform().Position().y > line) {
            inside.push_back(ballsList_[i]);
            continue;
        }
        anyLeft = true;
        // The list keeps the chain's order, so a neighbour still chained to it stands next to it.
        ball->LeaveChain();
        // The neighbours are looked up in the old list, which stays unchanged until the swap
        // below; removing balls during the loop would shift the indices.
        if (TwistpathBall* before = i > 0 ? ballsList_[i - 1].get() : nullptr) before->LetGoOf(*ball);
        if (TwistpathBall* after = i + 1 < ballsList_.size() ? ballsList_[i + 1].get() : nullptr) after->LetGoOf(*ball);
        if (levels) levels->AddScore(Scoring::BallOut(level, layout_.ballsCnt));
        if (popups) popups->AddIncrement(level);
        if (pool) ball->transform().SetParent(&pool->transform());
    }
    // Set once per build, from the first step in which a ball got out; a negative value means none
    // has yet.
    if (firstBallTime_ < 0 && anyLeft) firstBallTime_ = engine::Time::TimeSinceStartup();
    ballsList_.swap(inside);
    // While batches are still due a short list does not mean an empty maze, so the end waits for
    // the last one. With 100 balls it comes when 98 are out, and the two left add the level each.
    // Clearing isActive_ keeps those two from scoring again if they fall later.
    if (!IsSpawning() && static_cast<int>(ballsList_.size()) <= kQuietBalls) {
        if (levels) levels->AddScore(Scoring::BallsLeft(level, static_cast<int>(ballsList_.size())));
        if (popups) popups->AddIncrement(level);
        isActive_ = false;
    }
}

}  // namespace twistpath
