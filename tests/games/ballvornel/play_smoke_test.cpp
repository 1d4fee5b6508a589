/*
 * Starts play from the waiting state and runs two seconds of frames: the ball must still be in
 * play, with its centre between 0.30 and 0.40 high.
 */
#include "ballvornel_fixture.h"
#include "games/ballvornel/play/game_logic_separated.h"
#include "games/ballvornel/stage/stage.h"

namespace ballvornel::test {

using State = GameLogicSeparated::GameState;

class PlaySmokeTest : public BallVornelTest {};

TEST_F(PlaySmokeTest, TheBallRestsOnTheFirstShapeOnceStarted) {
    EXPECT_EQ(Logic().State(), State::WaitingToStart);
    ASSERT_NE(CurrentStage(), nullptr);
    StartPlay();
    EXPECT_EQ(Logic().State(), State::Playing);
    RunSeconds(2);
    EXPECT_EQ(Logic().State(), State::Playing);
    glm::vec3 p = BallPosition();
    EXPECT_NEAR(p.y, 0.35f, 0.05f) << p.x << " " << p.z;
}

}  // namespace ballvornel::test
