// A player through real input: it reads the maze on screen, swipes the slides that paint it, taps
// the NEXT button where it is drawn, and leaves by the back button's place on the screen.

#include <gtest/gtest.h>

#include "paint_solver.h"
#include "tintroll_fixture.h"

#include "engine/core/scene.h"
#include "engine/prefs/prefs.h"
#include "games/tintroll/ball/tintroll_player_controller.h"
#include "games/tintroll/grid/tintroll_grid.h"
#include "games/tintroll/run/world_manager.h"

namespace tintroll::test {
namespace {

// Where the screen's buttons are drawn on a 9:16 screen, in fractions of it (origin bottom-left).
constexpr glm::vec2 kNext{0.5f, 420.0f / 1920};
constexpr glm::vec2 kBack{105.0f / 1080, 1815.0f / 1920};

class Pilot : public TintrollTest {
protected:
    // Plays the level on screen to its win by swipes alone; the slides it made.
    int PlayLevel() {
        const Maze maze = MazeOf(Grid().Tiles());
        const glm::ivec2 at = BallCell();
        const auto slides = PaintingSlides(maze, Cell{at.x, at.y});
        EXPECT_TRUE(slides) << "level " << World().CurrentLevelNumHuman();
        if (!slides) return 0;
        for (helper::EDirection d : *slides) {
            Swipe(d);
            WaitForRest();
        }
        return static_cast<int>(slides->size());
    }
};

TEST_F(Pilot, SwipesThroughTheFirstTenLevelsAndTapsOnAfterEach) {
    int slides = 0;
    for (int level = 1; level <= 10; ++level) {
        ASSERT_EQ(World().CurrentLevelNumHuman(), level);
        EXPECT_EQ(TextOf("Canvas/SafeArea/Level"), "LEVEL " + std::to_string(level));
        slides += PlayLevel();
        ASSERT_TRUE(World().IsGameWin()) << "level " << level;
        RunSeconds(1);
        ASSERT_TRUE(IsShown("Canvas/SafeArea/Victory"));
        Tap(kNext);
        Step(2);
    }
    EXPECT_EQ(engine::Prefs::GetInt("CurrentLevel"), 10);
    EXPECT_EQ(World().CurrentLevelNumHuman(), 11);
    EXPECT_GT(slides, 30);

    Tap(kBack);
    Step(2);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "LoadingBackMM");
}

TEST_F(Pilot, ATapOnTheMazeIsNoSwipe) {
    const glm::ivec2 start = BallCell();
    Tap({0.5f, 0.5f});
    Step(3);
    EXPECT_EQ(BallCell(), start);
    EXPECT_FALSE(Controller().IsMoving());
}

}  // namespace
}  // namespace tintroll::test
