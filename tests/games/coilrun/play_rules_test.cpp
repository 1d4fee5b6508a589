// The rules of a climb: its speed by score, the body on the head's trail, hits from below only at the
// cadence of the hit-delay curve, pick-ups, and the block colours by number.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "coilrun_fixture.h"
#include "engine/input/input.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/collision2d.h"
#include "games/coilrun/field/ball_item.h"
#include "games/coilrun/field/block.h"
#include "games/coilrun/field/block_color_manager.h"
#include "games/coilrun/field/factories.h"
#include "games/coilrun/framework/simple_game/score_manager.h"
#include "games/coilrun/snake/ball.h"
#include "games/coilrun/snake/ball_snake.h"
#include "games/coilrun/steering/ball_movement_manager.h"

namespace coilrun::test {
namespace {

using GameFramework::SimpleGame::ScoreManager;

// Tests the rules at two levels: some cases run real play with a finger on the screen, while
// others call the movement manager, a block or a collider handler directly, so that no real
// collision has to be arranged. The movement manager holds the state the rules share: it turns the
// score into a speed, and the count of hits on the current block into a delay and an animation
// speed. Blocks that are hit by direct calls stand at height 40, well away from the waiting snake.
// This type pairs a score with the speed expected for it.
struct SpeedCase {
    int score;
    float speed;
};

TEST_F(CoilrunTest, TheClimbSpeedStepsUpEveryFiftyPointsToItsTop) {
    BallMovementManager& movement = *BallMovementManager::Instance();
    // The speed is 5 plus one for each full 50 points, up to 15. A score of 120 holds two full
    // steps and gives 7; 499 holds nine and gives 14; 500 reaches the top, and 100000 stays there.
    for (SpeedCase c : {SpeedCase{0, 5}, {49, 5}, {50, 6}, {120, 7}, {499, 14}, {500, 15}, {100000, 15}}) {
        ScoreManager::Instance()->SetScore(c.score);
        EXPECT_FLOAT_EQ(movement.VerticalSpeed(), c.speed) << "score " << c.score;
    }
}

TEST_F(CoilrunTest, TheBodyUnrollsFromTheHeadAndFollowsItsTrailSpacingApart) {
    const BallSnake& snake = Snake();
    ASSERT_EQ(snake.BallCount(), 5);
    ASSERT_EQ(snake.Points().size(), 2u);
    // The trail starts as two equal points and so has no length, which is why all the balls stand
    // on the head until it moves.
    EXPECT_EQ(snake.Points()[0], snake.Points()[1]);
    for (const auto& ball : snake.Balls()) EXPECT_EQ(ball->transform().Position(), HeadAt()) << "stacked at launch";

    StartPlay();
    const glm::vec2 finger{225, 240};
    Down(finger);
    std::vector<glm::vec3> path;
    // The position is noted before each step, so the path includes the starting point; the
    // push_back after the finger lifts adds the last one.
    for (int i = 0; i < 30; ++i, Step()) path.push_back(HeadAt());
    engine::Input::PushTouch(0, engine::TouchAction::Move, finger.x + 90, finger.y);  // a swerve to the right
    for (int i = 0; i < 24; ++i, Step()) path.push_back(HeadAt());
    Up(finger + glm::vec2(90, 0));
    path.push_back(HeadAt());
    // Every ball stands on the path the head took, 0.75 of it behind the one before.
    auto offPath = [&](glm::vec3 p) {
        float nearest = 1e9f;
        for (size_t k = 1; k < path.size(); ++k) {
            const glm::vec3 a = path[k - 1], ab = path[k] - a;
            const float len2 = glm::dot(ab, ab);
            // The clamp keeps the nearest point within the segment. Where the head did not move
            // between two steps the segment has no length, and t is set to 0 to avoid dividing by
            // zero.
            const float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
            nearest = std::min(nearest, glm::distance(p, a + t * ab));
        }
        return nearest;
    };
    const auto& balls = snake.Balls();
    for (size_t i = 1; i < balls.size(); ++i) {
        const glm::vec3 at = balls[i]->transform().Position();
        EXPECT_LT(offPath(at), 0.12f) << "ball " << i;
        const float gap = glm::distance(at, balls[i - 1]->transform().Position());
        // Spacing is measured along the trail but the gap in a straight line, so in a bend the gap
        // is shorter and never longer. With a spacing of 0.75 the gap may lie between 0.6 and
        // 0.751.
        EXPECT_LE(gap, snake.spacing + 1e-3f) << "ball " << i;
        EXPECT_GT(gap, snake.spacing * 0.8f) << "ball " << i;
    }
    EXPECT_LT(balls.back()->transform().Position().x, HeadAt().x - 0.5f) << "the tail is still left of the swerve";
}

TEST_F(CoilrunTest, PickingUpBallsWhileTheTrailIsShortStacksThemOnItsEnd) {
    BallItem* item = BallItemFactory::Instance()->CreateBallItem();
    item->SetValue(3);
    item->transform().SetPosition(HeadAt());
    ASSERT_NE(Snake().MainBall(), nullptr);
    // The handler is called directly with the head's collider, so the pick-up happens without play
    // being started and the trail keeps its zero length.
    item->object().GetComponent<BallItem_Collider>()->OnTriggerEnter2D(*Snake().MainBall()->sphereCollider);
    EXPECT_EQ(Snake().BallCount(), 8);
    EXPECT_TRUE(item->PoolInstanceIsDestroyed()) << "collected, back to its pool";
    Step();
    // The three new balls find no trail to spread along, so all eight stand at the head.
    for (const auto& ball : Snake().Balls()) EXPECT_EQ(ball->transform().Position(), HeadAt());
}

// A contact as the physics reports it to the block: the normal points from the ball toward it.
void Touch(Block& block, Ball& ball, glm::vec2 normal) {
    engine::ContactPoint2D contact;
    contact.normal = normal;
    engine::Collision2D collision;
    collision.own = block.boxCollider.get();
    collision.other = ball.sphereCollider.get();
    // The contact list only points at the local variable above, so it is valid just for the length
    // of this call.
    collision.contacts = {&contact, 1};
    block.object().GetComponent<Block_Collider>()->OnCollisionEnter2D(collision);
}

TEST_F(CoilrunTest, OnlyAContactFromBelowHitsAndItCostsTheHeadAPointAndOneOffTheNumber) {
    Step();  // the hit cadence starts free after one physics step
    Block* block = PlaceBlock(HeadAt() + glm::vec3(0, 3, 0), 4);
    struct Case {
        glm::vec2 normal;
        bool hits;
    };
    // The normals have length 1, and the upward part decides: 0.6 is refused and 0.8 accepted, so
    // the limit lies between them. The one real hit comes last, because it starts a delay that
    // would hold back any case after it.
    for (Case c : {Case{{1, 0}, false}, {{-1, 0}, false}, {{0.8f, 0.6f}, false}, {{0, -1}, false}, {{0.6f, 0.8f}, true}}) {
        const int balls = Snake().BallCount();
        Touch(*block, *Snake().MainBall(), c.normal);
        EXPECT_EQ(Snake().BallCount(), c.hits ? balls - 1 : balls) << c.normal.x << "," << c.normal.y;
    }
    // Only one of the five contacts counted, so 4 becomes 3 and the score goes from 0 to 1.
    EXPECT_EQ(block->Value(), 3);
    EXPECT_EQ(ScoreManager::Instance()->Score(), 1);
}

TEST_F(CoilrunTest, HitsOnOneBlockWaitTheCurveAtTheirCountAndAnotherBlockStartsAgain) {
    BallMovementManager& movement = *BallMovementManager::Instance();
    Step();
    Block* first = PlaceBlock({0, 40, 0}, 30);
    Block* second = PlaceBlock({2, 40, 0}, 30);
    const engine::AnimationCurve& curve = movement.delayBetweenHitByHitCountCurve;
    for (int k = 1; k <= 4; ++k) {
        // Notifying counts a hit even while CanHit is false. Holding hits back is up to whoever
        // asks CanHit first, which is why the loop needs no waits.
        movement.NotifyBallHitBlock(*first);
        EXPECT_EQ(movement.CurrentBlockHitCount(), k);
        EXPECT_FLOAT_EQ(movement.CurrentDelayBetweenHits(), curve.Evaluate(static_cast<float>(k)));
        EXPECT_FALSE(movement.CanHit());
        // The speed is the curve's first value over the present delay, so the animation keeps pace
        // with the hits: a delay half as long as the first value plays it at speed 2.
        EXPECT_FLOAT_EQ(movement.BlockHitAnimationSpeed(), curve.Keys().front().value / curve.Evaluate(static_cast<float>(k)));
    }
    EXPECT_LT(curve.Evaluate(4), curve.Evaluate(1)) << "a long block melts faster and faster";
    RunSeconds(curve.Evaluate(4) + 0.05f);
    EXPECT_TRUE(movement.CanHit()) << "the delay ran out";
    movement.NotifyBallHitBlock(*second);
    EXPECT_EQ(movement.CurrentBlockHitCount(), 1);

    // The second block is the one the manager holds at this point, so its return to the pool is
    // what has to clear the pointer.
    first->DestroyPoolInstance();
    second->DestroyPoolInstance();
    EXPECT_EQ(movement.CurrentHitBlock(), nullptr) << "a block back in its pool is no hit block";
}

TEST_F(CoilrunTest, ABlockOfOneIsKilledAtOnceAndOneOfFiveTakesFiveHits) {
    Block* one = PlaceBlock({0, 40, 0}, 1);
    one->Hit();
    EXPECT_TRUE(one->PoolInstanceIsDestroyed());
    Block* five = PlaceBlock({2, 40, 0}, 5);
    // Hit on the block itself knows no delay, so hits can follow one another without a step
    // between them. Four of them bring 5 down to 1, which the label must show.
    for (int i = 0; i < 4; ++i) five->Hit();
    EXPECT_FALSE(five->PoolInstanceIsDestroyed());
    EXPECT_EQ(five->valueTextComponent->Text(), "1");
    five->Hit();
    EXPECT_TRUE(five->PoolInstanceIsDestroyed());
}

TEST_F(CoilrunTest, BlockColoursRunFromRedAtOneToOneCyanFromFifty) {
    const BlockColorManager& colours = *BlockColorManager::Instance();
    // Saturation and brightness are both 210/255, about 0.824. The weakest channel of such a
    // colour is brightness * (1 - saturation), about 0.145.
    const float full = 210.0f / 255.0f;
    const float low = full * (1 - full);
    struct Case {
        int value;
        engine::Color color;
    };
    // Numbers outside 1 to 50 take the colour of the nearer end: -3 looks like 1, and 80 looks
    // like 50.
    for (Case c : {Case{1, {full, low, low, 1}}, {-3, {full, low, low, 1}}, {50, {low, full, full, 1}}, {80, {low, full, full, 1}}}) {
        const engine::Color got = colours.GetBlockColor(c.value);
        EXPECT_NEAR(got.r, c.color.r, 1e-4f) << c.value;
        EXPECT_NEAR(got.g, c.color.g, 1e-4f) << c.value;
        EXPECT_NEAR(got.b, c.color.b, 1e-4f) << c.value;
    }
    // Red and cyan lie half a turn apart, so there are two ways between them. Green above red at
    // 25 shows that the run goes through green and not through blue.
    const engine::Color middle = colours.GetBlockColor(25);
    EXPECT_GT(middle.g, middle.r) << "green by the middle of the range";
    Block* block = PlaceBlock({0, 40, 0}, 50);
    EXPECT_EQ(block->colorImage->GetColor(), colours.GetBlockColor(50));
}

}  // namespace
}  // namespace coilrun::test
