// The level run, its screens and its input on the built scene.

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/physics3d/body.h"
#include "engine/physics3d/spring_joint.h"
#include "engine/prefs/prefs.h"
#include "engine/render/screen.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "games/twistpath/input/touch_listener.h"
#include "games/twistpath/play/game_mgr.h"
#include "games/twistpath/play/game_system.h"
#include "games/twistpath/play/level_mgr.h"
#include "games/twistpath/play/maze.h"
#include "games/twistpath/play/twistpath_ball.h"
#include "games/twistpath/pool/pool.h"
#include "games/twistpath/rules/stored_records.h"
#include "games/twistpath/screens/score_increment.h"
#include "games/twistpath/screens/ui_mgr.h"
#include "games/twistpath/twistpath.h"
#include "twistpath_fixture.h"

namespace twistpath::test {
namespace {

// Looks the camera up on each call, so the helper still works after a reload has replaced the
// scene.
glm::vec3 CameraPosition() {
    return engine::FindWithTag("MainCamera")->transform().Position();
}

TEST_F(TwistpathTest, SubLevelEndWaitsThenPansToTheNextMaze) {
    EmptyMaze(2);  // two balls stay: the maze is done
    EXPECT_FALSE(MazeAt(0).IsActive());
    // 98 balls out at level 1 score one each, and the two left over add one each, so leaving balls
    // behind costs no points here.
    EXPECT_EQ(Levels().GetScore(), 98 + 2);
    EXPECT_TRUE(Manager().IsInTransition());
    // The two short runs sit on both sides of the pause: 0.2 s is before its end and 0.3 s after,
    // when progress goes up.
    RunSeconds(0.2f);
    EXPECT_EQ(Levels().GetProgress(), 0);  // still in the 0.26 s pause
    RunSeconds(0.1f);
    EXPECT_EQ(Levels().GetProgress(), 1);
    // The release pause, then a linear pan of 36 units in 0.6 s: one unit a frame at 60 frames a second.
    while (CameraPosition().y >= 5 && Manager().CurrentMaze() == 0) Step();
    float last = CameraPosition().y;
    // Starts at 1 because the loop above ends on the first frame that moved the camera, so that
    // frame of the pan is already spent.
    int panFrames = 1;
    while (Manager().CurrentMaze() == 0) {
        Step();
        // The frame that ends the pan may cover less than a full unit and changes the current
        // maze, so it leaves the loop before the per-frame check.
        if (Manager().CurrentMaze() != 0) break;
        EXPECT_NEAR(last - CameraPosition().y, 1, 0.01f);
        EXPECT_FLOAT_EQ(CameraPosition().z, -60);
        last = CameraPosition().y;
        ++panFrames;
    }
    // 0.6 s at 60 frames a second is 36 frames; the slack of two allows for rounding at the start
    // and end.
    EXPECT_NEAR(panFrames, 36, 2);
    EXPECT_EQ(Manager().CurrentMaze(), 1);
    EXPECT_FALSE(Manager().IsInTransition());
    EXPECT_EQ(CameraPosition(), glm::vec3(0, 5 - 36, -60));
    // The Keeper moves down by the same 36 units as the camera, so it stands at the new maze's
    // height.
    EXPECT_EQ(engine::FindObject("Keeper")->transform().Position(), glm::vec3(0, -36, 0));
    EXPECT_TRUE(MazeAt(1).IsActive());
    // Its blob comes once it has tilted up from edge-on, at 180 degrees a second.
    EXPECT_TRUE(MazeAt(1).IsSpawning());
    EXPECT_TRUE(MazeAt(1).BallsList().empty());
    // A quarter turn at 180 degrees a second takes 0.5 s; the extra 0.05 s leaves a few frames for
    // the blob to spawn.
    RunSeconds(0.55f);
    EXPECT_EQ(MazeAt(1).CurrentXRotation(), 0);
    EXPECT_TRUE(MazeAt(1).IsActive());
    EXPECT_EQ(MazeAt(1).BallsList().size(), 100u);
    // The old maze's balls went back to the pool.
    EXPECT_EQ(static_cast<int>(Balls().Used().size()), 100);
}

TEST_F(TwistpathTest, PerfectBonusForAQuickCompleteMaze) {
    EmptyMaze();
    // 0.4 s is longer than the 0.26 s pause, so the maze has been judged and the banner is up when
    // the checks run.
    RunSeconds(0.4f);
    EXPECT_EQ(Manager().PerfectCount(), 1);
    EXPECT_EQ(Levels().GetScore(), 100 + 100);  // every ball, then level 1's bonus
    EXPECT_TRUE(IsShown("Canvas/Perfect"));
    EXPECT_EQ(TextOf("Canvas/Perfect/Bonus"), "+100");
    // The banner hides by itself: 1.8 s after the maze was emptied it is gone.
    RunSeconds(1.4f);
    EXPECT_FALSE(IsShown("Canvas/Perfect"));
}

TEST_F(TwistpathTest, NoPerfectWithStuckBallsOrAfterTheWindow) {
    EmptyMaze(2);
    RunSeconds(0.4f);
    EXPECT_EQ(Manager().PerfectCount(), 0);  // the two balls sit above the line
    // Gives the pan time to end, so that maze 1 is the current one and is bringing in its blob.
    RunSeconds(1);

    // Maze 1: half the balls out at once, the rest 3 s later; level 1 allows 2.8 s + 0.25 s.
    Maze& maze = MazeAt(1);
    while (maze.IsSpawning()) Step();
    // The list is copied, so taking balls out of the maze later cannot change what this test
    // indexes.
    const auto balls = maze.BallsList();
    ASSERT_EQ(balls.size(), 100u);
    // Maze 1 stands at height -36, so 30 lower is well past its exit line. These balls leave on
    // the next step and start the clock; the 3 s that follow use up nearly all of the 3.05 s
    // window.
    for (size_t i = 0; i < 50; ++i) balls[i]->transform().SetPosition({0, -36 - 30, 0});
    RunSeconds(3);
    EmptyMaze();
    RunSeconds(0.4f);
    EXPECT_EQ(Manager().PerfectCount(), 0);
}

// Held still beside the maze (clear of its walls), `drop` below its height.
void HoldBelow(TwistpathBall& ball, const Maze& maze, float drop) {
    // Moving a ball does not stop it, so its speed is cleared too. It can still fall afterwards,
    // since nothing pins it in place; callers must leave some room between the drop and the line
    // they test.
    ball.transform().SetPosition({30, maze.transform().Position().y - drop, 0});
    ball.object().GetComponent<engine::Body>()->SetVelocity(glm::vec3(0));
}

// A ball is out 23 below the maze's height, not before.
TEST_F(TwistpathTest, ABallIsOutOnlyPastTheExitLine) {
    struct Case {
        float drop;
        bool out;
    };
    // The drops of 22.8 and 23.2 close in on the line from both sides; 20.5 shows that passing the
    // perfect line, 20 below, does not take a ball out.
    for (const Case& c : {Case{20.5f, false}, Case{22.8f, false}, Case{23.2f, true}, Case{26, true}}) {
        Maze& maze = MazeAt(0);
        // Read afresh for each case, because a case that lets a ball out shortens the list. The
        // last ball is then a different one, still in the maze.
        const size_t before = maze.BallsList().size();
        HoldBelow(*maze.BallsList().back().get(), maze, c.drop);
        Step();
        EXPECT_EQ(maze.BallsList().size(), before - (c.out ? 1 : 0)) << c.drop;
    }
}

// The perfect check counts every ball 20 below the maze's height, whether it left the maze or not.
TEST_F(TwistpathTest, PerfectOnlyWhenTheLastBallsAreBelowThePerfectLine) {
    struct Case {
        float drop;  // of the two balls that stay in the maze
        bool perfect;
    };
    // 21.5 lies between the perfect line at 20 and the exit line at 23: the two balls are still in
    // the maze, yet count as below. At 15 they are above both lines and spoil the perfect.
    for (const Case& c : {Case{15, false}, Case{21.5f, true}}) {
        // Each case needs a full maze, since the one before ended with its maze done.
        Reload();
        Maze& maze = MazeAt(0);
        const auto balls = maze.BallsList();
        // The first two in the list are the balls that stay, so they are placed before EmptyMaze
        // takes the others out.
        for (size_t i = 0; i < 2; ++i) HoldBelow(*balls[i].get(), maze, c.drop);
        EmptyMaze(2);
        EXPECT_FALSE(maze.IsActive()) << c.drop;
        RunSeconds(0.4f);
        EXPECT_EQ(Manager().PerfectCount(), c.perfect ? 1 : 0) << c.drop;
    }
}

TEST_F(TwistpathTest, ThreeMazesStoreTheNextLevelBeforeTheFinishMenu) {
    ClearSubLevel();
    ClearSubLevel();
    EmptyMaze();
    RunSeconds(0.4f);
    EXPECT_EQ(Levels().GetProgress(), 3);
    // The next level is stored as soon as the last maze is done, over a second before the menu
    // shows, so a player who quits in between keeps it.
    EXPECT_EQ(engine::Prefs::GetInt(StoredRecords::kLevel), 2);
    EXPECT_FALSE(IsShown("Canvas/FinishMenu"));
    // Progress is 3 now, and the dot with that number is fully opaque while the first one is
    // dimmed.
    auto* last = Find("Canvas/Bar/Dot3")->GetComponent<engine::ui::Image>();
    EXPECT_FLOAT_EQ(last->GetColor().a, 1);  // the fourth dot
    EXPECT_FLOAT_EQ(Find("Canvas/Bar/Dot0")->GetComponent<engine::ui::Image>()->GetColor().a, 0.6f);
    // Together with the 0.4 s above this passes both the pause and the wait before the finish
    // menu.
    RunSeconds(1.5f);
    EXPECT_EQ(System().GetGameState(), GameState::finish);
    EXPECT_TRUE(IsShown("Canvas/FinishMenu"));
    // Level 2 has as many balls as level 1, so there is nothing to announce and the continue
    // button shows at once.
    EXPECT_FALSE(IsShown("Canvas/FinishMenu/MoreBalls"));
    EXPECT_TRUE(IsShown("Canvas/FinishMenu/ContinueHolder"));
    EXPECT_EQ(TextOf("Canvas/FinishMenu/Best"), "New Best!");

    ASSERT_TRUE(Click("Continue"));
    EXPECT_EQ(System().GetGameState(), GameState::home);
    EXPECT_EQ(Levels().GetLevel(), 2);
    EXPECT_EQ(TextOf("Canvas/Bar/Level"), "Level 2");
    // Each maze gave 100 points for its balls and the perfect bonus of 100.
    EXPECT_EQ(Levels().GetScore(), 3 * 200);  // the score carries over within the visit
    EXPECT_TRUE(MazeAt(0).IsActive());
}

TEST_F(TwistpathTest, EveryFinishOfAVisitFiresTheConfettiFromTheFirstOn) {
    Pool& confetti = *Find("Canvas/Confetti")->GetComponent<Pool>();
    // The second round uses a pool whose parts have already been out and back, so a part that was
    // not returned or not reset shows up here.
    for (int finish = 0; finish < 2; ++finish) {
        ClearSubLevel();
        ClearSubLevel();
        EmptyMaze();
        EXPECT_TRUE(confetti.Used().empty()) << "finish " << finish;
        // The pause after the last maze, rounded up to 0.3 s, then the wait for the finish menu.
        // The confetti must be seen before its parts go back, which they have done 2.5 s later.
        RunSeconds(0.3f + 1.5f);
        ASSERT_TRUE(IsShown("Canvas/FinishMenu"));
        EXPECT_EQ(confetti.Used().size(), 200u) << "finish " << finish;
        RunSeconds(2.5f);
        EXPECT_TRUE(confetti.Used().empty()) << "finish " << finish;
        // Continue builds the next level; without it the second round would have no maze to clear.
        ASSERT_TRUE(Click("Continue"));
    }
}

TEST_F(TwistpathTest, FinishingLevelFiveAnnouncesMoreBalls) {
    // Level 5 is the last with 100 balls and level 6 has 120, so this finish is one with more
    // balls to announce.
    StoreLevel(5);
    Reload();
    ClearSubLevel();
    ClearSubLevel();
    EmptyMaze();
    RunSeconds(0.3f + 1.5f + 0.1f);
    EXPECT_TRUE(IsShown("Canvas/FinishMenu/MoreBalls"));
    // The continue button waits while the notice plays and comes within the next 2 s.
    EXPECT_FALSE(IsShown("Canvas/FinishMenu/ContinueHolder"));
    RunSeconds(2);
    EXPECT_TRUE(IsShown("Canvas/FinishMenu/ContinueHolder"));
    // By now the notice has grown past its final size and settled back to it.
    EXPECT_EQ(Find("Canvas/FinishMenu/MoreBalls")->GetComponent<engine::ui::Text>()->FontSize(), 200);
}

TEST_F(TwistpathTest, RotationTargetStaysWithinOneTurnAndIgnoresTransitions) {
    // Ten radians ask for 900 degrees, which is held to one turn. The same call also starts the
    // game from the home screen.
    System().HandleDelta(10);
    EXPECT_FLOAT_EQ(MazeAt(0).TargetRotation(), 360);
    EXPECT_EQ(System().GetGameState(), GameState::game);
    Step();
    // The maze does not jump to its target: one step turns it by 500 degrees a second times the
    // fixed step.
    EXPECT_NEAR(MazeAt(0).CurrentRotation(), 500 * engine::Time::FixedDeltaTime(), 1e-3);
    EmptyMaze();
    const float before = MazeAt(0).TargetRotation();
    // No step runs after EmptyMaze, so the transition is still on and the delta must be dropped;
    // otherwise the target would move by 90 degrees.
    System().HandleDelta(1);
    EXPECT_FLOAT_EQ(MazeAt(0).TargetRotation(), before);
}

TEST_F(TwistpathTest, ADragThatStartsOnTheInterfaceWaitsUntilItLeavesIt) {
    const float scale = engine::Screen::Height() / 1920.0f;
    // The interface is laid out for a height of 1920, so its distances are scaled to the real
    // screen. Touch y counts from the bottom, hence the subtraction for a button near the top.
    const glm::vec2 onBack{100 * scale, engine::Screen::Height() - 110 * scale};
    engine::Input::PushTouch(0, engine::TouchAction::Down, onBack.x, onBack.y);
    Step();
    engine::Input::PushTouch(0, engine::TouchAction::Move, onBack.x + 2, onBack.y - 2);
    Step();
    EXPECT_EQ(System().GetGameState(), GameState::home);
    EXPECT_FLOAT_EQ(MazeAt(0).TargetRotation(), 0);
    // Off the button, onto the play field: the drag starts there.
    const glm::vec2 centre{engine::Screen::Width() / 2.0f, engine::Screen::Height() / 2.0f};
    // This first point off the button only marks where the drag begins. Measured from the button
    // it would give a large turn, so the game must still be at home after it.
    engine::Input::PushTouch(0, engine::TouchAction::Move, centre.x, centre.y + 200);
    Step();
    EXPECT_EQ(System().GetGameState(), GameState::home);
    engine::Input::PushTouch(0, engine::TouchAction::Move, centre.x + 200, centre.y);
    Step();
    EXPECT_EQ(System().GetGameState(), GameState::game);
    EXPECT_LT(MazeAt(0).TargetRotation(), 0);  // a quarter turn clockwise
    // Lifts the finger so that no touch is left down when the test ends.
    engine::Input::PushTouch(0, engine::TouchAction::Up, centre.x + 200, centre.y);
    Step();
}

TEST_F(TwistpathTest, AfterTheFinishAHeldFingerDoesNothingUntilLifted) {
    ClearSubLevel();
    ClearSubLevel();
    EmptyMaze();
    RunSeconds(2);
    ASSERT_EQ(System().GetGameState(), GameState::finish);
    const glm::vec2 centre{engine::Screen::Width() / 2.0f, engine::Screen::Height() / 2.0f};
    engine::Input::PushTouch(0, engine::TouchAction::Down, centre.x, centre.y + 200);
    Step();
    // Called directly, since a click on Continue would need a touch of its own while this finger
    // is held.
    System().InitGame(false);  // the next level, built while the finger stays down
    for (int i = 1; i <= 10; ++i) {
        // These moves would turn the maze and start the game if the listener were armed; the
        // finger went down before the level was built, so they are ignored.
        engine::Input::PushTouch(0, engine::TouchAction::Move, centre.x + 20.0f * i, centre.y + 200);
        Step();
    }
    EXPECT_EQ(System().GetGameState(), GameState::home);
    engine::Input::PushTouch(0, engine::TouchAction::Up, centre.x, centre.y);
    Step(2);  // the lift, then a frame with no finger: armed again
    EXPECT_TRUE(engine::FindObjectOfType<TouchListener>()->IsReady());
    Circle(0.3f, 0.1f);
    EXPECT_EQ(System().GetGameState(), GameState::game);
}

TEST_F(TwistpathTest, TheLevelFieldStoresItsLevelAndReloadsTheGame) {
    ASSERT_TRUE(Click("Settings"));
    EXPECT_FALSE(Ui().CanHandleTouchAction());
    EXPECT_TRUE(IsShown("Canvas/Settings"));
    auto* field = Find("Canvas/Settings/LevelInput")->GetComponent<engine::ui::InputField>();
    EXPECT_EQ(field->GetText(), "1");
    // The same drag is made again after saving, where it does start the game, so it is the panel
    // and not the drag that stops it here.
    Circle(0.3f, 0.1f);
    EXPECT_EQ(System().GetGameState(), GameState::home);  // the open panel blocks the drag

    field->SetText("42");
    ASSERT_TRUE(Click("SaveSettings"));
    // Saving loads the scene anew; these frames let the new one build its level before the checks
    // look at it.
    Step(3);
    while (MazeAt(0).IsSpawning()) Step();  // a large blob comes in over a few steps
    EXPECT_EQ(engine::Prefs::GetInt(StoredRecords::kLevel), 42);
    EXPECT_EQ(Levels().GetLevel(), 42);
    EXPECT_TRUE(Ui().CanHandleTouchAction());
    EXPECT_FALSE(IsShown("Canvas/Settings"));
    // Level 42 is in the ninth band: 100 + 8 * 20 = 260 balls.
    EXPECT_EQ(MazeAt(0).BallsList().size(), 260u);
    Circle(0.3f, 0.1f);
    EXPECT_EQ(System().GetGameState(), GameState::game);
}

TEST_F(TwistpathTest, SettingsVariantsSwap) {
    EXPECT_TRUE(IsShown("Canvas/StartMenu/SettingsHolder"));
    EXPECT_FALSE(IsShown("Canvas/StartMenu/SettingsLevelHolder"));
    // The argument picks the variant: 0 shows the one with the level and 1 the plain one. It is no
    // switch that flips on each call.
    Ui().ToggleSettingsButton(0);
    EXPECT_FALSE(IsShown("Canvas/StartMenu/SettingsHolder"));
    EXPECT_TRUE(IsShown("Canvas/StartMenu/SettingsLevelHolder"));
    Ui().ToggleSettingsButton(1);
    EXPECT_TRUE(IsShown("Canvas/StartMenu/SettingsHolder"));
}

TEST_F(TwistpathTest, StoredRecordsAreReadSoundly) {
    StoreLevel(0);
    engine::Prefs::SetInt(StoredRecords::kBestScore, 77);
    // A slowed time scale is set before the reload to show that loading puts it back to 1, as it
    // belongs to the engine and would otherwise outlive the scene.
    engine::Time::SetTimeScale(0.2f);
    Reload();
    EXPECT_EQ(Levels().GetLevel(), 1);
    EXPECT_EQ(Levels().GetBestScore(), 77);
    EXPECT_EQ(TextOf("Canvas/FinishMenu/Best"), "best: 77");
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_EQ(Levels().GetScore(), 0);
}

TEST_F(TwistpathTest, AStoredLevelPastTheHighestPlaysTheHighest) {
    StoreLevel(std::numeric_limits<int>::max());
    Reload();
    while (MazeAt(0).IsSpawning()) Step();  // a large blob comes in over a few steps
    EXPECT_EQ(Levels().GetLevel(), StoredRecords::kMaxLevel);
    // By the count rule this level would have about 400,000 balls; the cap of 500 is what gets
    // spawned.
    EXPECT_EQ(MazeAt(0).BallsList().size(), 500u);
    EXPECT_EQ(TextOf("Canvas/Bar/Level"), "Level 100000");
    ClearSubLevel();
    ClearSubLevel();
    EmptyMaze();
    RunSeconds(2);
    EXPECT_EQ(engine::Prefs::GetInt(StoredRecords::kLevel), StoredRecords::kMaxLevel);  // the highest stays
}

// A large blob comes a batch a step, and its balls end up one chain: each springs to the one before
// it, the first to the second.
TEST_F(TwistpathTest, ALargeBlobComesInBatchesAsOneChain) {
    StoreLevel(42);  // 260 balls
    // Loads the scene and takes two steps by hand to catch the blob half way, when some of its
    // balls are in and others are yet to come.
    engine::SceneManager::LoadScene(kSceneName);
    Step(2);  // the level is built: the first batches are in
    EXPECT_TRUE(MazeAt(0).IsSpawning());
    EXPECT_GE(MazeAt(0).BallsList().size(), 100u);
    EXPECT_LT(MazeAt(0).BallsList().size(), 260u);
    while (MazeAt(0).IsSpawning()) Step();
    // The list is taken once spawning is over, so it holds the whole chain in the order the balls
    // came.
    const auto& balls = MazeAt(0).BallsList();
    ASSERT_EQ(balls.size(), 260u);
    auto bodyOf = [&](size_t i) { return balls[i]->object().GetComponent<engine::Body>(); };
    for (size_t i = 0; i < balls.size(); ++i) {
        auto* joint = balls[i]->object().GetComponent<engine::SpringJoint>();
        ASSERT_TRUE(joint);
        EXPECT_TRUE(joint->Enabled()) << i;
        // Ball 0 has none before it and springs to ball 1, which springs back to it. A break
        // between two batches would show as a wrong neighbour where they meet.
        EXPECT_EQ(joint->ConnectedBody(), bodyOf(i == 0 ? 1 : i - 1)) << i;
    }
}

// The score texts and the level caption stay inside their boxes however long their numbers grow.
TEST_F(TwistpathTest, LongScoresShrinkToTheirBoxes) {
    auto* score = Find("Canvas/FinishMenu/Score")->GetComponent<engine::ui::Text>();
    const int designed = score->FontSize();
    // Fifteen digits, far more than 32 bits hold, so this also shows that the score is kept and
    // printed in 64 bits.
    Levels().AddScore(int64_t{123456789012345});
    Step();
    for (const char* path : {"Canvas/StartMenu/Score", "Canvas/GameMenu/Score", "Canvas/FinishMenu/Score"}) {
        auto* text = Find(path)->GetComponent<engine::ui::Text>();
        EXPECT_EQ(text->GetText(), "123456789012345") << path;
        EXPECT_LE(text->PreferredWidth(), text->GetRectTransform().Size().x) << path;
    }
    // Proves that the text did shrink; without this the width check could pass just because the
    // box is wide enough.
    EXPECT_LT(score->FontSize(), designed);
}

TEST_F(TwistpathTest, PopUpsShowTheLastValueOncePerInterval) {
    auto* popups = engine::FindObjectOfType<ScoreIncrementDisplayMgr>();
    Pool& labels = *Find("Canvas/ScoreIncrements")->GetComponent<Pool>();
    popups->AddIncrement(3);
    popups->AddIncrement(5);
    Step(2);
    ASSERT_EQ(labels.Used().size(), 1u);
    // Two increments within one interval give one label with the later value, not their sum of 8.
    EXPECT_EQ(labels.Used()[0]->object().GetComponent<engine::ui::Text>()->GetText(), "+5");
    // The label goes back to the pool once its time is over, so labels do not pile up.
    RunSeconds(1.2f);
    EXPECT_TRUE(labels.Used().empty());
}

TEST_F(TwistpathTest, AnEmptyPoolGrowsByOneAndSaysSo) {
    Pool& labels = *Find("Canvas/ScoreIncrements")->GetComponent<Pool>();
    const int available = labels.AvailableCount();
    // Takes every part that is free, which must raise no warning; the next request is the first
    // that the pool has to grow for.
    for (int i = 0; i < available; ++i) ASSERT_NE(labels.GetPart(), nullptr);
    EXPECT_FALSE(capture_.Contains("ran dry"));
    EXPECT_NE(labels.GetPart(), nullptr);
    EXPECT_TRUE(capture_.Contains(engine::LogLevel::Warning, "ran dry"));
    EXPECT_EQ(static_cast<int>(labels.Used().size()), available + 1);
}

TEST_F(TwistpathTest, BestScoreSaturatesInTheStore) {
    Levels().AddScore(int64_t{5} << 33);
    // The step lets the best score be updated and written before it is read back.
    Step();
    EXPECT_EQ(engine::Prefs::GetInt(StoredRecords::kBestScore), std::numeric_limits<int32_t>::max());
    // 5 * 2^33 is about 43 thousand million. The running best keeps it whole, and only the stored
    // copy is held at the 32-bit maximum.
    EXPECT_EQ(Levels().GetBestScore(), int64_t{5} << 33);
}

}  // namespace
}  // namespace twistpath::test
