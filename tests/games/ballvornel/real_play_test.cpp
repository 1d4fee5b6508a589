// Plays levels through swipes alone, with the game's own physics and timing.

#include "ballvornel_fixture.h"
#include "swipe_pilot.h"

#include "engine/prefs/prefs.h"
#include "games/ballvornel/data/user_data_util.h"
#include "games/ballvornel/play/game_logic_separated.h"
#include "games/ballvornel/stage/stage.h"

namespace ballvornel::test {

using State = GameLogicSeparated::GameState;

class RealPlayTest : public BallVornelTest {
protected:
    // Runs frames with the pilot at the controls until the try ends or time runs out.
    void PlayUntilResult(float seconds) {
        SwipePilot pilot;
        for (int frame = 0; frame < static_cast<int>(seconds / kDt); ++frame) {
            if (Logic().State() == State::Result) break;
            pilot.Drive();
            Step();
        }
        pilot.Release();
        Step();
    }
};

TEST_F(RealPlayTest, SwipesRollTheBallThroughEveryShapeAndClearTheFirstLevel) {
    StartPlay();
    PlayUntilResult(60);
    ASSERT_EQ(Logic().State(), State::Result)
        << "ball at " << BallPosition().x << " " << BallPosition().y << " " << BallPosition().z << " shape "
        << CurrentStage()->GetCurrentIndex();
    EXPECT_TRUE(Logic().Cleared());
    EXPECT_EQ(engine::Prefs::GetInt(UserDataUtil::kLevelKey), 2);
    EXPECT_EQ(UserDataUtil::GetCurrentLevel(), 2);
    // One point per landing and one for the goal.
    EXPECT_EQ(UserDataUtil::GetScore(), CurrentStage()->GetShapeNum());
}

}  // namespace ballvornel::test
