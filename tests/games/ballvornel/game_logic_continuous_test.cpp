// The endless play logic, with its switch turned on: levels reached by landing on their first shape,
// the result after a death left by the start button, and the interstitial rule of the column.

#include "games/ballvornel/play/game_logic_continuous.h"

#include "ballvornel_fixture.h"
#include "engine/core/object.h"
#include "engine/physics3d/body.h"
#include "games/ballvornel/ball/player_control.h"
#include "games/ballvornel/data/user_data_util.h"
#include "games/ballvornel/play/game_content.h"
#include "games/ballvornel/play/game_main.h"
#include "games/ballvornel/rules/ab_test.h"
#include "games/ballvornel/screens/hud.h"
#include "games/ballvornel/screens/result_control.h"
#include "games/ballvornel/stage/stage_continuous.h"
#include "games/ballvornel/stage/stage_shape.h"

namespace ballvornel::test {
namespace {

using State = GameLogicContinuous::GameState;

// Turned on before the scene loads and off again after the test.
struct ContinuousSwitch {
    ContinuousSwitch() { ABTest::ForceContinuousLevelForTests(true); }
    ~ContinuousSwitch() { ABTest::ForceContinuousLevelForTests(false); }
};

// ContinuousSwitch is the first base, so it is constructed before BallVornelTest and destroyed
// after it. With the bases swapped, the fixture would be set up while the switch is still off.
class ContinuousPlayTest : private ContinuousSwitch, public BallVornelTest {
protected:
    explicit ContinuousPlayTest(int level = 7) : BallVornelTest(level) {}

