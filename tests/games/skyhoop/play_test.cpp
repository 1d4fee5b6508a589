// Playing the game through taps alone: flights through hoops, scores and swishes as a player sees them.

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "games/skyhoop/course/hoop_spawner.h"
#include "games/skyhoop/data/stats.h"
#include "games/skyhoop/flight/wingball.h"
#include "games/skyhoop/screens/menu_page.h"
#include "games/skyhoop/state/app.h"
#include "skyhoop_play.h"

namespace skyhoop::test {
namespace {

TEST_F(SkyhoopPlay, TheLauncherOpensTheGameInItsMenu) {
    Enter();
    EXPECT_EQ(App::GetState(), App::State::Menu);
    EXPECT_TRUE(MenuPage::i()->IsVisible());
    EXPECT_NE(engine::FindObject("SYSTEM_OBJECT0"), nullptr);
    EXPECT_NE(engine::FindObject("SYSTEM_OBJECT1"), nullptr);
    EXPECT_NE(engine::FindObject("SYSTEM_OBJEC2"), nullptr);
    // Opening the game has to be quiet as well: an error logged while loading fails the test even
    // if the menu appears.
    EXPECT_EQ(capture_.Count(engine::LogLevel::Error), 0u);
}

TEST_F(SkyhoopPlay, TapsFlyTheBallThroughHoopsAndScore) {
    Enter();
    StartEndless();
    EXPECT_EQ(App::GetState(), App::State::Playing);
    EXPECT_FALSE(MenuPage::i()->IsVisible());
    int passed = Fly(5);
    EXPECT_EQ(passed, 5);
    // A lower bound, because a hoop passed without touching it may score more than one point.
    EXPECT_GE(Statistics().GetScore(), 5);
    // The score text is compared after one more frame, which gives the page the chance to show the
    // latest score.
    Step();
    EXPECT_EQ(TextOf("Canvas/SafeArea/Score/Value"), std::to_string(Statistics().GetScore()));
    // The first hoop stands at 3 and the others follow at the spawn distance, so this is the place
    // of the fourth. With five passed the ball must be well beyond it.
    EXPECT_GT(Ball().GetPosition(), 3 + 3 * HoopSpawner::SPAWN_DISTANCE);
}

// Only touches at screen points: the menu's play button in the middle, then the open sky.
TEST_F(SkyhoopPlay, TapsOnThePlayButtonAndTheSkyFlyARunThroughHoops) {
    Enter();
    TapAt({0.5f, 0.47f});
    // Fatal because the next touch depends on it: the button only readies the run, and it takes
    // the second touch to start it.
    ASSERT_EQ(App::GetState(), App::State::WaitForStart);
    TapAt({0.3f, 0.7f});
    ASSERT_EQ(App::GetState(), App::State::Playing);
    EXPECT_EQ(Fly(3), 3);
    EXPECT_GE(Statistics().GetScore(), 3);
}

TEST_F(SkyhoopPlay, TheFirstTapStartsPlayAndFlapsInTheSameTap) {
    Enter();
    ASSERT_TRUE(Click("MainMenu/Play"));
    EXPECT_EQ(App::GetState(), App::State::WaitForStart);
    // Until the first tap the ball waits exactly at its start.
    EXPECT_EQ(Ball().transform().Position(), Wingball::kStartPosition);
    Tap();
    EXPECT_EQ(App::GetState(), App::State::Playing);
    EXPECT_TRUE(Ball().Controlled());
    // Both coordinates have grown by the time Tap returns, so the tap that started play also gave
    // the ball its forward speed and its lift.
    EXPECT_GT(Ball().transform().Position().x, Wingball::kStartPosition.x);
    EXPECT_GT(Ball().transform().Position().y, 0);
}

}  // namespace
}  // namespace skyhoop::test
