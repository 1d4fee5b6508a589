/*
 * Keeps a row of pooled balls behind a steered head by recording the head's path and laying the
 * others along it at equal distances. points_ is that path, newest first, and balls_ is the row
 * with the head in front. LaunchSnake starts both afresh, UpdateSnake extends and trims the path
 * while the game is not over, and Hit drops the head and makes the next ball the head. The last
 * ball's hit is remembered so that OnContinue can launch again from there.
 */
#include "games/coilrun/snake/ball_snake.h"

#include <glm/geometric.hpp>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "games/coilrun/field/block.h"
#include "games/coilrun/field/factories.h"
#include "games/coilrun/framework/game/game.h"
#include "games/coilrun/framework/simple_game/continue_manager.h"
#include "games/coilrun/snake/ball.h"
#include "games/coilrun/snake/ball_manager.h"
#include "games/coilrun/steering/ball_movement_controller.h"

namespace coilrun {

glm::vec3 BallSnake::HeadPosition() const {
    const Ball* head = mainBall_.get();
    return head ? head->transform().Position() : glm::vec3(0.0f);
}

void BallSnake::CreateBalls(int ballCount) {
    BallFactory* factory = BallFactory::Instance();
    if (!factory) {
        engine::Log::Error("BallSnake: no ball pool in the scene");
        return;
    }
    for (int i = 0; i < ballCount; ++i) {
        Ball* ball = factory->CreateBall();
        if (!ball) return;
        ball->ballSnake = this;
        // Only the head is steered, so a ball's controller stays off until SetMainBall picks it.
        if (Ball_MovementController* controller = ball->movementController.get()) controller->SetActive(false);
        balls_.emplace_back(ball);
    }
}

void BallSnake::SetMainBall() {
    if (balls_.empty()) return;
    Ball* head = balls_.front().get();
    mainBall_ = head;
    if (BallManager* manager = BallManager::Instance()) manager->SetMainBall(head);
    if (Ball_MovementController* controller = head ? head->movementController.get() : nullptr)
        controller->SetActive(true);
}

void BallSnake::LaunchSnake(const glm::vec3& p) {
    // The list is emptied before the balls go back, so anything their return sets off finds no old
    // balls in it.
    const std::vector<engine::Ref<Ball>> listed = std::move(balls_);
    balls_.clear();
    points_.clear();
    mainBall_.reset();
    for (const engine::Ref<Ball>& ref : listed)
        if (Ball* ball = ref.get()) ball->DestroyPoolInstance();
    CreateBalls(startBallCount);
    SetMainBall();
    Ball* head = mainBall_.get();
    if (!head) return;
    if (Ball_MovementController* controller = head->movementController.get()) controller->SetPosition_Physical(p);
    // Two equal points: the first follows the head, the second stays as the start of the trail.
    points_.push_back(head->transform().Position());
    points_.push_back(head->transform().Position());
}

bool BallSnake::CanHit(const Ball& ball) const {
    return mainBall_.get() == &ball;
}

void BallSnake::OnLateUpdate() {
    const GameFramework::Game* g = game();
    if (g && g->IsGameOver()) return;
    UpdateSnake();
}

void BallSnake::UpdateSnake() {
    if (points_.empty() || !mainBall_) return;
    const glm::vec3 head = HeadPosition();
    points_[0] = head;
    if (points_.size() == 1) {
        points_.push_back(head);
    } else {
        const glm::vec3 d = head - points_[1];
        if (glm::dot(d, d) >= trailResolution * trailResolution) points_.insert(points_.begin() + 1, head);
    }

    const int count = BallCount();
    // Ball 0 is the head, so laying starts at 1. carry is the distance left to the next ball: with
    // a spacing of 0.6 and segments of 0.4 and 0.5, the first segment leaves 0.2, a ball lands 0.2
    // into the second, and 0.3 remains for the one after.
    int i = 1;
    float carry = spacing;
    size_t lastSegment = 0;  // the end point of the segment that took the last ball laid
    for (size_t k = 1; k < points_.size() && i < count; ++k) {
        glm::vec3 a = points_[k - 1];
        const glm::vec3 segment = points_[k] - a;
        float len = glm::length(segment);
        // Equal points, as after a launch, have no direction and would divide by zero.
        if (len <= 0) continue;
        const glm::vec3 dir = segment / len;
        while (carry <= len && i < count) {
            a += dir * carry;
            if (Ball* ball = balls_[i].get()) ball->transform().SetPosition(a);
            ++i;
            len -= carry;
            carry = spacing;
            lastSegment = k;
        }
        carry -= len;
    }
    // The trail is still too short for these balls, so they wait at its end.
    for (int rest = i; rest < count; ++rest)
        if (Ball* ball = balls_[rest].get()) ball->transform().SetPosition(points_.back());
    // Trimming waits until every ball is laid: with lastSegment 5 and 9 points, 6 stay. A lone
    // head leaves one point, and the next update adds the second again.
    if (i >= count && lastSegment + 1 < points_.size()) points_.resize(lastSegment + 1);
}

bool BallSnake::Hit(Ball& ball, Block& block) {
    if (!CanHit(ball)) return false;
    UpdateSnake();
    const glm::vec3 p0 = balls_.empty() ? glm::vec3(0.0f) : HeadPosition();
    if (!balls_.empty()) balls_.erase(balls_.begin());
    if (balls_.empty()) {
        // Set before GameOver, so that a continue has its place and block.
        deathBlock_ = &block;
        deathPosition_ = p0;
        if (GameFramework::Game* g = game()) g->GameOver();
        return true;
    }
    const Ball* next = balls_.front().get();
    const glm::vec3 p1 = next ? next->transform().Position() : p0;
    const glm::vec3 toHead = p0 - p1;
    const float gap = glm::length(toHead);
    const glm::vec3 dir = gap > 0 ? toHead / gap : glm::vec3(0, 1, 0);

    // Drops the path between the lost head and the next ball but keeps one point ahead, to be
    // overwritten as the new start: with p1 at y 0 and points at 0.6, 0.5, 0.1 and -0.1, h is 3,
    // and 0.1 and -0.1 stay.
    size_t h = 0;
    while (h < points_.size() && glm::dot(p1 - points_[h], dir) < 0) ++h;
    if (h > 1) points_.erase(points_.begin(), points_.begin() + static_cast<std::ptrdiff_t>(h - 1));

    const glm::vec3 q{p0.x, p1.y, p1.z};
    if (Ball_MovementController* controller = ball.movementController.get())
        controller->SetPosition_Physical(q);
    else
        ball.transform().SetPosition(q);
    if (points_.empty())
        points_.push_back(q);
    else
        points_[0] = q;
    UpdateSnake();
    SetMainBall();
    return true;
}

void BallSnake::OnContinue() {
    engine::Log::Info("OnContinue");
    LaunchSnake(deathPosition_);
    // The block that ended the run is removed so that the new snake does not start against it,
    // unless it has gone back to its pool meanwhile.
    Block* block = deathBlock_.get();
    if (block && !block->PoolInstanceIsDestroyed()) block->Kill();
}

void BallSnake::OnLoadGame() {
    LaunchSnake(transform().Position());
}

void BallSnake::OnSetUp() {
    if (!ClaimInstance(engine::kFirstWinsWarned)) return;
    continueToken_ = GameFramework::SimpleGame::ContinueManager::onContinue.AddListener(*this, [this] { OnContinue(); });
}

void BallSnake::OnTearDown() {
    ReleaseInstance();
    GameFramework::SimpleGame::ContinueManager::onContinue.RemoveListener(continueToken_);
}

}  // namespace coilrun