    // The cast is unchecked and holds only while the endless logic is the active one, which the
    // first test proves with a dynamic_cast.
    GameLogicContinuous& Play() const {
        return *static_cast<GameLogicContinuous*>(GameMain::Instance()->Logic());
    }
    StageContinuous& Column() const { return *Content().stageContinuous.get(); }
    engine::Body& Ball() const { return *Content().playerControl->object().GetComponent<engine::Body>(); }
    // The tap goes through the HUD handler, and one frame follows so that the logic can act on it
    // before a test reads the state.
    void Start() {
        Content().hud->OnClickStart();
        Step();
    }
    // Drops the ball through the current goal and waits for the landing on the next shape.
    void FallToNext() {
        // A failed ASSERT in a helper returns from the helper alone; the calling test goes on.
        StageShape* shape = Column().CurrentShape();
        ASSERT_NE(shape, nullptr);
        Ball().SetPosition(shape->GetGoalPosition() + glm::vec3(0, 0.3f, 0));
        Ball().SetVelocity({0, -5, 0});
        // This frame has to come before the loop. The column is still Idle when the ball is
        // placed, so the loop would otherwise end at once without waiting for a landing.
        Step();
        for (int i = 0; i < 240 && Column().TransitionState() != StageContinuous::State::Idle; ++i) Step();
    }
    // Puts the ball 6 units to the side of the current shape so that it misses the column, then
    // waits at most 240 frames for the result. A ball that never dies ends the wait too, and the
    // caller's check of the state reports it.
    void Die() {
        Ball().SetPosition(Column().CurrentShape()->transform().Position() + glm::vec3(6, 0.5f, 0));
        for (int i = 0; i < 240 && Play().State() != State::Result; ++i) Step();
    }
    void WaitForTheResultAnimation() {
        for (int i = 0; i < 600 && Content().resultControl->IsPlaying(); ++i) Step();
    }
};

TEST_F(ContinuousPlayTest, TheSwitchSelectsTheEndlessLogicOnTheReachedLevel) {
    EXPECT_TRUE(ABTest::IsContinuousLevelEnabled());
    ASSERT_NE(dynamic_cast<GameLogicContinuous*>(GameMain::Instance()->Logic()), nullptr);
    EXPECT_EQ(Play().State(), State::WaitingToStart);
    EXPECT_EQ(Play().GetLevel(), 7);
    EXPECT_EQ(Column().CurrentShapeIndex().level, 7);
}

TEST_F(ContinuousPlayTest, LandingOnTheNextLevelsFirstShapeReachesItAndLaterLandingsOnlyCount) {
    Start();
    ASSERT_EQ(Play().State(), State::Playing);
    // Read before the first fall, while the column still stands on level 7.
    const int shapes = Column().GetShapeNum();
    // Gives the level a gem, so that the empty list below proves that reaching level 8 cleared it.
    UserDataUtil::AddGotCrystal(0);
    // With n shapes, the first n - 1 falls land inside level 7 and the last one lands on the first
    // shape of level 8. Each landing scores one point, hence a score of n.
    for (int i = 0; i < shapes; ++i) FallToNext();
    ASSERT_EQ(Column().CurrentShapeIndex().level, 8);
    EXPECT_EQ(UserDataUtil::GetCurrentLevel(), 8);
    EXPECT_TRUE(UserDataUtil::Data().currentGotCrystal.empty());
    EXPECT_EQ(UserDataUtil::GetScore(), shapes);
    UserDataUtil::AddGotCrystal(1);
    FallToNext();
    EXPECT_EQ(Column().CurrentShapeIndex().index, 1);
    EXPECT_EQ(UserDataUtil::GetCurrentLevel(), 8);
    EXPECT_EQ(UserDataUtil::Data().currentGotCrystal.size(), 1u)
        << "a landing within the level keeps its gems";
    EXPECT_EQ(Play().State(), State::Playing);
}

TEST_F(ContinuousPlayTest, AStartTapDuringTheResultAnimationIsDroppedAndTheFirstExitPassesTheInterstitial) {
    ASSERT_EQ(UserDataUtil::GetLastAdsCompletedAt(), 0);
    EXPECT_TRUE(Play().ShouldDisplayInterstitial()) << "no stamp yet counts as due";
    Start();
    FallToNext();
    Die();
    ASSERT_EQ(Play().State(), State::Result);
    ASSERT_TRUE(Content().resultControl->IsPlaying());
    // This tap comes while the animation plays. The state is checked right away and again one
    // frame after the animation ends, which would expose a tap that had been kept for later.
    Start();
    EXPECT_EQ(Play().State(), State::Result);
    WaitForTheResultAnimation();
    Step();
    EXPECT_EQ(Play().State(), State::Result) << "the tap made during the animation was dropped";
    // The same tap now leaves the result, moves the stamp away from 0 and leaves the loss count at
    // 0.
    Start();
    EXPECT_EQ(Play().State(), State::WaitingToStart);
    EXPECT_NE(UserDataUtil::GetLastAdsCompletedAt(), 0) << "the exit went through the interstitial";
    EXPECT_EQ(UserDataUtil::GetLossesNum(), 0);
}

TEST_F(ContinuousPlayTest, ARestartAfterADeathBeginsAgainAtTheReachedLevelWithNoScore) {
    Start();
    const int shapes = Column().GetShapeNum();
    for (int i = 0; i < shapes; ++i) FallToNext();
    ASSERT_EQ(UserDataUtil::GetCurrentLevel(), 8);
    Die();
    ASSERT_EQ(Play().State(), State::Result);
    // The score is gone as soon as the result opens, before the start button is used.
    EXPECT_EQ(UserDataUtil::GetScore(), 0);
    WaitForTheResultAnimation();
    Start();
    ASSERT_EQ(Play().State(), State::WaitingToStart);
    EXPECT_EQ(Play().GetLevel(), 8);
    EXPECT_EQ(Column().CurrentShapeIndex().level, 8);
    // The restart goes back to the first shape of level 8, not to level 7 where this run began.
    EXPECT_EQ(Column().CurrentShapeIndex().index, 0);
    EXPECT_EQ(UserDataUtil::GetScore(), 0);
}

}  // namespace
}  // namespace ballvornel::test
