// Plays levels through real input alone: taps on screen points to start and to move on, swipes to tilt
// the shapes, with the game's own physics and timing.
//
// The pilot plays levels 1 to 100 in runs of ten. BALLVORNEL_PILOT_LAST=999 in the environment makes
// the runs go on to that level, for a long survey of the whole game.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ballvornel_fixture.h"
#include "swipe_pilot.h"

#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "engine/render/screen.h"
#include "games/ballvornel/data/user_data_util.h"
#include "games/ballvornel/play/game_logic_separated.h"
#include "games/ballvornel/stage/stage.h"

namespace ballvornel::test {

using State = GameLogicSeparated::GameState;

class RealPlayTest : public BallVornelTest {
protected:
    using BallVornelTest::BallVornelTest;

    // A finger down and up again at a point given in fractions of the screen, origin bottom-left.
    void Tap(glm::vec2 at) {
        float x = at.x * engine::Screen::Width(), y = at.y * engine::Screen::Height();
        engine::Input::PushTouch(0, engine::TouchAction::Down, x, y);
        Step();
        engine::Input::PushTouch(0, engine::TouchAction::Up, x, y);
        Step();
    }

    // Runs frames with the pilot at the controls until the try ends or time runs out; then waits
    // for the result screen. True when the level was cleared.
    bool PlayTry(float seconds) {
        SwipePilot pilot;
        for (int frame = 0; frame < static_cast<int>(seconds / kDt) && Logic().State() == State::Playing;
             ++frame) {
            pilot.Drive();
            Step();
        }
        pilot.Release();
        for (int frame = 0; frame < 60 && Logic().State() != State::Result; ++frame) Step();
        return Logic().State() == State::Result && Logic().Cleared();
    }
};

// The start button covers the play field.
const glm::vec2 kField(0.5f, 0.5f);

TEST_F(RealPlayTest, SwipesRollTheBallThroughEveryShapeAndClearTheFirstLevel) {
    Tap(kField);
    ASSERT_EQ(Logic().State(), State::Playing);
    ASSERT_TRUE(PlayTry(60)) << "ball at " << BallPosition().x << " " << BallPosition().y << " "
                             << BallPosition().z << " shape " << CurrentStage()->GetCurrentIndex();
    EXPECT_EQ(engine::Prefs::GetInt(UserDataUtil::kLevelKey), 2);
    EXPECT_EQ(UserDataUtil::GetCurrentLevel(), 2);
    // One point per landing and one for the goal.
    EXPECT_EQ(UserDataUtil::GetScore(), CurrentStage()->GetShapeNum());
}

// A screen and where the result's next button shows on it: low in the middle, as far up from the
// bottom on every screen (the layout scales to the width of a narrow screen, the height of a wide one).
struct Screen {
    glm::ivec2 size;
    glm::vec2 next;
};

class ScreenShapeTest : public RealPlayTest, public ::testing::WithParamInterface<Screen> {
protected:
    ScreenShapeTest() : RealPlayTest(0, 0, GetParam().size) {}
};

TEST_P(ScreenShapeTest, TapsOnTheScreenStartPlayAndMoveOnToTheNextLevel) {
    ASSERT_EQ(Logic().State(), State::WaitingToStart);
    Tap(kField);
    ASSERT_EQ(Logic().State(), State::Playing);
    ASSERT_TRUE(PlayTry(60));
    RunSeconds(0.6f);  // the result screen fades in
    Tap(GetParam().next);
    EXPECT_EQ(Logic().TempLevel(), 2);
    EXPECT_EQ(Logic().State(), State::WaitingToStart);
    Tap(kField);
    EXPECT_EQ(Logic().State(), State::Playing);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenShapeTest,
                         ::testing::Values(Screen{{540, 960}, {0.5f, 0.305f}},
                                           Screen{{540, 1170}, {0.5f, 0.25f}},
                                           Screen{{720, 960}, {0.5f, 0.305f}}),
                         [](const auto& info) {
                             return std::to_string(info.param.size.x) + "x" +
                                    std::to_string(info.param.size.y);
                         });

struct Run {
    int first, last;
};

std::vector<Run> Runs() {
    const char* last = std::getenv("BALLVORNEL_PILOT_LAST");
    int end = last ? std::clamp(std::atoi(last), 1, 999) : 100;
    std::vector<Run> runs;
    for (int first = 1; first <= end; first += 10) runs.push_back({first, std::min(end, first + 9)});
    return runs;
}

class PilotRunTest : public RealPlayTest, public ::testing::WithParamInterface<Run> {
protected:
    PilotRunTest() : RealPlayTest(GetParam().first) {}
};

// Each level is played until it is cleared, three tries at most, as a player would: a lost ball turns
// down the continue offer and retries.
TEST_P(PilotRunTest, ThePilotClearsEveryLevelBySwipes) {
    int firstTries = 0;
    for (int level = GetParam().first; level <= GetParam().last; ++level) {
        bool cleared = false;
        for (int attempt = 1; attempt <= 3 && !cleared; ++attempt) {
            ASSERT_EQ(Logic().TempLevel(), level);
            ASSERT_EQ(Logic().State(), State::WaitingToStart) << "level " << level;
            Tap(kField);
            cleared = PlayTry(120);
            if (cleared && attempt == 1) ++firstTries;
            RunSeconds(0.6f);
            if (!cleared) {
                Click("btnClose");
                ASSERT_TRUE(Click("btnRetry")) << "level " << level;
            }
        }
        ASSERT_TRUE(cleared) << "level " << level << " lost three times";
        if (level < 999) {
            ASSERT_TRUE(Click("btnNext")) << "level " << level;
        }
    }
    std::printf("levels %d-%d cleared, %d at the first try\n", GetParam().first, GetParam().last, firstTries);
}

INSTANTIATE_TEST_SUITE_P(Levels, PilotRunTest, ::testing::ValuesIn(Runs()), [](const auto& info) {
    return "From" + std::to_string(info.param.first) + "To" + std::to_string(info.param.last);
});

}  // namespace ballvornel::test
