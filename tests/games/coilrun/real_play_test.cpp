// Coilrun played through the screen only: a tap on the screen starts the climb, and a pilot that
// reads the rows steers the snake by dragging until it has scored and lost its last ball.

#include <gtest/gtest.h>

#include "coilrun_fixture.h"
#include "engine/prefs/prefs.h"
#include "games/coilrun/framework/game/game.h"
#include "games/coilrun/snake/ball_snake.h"

namespace coilrun::test {
namespace {

using GameFramework::Game;

TEST_F(CoilrunTest, ATapStartsTheClimbAndDraggingPlaysItToAScoreOfThirty) {
    ASSERT_TRUE(IsShown("Canvas/SafeArea/States/Cover"));
    const float startY = HeadAt().y;
    RunSeconds(1);
    EXPECT_FLOAT_EQ(HeadAt().y, startY) << "the snake waits on the cover";

    TapAt({0.5f, 0.6f});
    ASSERT_TRUE(Game::Instance()->IsGameStarted());
    EXPECT_TRUE(IsShown("Canvas/SafeArea/States/Play"));

    const int score = Pilot(240);
    EXPECT_GE(score, 30) << "balls left " << Snake().BallCount();
    EXPECT_EQ(engine::Prefs::GetInt("BestScore", 0), score) << "the best is stored as it grows";
    ASSERT_TRUE(Game::Instance()->IsGameOver()) << "the play ends with the last ball";
    EXPECT_GT(Snake().DeathPosition().y, startY + 50) << "the head climbed";
    RecordProperty("score", score);
}

TEST_F(CoilrunTest, UndrivenTheSnakeRunsIntoTheFirstBarrageAndTheGameIsOver) {
    TapAt({0.5f, 0.6f});
    RunSeconds(20);
    ASSERT_TRUE(Game::Instance()->IsGameOver());
    EXPECT_EQ(Snake().BallCount(), 0);
    EXPECT_GE(engine::Prefs::GetInt("BestScore", 0), 1);
    EXPECT_TRUE(IsShown("Canvas/SafeArea/States/GameOver"));
}

}  // namespace
}  // namespace coilrun::test
