#include "games/twistpath/play/maze.h"

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/physics3d/body.h"
#include "engine/physics3d/spring_joint.h"
#include "engine/time/time.h"
#include "games/twistpath/play/game_mgr.h"
#include "games/twistpath/play/level_mgr.h"
#include "games/twistpath/play/maze_part.h"
#include "games/twistpath/play/twistpath_ball.h"
#include "games/twistpath/pool/pool.h"
#include "games/twistpath/rules/ball_rules.h"
#include "games/twistpath/rules/rotation.h"
#include "games/twistpath/rules/scoring.h"
#include "games/twistpath/rules/transition.h"
#include "games/twistpath/screens/score_increment.h"

namespace twistpath {

namespace {
constexpr int kQuietBalls = 2;

void SetActive(const engine::Ref<engine::Object>& object, bool on) {
    if (engine::Object* o = object.get()) o->SetActive(on);
}
}  // namespace

void Maze::WireScoring(LevelMgr* levelMgr, ScoreIncrementDisplayMgr* popups) {
    wiring_.levelMgr = levelMgr;
    wiring_.scoreIncrementDisplayMgr = popups;
}

void Maze::OnCreate() {
    ballsList_.clear();
    isActive_ = false;
    targetXRotation_ = 0;
}

void Maze::Init(int level, int subLevel) {
    isActive_ = false;
    firstBallTime_ = -1;
    ballsList_.clear();
    transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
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
        auto* part = dynamic_cast<MazePart*>(parts->GetPart());
        if (!part) continue;
        part->Place(piece, GameMgr::mazeColor);
        part->SetColliding(true);
    }
}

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
    Pool* pool = wiring_.ballsPool.get();
    engine::Object* container = wiring_.balls.get();
    if (!pool || !container) return;
    const int n = layout_.ballsCnt;
    const int side = BallRules::BlobSide(n);
    const float scale = BallRules::BallScale(side);
    std::vector<TwistpathBall*> spawned;
    spawned.reserve(n);
    for (int a = 0; a < n; ++a) {
        auto* ball = dynamic_cast<TwistpathBall*>(pool->GetPart());
        if (!ball) continue;
        ball->transform().SetParent(&container->transform(), false);
        const glm::vec2 offset = BallRules::BlobOffset(a, side, layout_.ballsScale);
        ball->transform().SetLocalPosition(layout_.ballsCentre +
                                           glm::vec3(offset.x, offset.y, engine::Random::Range(-1.0f, 1.0f)));
        ball->transform().SetLocalScale(glm::vec3(scale));
        ball->Init();
        ball->SetColor(BallRules::ColorById(a));
        ballsList_.emplace_back(ball);
        spawned.push_back(ball);
    }
    for (size_t i = 0; i < spawned.size(); ++i) {
        auto* joint = spawned[i]->object().GetComponent<engine::SpringJoint>();
        if (!joint) continue;
        const size_t other = i + 1 < spawned.size() ? i + 1 : (i > 0 ? i - 1 : i);
        if (other == i) {
            joint->SetEnabled(false);
            continue;
        }
        joint->SetEnabled(true);
        joint->SetConnectedBody(spawned[other]->object().GetComponent<engine::Body>());
    }
    isActive_ = true;
}

void Maze::CleanBalls() {
    Pool* pool = wiring_.ballsPool.get();
    for (auto& ball : ballsList_)
        if (TwistpathBall* b = ball.get(); b && pool) b->transform().SetParent(&pool->transform());
    ballsList_.clear();
}

void Maze::TurnCollider(bool isEnabled) {
    SetActive(wiring_.frontKeeper, isEnabled);
    SetActive(wiring_.backKeeper, isEnabled);
    if (Pool* parts = wiring_.mazeParts.get())
        for (auto& part : parts->Used())
            if (auto* piece = dynamic_cast<MazePart*>(part.get())) piece->SetColliding(isEnabled);
}

void Maze::SetWallsVisible(bool visible) {
    if (Pool* parts = wiring_.mazeParts.get())
        for (auto& part : parts->Used())
            if (auto* piece = dynamic_cast<MazePart*>(part.get())) piece->SetVisible(visible);
}

void Maze::OnFixedUpdate() {
    const float step = engine::Time::FixedDeltaTime();
    const float turn = Rotation::MoveToward(currentRotation_, targetRotation_, Rotation::kTurnSpeed * step);
    const float tilt = Rotation::MoveToward(currentXRotation_, targetXRotation_, Rotation::kTiltSpeed * step);
    // A maze at rest is not written: every wall under a written transform is synced to the physics.
    if (turn != currentRotation_ || tilt != currentXRotation_) {
        currentRotation_ = turn;
        currentXRotation_ = tilt;
        transform().SetLocalEulerAngles({currentXRotation_, 0, currentRotation_});
    }
    if (isActive_) ScoreExits();
}

void Maze::ScoreExits() {
    LevelMgr* levels = wiring_.levelMgr.get();
    ScoreIncrementDisplayMgr* popups = wiring_.scoreIncrementDisplayMgr.get();
    Pool* pool = wiring_.ballsPool.get();
    const int level = levels ? levels->GetLevel() : 1;
    const float line = transform().Position().y - Transition::kExitDrop;
    std::vector<engine::Ref<TwistpathBall>>& inside = inside_;
    inside.clear();
    bool anyLeft = false;
    for (auto& ref : ballsList_) {
        TwistpathBall* ball = ref.get();
        if (!ball) continue;
        if (ball->transform().Position().y > line) {
            inside.push_back(ref);
            continue;
        }
        anyLeft = true;
        if (levels) levels->AddScore(Scoring::BallOut(level, layout_.ballsCnt));
        if (popups) popups->AddIncrement(level);
        if (pool) ball->transform().SetParent(&pool->transform());
    }
    if (firstBallTime_ < 0 && anyLeft) firstBallTime_ = engine::Time::TimeSinceStartup();
    ballsList_.swap(inside);
    if (static_cast<int>(ballsList_.size()) <= kQuietBalls) {
        if (levels) levels->AddScore(Scoring::BallsLeft(level, static_cast<int>(ballsList_.size())));
        if (popups) popups->AddIncrement(level);
        isActive_ = false;
    }
}

}  // namespace twistpath
