/*
 * Tests a clock that pauses the game through a stack of names, with the game paused while the
 * stack holds any. Static calls reach a single clock, built on demand, which holds the time scale
 * at zero and tells listeners about pauses and releases. Its delta time follows the host while
 * running and capped real time while paused. The event and the record of the application's end are
 * static, so the fixture has to undo both after each test.
 */
#include "toolkit/timekit/pause_clock.h"

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/time/time.h"
#include "support/core_fixture.h"

namespace TimeKit {
namespace {

class PauseClockTest : public engine::test::CoreTest {
protected:
    PauseClockTest() {
        token_ = PauseClock::onPause.AddListener([this](bool paused) { told_.push_back(paused); });
    }
    ~PauseClockTest() override {
        // The event outlives the fixture, and the listener holds its this pointer, so leaving it
        // registered would call into a destroyed object.
        PauseClock::onPause.RemoveListener(token_);
        // One test quits the application, after which no clock is built; without this reset that
        // would carry over to later tests.
        PauseClock::ForgetApplicationEnd();
    }
    // Does not check for null, so it may be used only while a clock exists.
    const std::vector<std::string>& Stack() const { return PauseClock::Instance()->PauseNamesStack(); }

    std::vector<bool> told_;
    int token_ = 0;
};

TEST_F(PauseClockTest, TheClockBuildsItsOwnObjectOnFirstUse) {
    // Asking for the state is what builds the clock; reading the instance alone does not, as a
    // later test shows.
    EXPECT_FALSE(PauseClock::Paused());
    ASSERT_NE(PauseClock::Instance(), nullptr);
    EXPECT_EQ(PauseClock::Instance()->object().Name(), "PauseClock");
    engine::Object::Create("Second")->AddComponent<PauseClock>();
    EXPECT_TRUE(capture_.Contains(engine::LogLevel::Warning, "A singleton can only be instantiated once!"));
    rt_.Step(0.02f);
    EXPECT_EQ(engine::FindObject("Second"), nullptr);
}

TEST_F(PauseClockTest, OneNamePausedTwiceWithoutStackingNeedsOneRelease) {
    PauseClock::Pause("menu", true, false);
    PauseClock::Pause("menu", true, false);
    EXPECT_EQ(Stack(), std::vector<std::string>{"menu"});
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    PauseClock::Pause("menu", false, false);
    EXPECT_FALSE(PauseClock::Paused());
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    // The second pause adds no name to the stack, yet listeners are told again, hence two true
    // entries before the release.
    EXPECT_EQ(told_, (std::vector<bool>{true, true, false}));
}

TEST_F(PauseClockTest, StackedPausesOfOneNameNeedAReleaseEach) {
    PauseClock::Pause("menu", true, true);
    PauseClock::Pause("menu", true, true);
    // This removes one of the two entries; the stacking flag is false here and the other entry
    // still holds the pause.
    PauseClock::Pause("menu", false, false);
    EXPECT_TRUE(PauseClock::Paused());
    PauseClock::Pause("menu", false, false);
    EXPECT_FALSE(PauseClock::Paused());
}

TEST_F(PauseClockTest, ReleasingAnOlderNameKeepsTheGamePausedUnderTheNewer) {
    PauseClock::Pause("A", true, false);
    PauseClock::Pause("B", true, false);
    told_.clear();
    PauseClock::Pause("A", false, false);
    EXPECT_TRUE(PauseClock::Paused());
    EXPECT_TRUE(PauseClock::IsTheCurrentPauseName("B"));
    EXPECT_FALSE(PauseClock::IsTheCurrentPauseName("A"));
    EXPECT_TRUE(PauseClock::ContainsTheCurrentPauseName({"X", "B"}));
    EXPECT_FALSE(PauseClock::ContainsTheCurrentPauseName({"A"}));
    // Removing A leaves B on the stack, so the listener hears true and not false.
    EXPECT_EQ(told_, std::vector<bool>{true}) << "told again that it stays paused";

    told_.clear();
    PauseClock::Pause("never pushed", false, false);
    // Releasing a name that is not on the stack changes nothing and tells nobody.
    EXPECT_TRUE(told_.empty());
    EXPECT_EQ(Stack(), std::vector<std::string>{"B"});
}

TEST_F(PauseClockTest, TheDefaultNameAndThePausedSwitch) {
    PauseClock::SetPaused(true);
    // Both calls use the default name and this one does not stack, so there is one entry and a
    // single release ends the pause.
    PauseClock::Pause(true, false);
    EXPECT_EQ(Stack(), std::vector<std::string>{""});
    EXPECT_TRUE(PauseClock::IsTheCurrentPauseName(PauseClock::mc_oDefaultPauseName));
    PauseClock::SetPaused(false);
    EXPECT_FALSE(PauseClock::Paused());
    EXPECT_FALSE(PauseClock::IsTheCurrentPauseName(""));
    told_.clear();
    PauseClock::SetPaused(false);
    EXPECT_TRUE(told_.empty()) << "nothing to release on an empty stack";
}

TEST_F(PauseClockTest, WhilePausedTheTimeScaleIsHeldAtZeroAndTheDeltaIsRealTimeCapped) {
    EXPECT_FLOAT_EQ(PauseClock::DeltaTime(), 0) << "before the first frame";
    rt_.Step(0.25f);
    EXPECT_FLOAT_EQ(PauseClock::DeltaTime(), 0.25f) << "running: the host's delta, not capped";
    PauseClock::Pause("menu", true, false);
    rt_.Step(0.05f);
    EXPECT_FLOAT_EQ(PauseClock::DeltaTime(), 0.05f);
    rt_.Step(0.3f);
    EXPECT_FLOAT_EQ(PauseClock::DeltaTime(), 0.1f) << "capped at maxDeltaTime";
    // Plays the part of other code changing the scale during a pause; the next frame must set it
    // back to zero.
    engine::Time::SetTimeScale(1);
    rt_.Step(0.02f);
    EXPECT_EQ(engine::Time::TimeScale(), 0) << "set again every frame";
    // With the cap raised to 1, the same 0.3 step that was cut to 0.1 now comes through whole.
    PauseClock::Instance()->maxDeltaTime = 1;
    rt_.Step(0.3f);
    EXPECT_NEAR(PauseClock::DeltaTime(), 0.3f, 1e-5f);
}

TEST_F(PauseClockTest, TheClockGoesWithItsObjectAndTheTimeScaleComesBack) {
    PauseClock::Pause("menu", true, false);
    engine::DestroyImmediate(&PauseClock::Instance()->object());
    EXPECT_EQ(PauseClock::Instance(), nullptr);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    // This call builds the new clock, so the instance is null on the check before it and not null
    // after it.
    EXPECT_FALSE(PauseClock::Paused()) << "a new clock, with an empty stack";
    EXPECT_NE(PauseClock::Instance(), nullptr);
}

TEST_F(PauseClockTest, AfterTheApplicationQuitsNoClockIsBuilt) {
    // Builds a clock before the quit, so that there is one to destroy and the calls after it would
    // have to build another.
    PauseClock::Paused();
    rt_.Quit();
    engine::DestroyImmediate(&PauseClock::Instance()->object());
    EXPECT_FALSE(PauseClock::Paused());
    PauseClock::Pause("menu", true, false);
    rt_.Step(0.02f);
    // With no clock to ask, the delta falls back to the host's own.
    EXPECT_FLOAT_EQ(PauseClock::DeltaTime(), engine::Time::DeltaTime());
    EXPECT_EQ(PauseClock::Instance(), nullptr);
    EXPECT_EQ(engine::FindObject("PauseClock"), nullptr);
}

}  // namespace
}  // namespace TimeKit
