// The scene clock: its millisecond and second counts, the time brake and the pause, what it puts
// back when it goes, and the activity and frequency timers on it.

#include "helper_library/time/scene_time_manager.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/time/time.h"
#include "helper_library/time/activity_timer.h"
#include "helper_library/time/frequency_timer.h"
#include "support/core_fixture.h"

namespace helper {
namespace {

using engine::Time;

// Frames of 100 ms make ten of them one second of real time, the length of most brakes below.
constexpr float kDt = 0.1f;

class SceneTimeManagerTest : public engine::test::CoreTest {
protected:
    // Each test gets a fresh clock, made before its body runs, so counts start from 10 and the
    // clock has noted the time scale and step in force at that moment.
    SceneTimeManager* clock_ = engine::Object::Create("Clock")->AddComponent<SceneTimeManager>();
};

TEST_F(SceneTimeManagerTest, CountsWholeMillisecondsPerFrameFromTenAndSecondsBeside) {
    EXPECT_EQ(clock_->CurrentTime(), 10);
    // Cutting each frame to whole milliseconds gives 10 + 16 + 16 = 42 after two frames. Cutting
    // only the 33.8 ms total would give 43.
    rt_.Step(0.0169f);
    EXPECT_EQ(clock_->CurrentTime(), 26) << "16.9 ms adds 16";
    EXPECT_NEAR(clock_->GameTime(), 0.0169f, 1e-6f);
    rt_.Step(0.0169f);
    EXPECT_EQ(clock_->CurrentTime(), 42) << "the fractions are dropped frame by frame";
}

TEST_F(SceneTimeManagerTest, ABrakeSlowsAtOnceAndEasesBackOverRealTimeWithThePhysicsStep) {
    // The physics step shrinks with the time scale: 0.02 * 0.2 = 0.004.
    clock_->OrderTimeBrake(0.2f, 1);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.2f);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.004f);
    // Half of the one-second ease has passed, so the scale is 0.2 + 0.8 * 0.5 = 0.6. The five
    // scaled frames add up to 180 ms on top of the starting 10, and the tolerance of 3 leaves room
    // for dropped fractions.
    rt_.RunFrames(5, kDt);
    EXPECT_NEAR(Time::TimeScale(), 0.6f, 1e-4f) << "half way after half a second of real time";
    // 20, 28, 36, 44 and 52 ms of scaled time.
    EXPECT_NEAR(clock_->CurrentTime(), 190, 3) << "the clock counts scaled time";
    rt_.RunFrames(5, kDt);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.02f);
    EXPECT_FALSE(clock_->Brake().IsEasing());
}

TEST_F(SceneTimeManagerTest, ABrakeFromAStandstillEasesWithoutANumberThatIsNone) {
    // At scale 0 no game time passes, so the ease can only get going if it is driven by real time.
    clock_->OrderTimeBrake(0, 1);
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    rt_.RunFrames(5, kDt);
    EXPECT_NEAR(Time::TimeScale(), 0.5f, 1e-4f);
    EXPECT_FALSE(std::isnan(clock_->Brake().Power()));
    rt_.RunFrames(5, kDt);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
}

TEST_F(SceneTimeManagerTest, ABrakeOfNoDurationEndsAtOnce) {
    // The scale is back at 1 before any frame runs. The step afterwards checks that a zero
    // duration leaves no NaN behind in the brake.
    clock_->OrderTimeBrake(0.3f, 0);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_FALSE(clock_->Brake().IsEasing());
    rt_.Step(kDt);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_FALSE(std::isnan(clock_->Brake().Power()));
}

TEST_F(SceneTimeManagerTest, APauseHoldsTheClockAndTheBrakeWhichGoesOnFromWhereItStood) {
    clock_->OrderTimeBrake(0.2f, 1);
    rt_.RunFrames(5, kDt);
    clock_->SetPause(true);
    EXPECT_TRUE(clock_->IsPause());
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    const int held = clock_->CurrentTime();
    // Ten frames are a full second, longer than the half second the brake has left, so a brake
    // that ran on during the pause would show 1.0 afterwards instead of 0.6.
    rt_.RunFrames(10, kDt);
    EXPECT_EQ(clock_->CurrentTime(), held);
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    clock_->SetPause(false);
    EXPECT_NEAR(Time::TimeScale(), 0.6f, 1e-4f);
    rt_.RunFrames(5, kDt);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
}

TEST_F(SceneTimeManagerTest, GoingItPutsBackTheTimeScaleAndStepItFound) {
    // The fixture's clock has to be gone first, with a frame to let that happen, so that the
    // second clock finds 0.8 and 0.01 when it starts.
    clock_->DestroySingleton();
    rt_.Step(kDt);
    Time::SetTimeScale(0.8f);
    Time::SetFixedDeltaTime(0.01f);
    SceneTimeManager* second = engine::Object::Create("Clock")->AddComponent<SceneTimeManager>();
    // The brake scales the step it found, 0.01 * 0.5 = 0.005. At ten seconds long it is still
    // easing when the clock is destroyed, so the values come back through the destruction and not
    // through the end of the ease.
    second->OrderTimeBrake(0.5f, 10);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.005f);
    engine::Destroy(&second->object());
    rt_.Step(kDt);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.8f);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.01f);
}

TEST_F(SceneTimeManagerTest, AnActivityTimerStartedInactiveWaitsForARestartAndAForeverOneStays) {
    ActivityTimer timer = clock_->CreateActivityTimer(0.5f, false);
    EXPECT_EQ(timer.TimeOfActivity(), 500);
    EXPECT_FALSE(timer.IsActive());
    EXPECT_EQ(timer.GetProgressPercent(), 0.0f);
    timer.Restart();
    EXPECT_TRUE(timer.IsActive());
    // Two frames use 200 of the 500 ms, which is 40 percent, and leave 300.
    rt_.RunFrames(2, kDt);
    EXPECT_EQ(timer.GetProgressPercent(), 40.0f);
    EXPECT_EQ(timer.MiliSecondsOfLife(), 300);
    rt_.RunFrames(3, kDt);
    EXPECT_FALSE(timer.IsActive()) << "500 ms gone is over";
    // A longer period makes the expired timer active again without a Restart.
    timer.SetNewLifePeriod(1000);
    EXPECT_TRUE(timer.IsActive());
    timer.Deactivate();
    EXPECT_FALSE(timer.IsActive());

    // A period of -1 has no end: neither five seconds of frames nor Deactivate stops this timer.
    ActivityTimer forever = clock_->CreateActivityTimer(-1, true);
    rt_.RunFrames(50, kDt);
    forever.Deactivate();
    EXPECT_TRUE(forever.IsActive());
}

TEST_F(SceneTimeManagerTest, AFrequencyTimerTicksOncePerPeriodCountedFromItsLastTick) {
    FrequencyTimer timer = clock_->CreateFrequencyTimer(0.5f);
    timer.Restart();
    std::vector<int> ticks;
    for (int frame = 1; frame <= 30; ++frame) {
        rt_.Step(kDt);
        // A true answer here also records the tick, and the next period counts from it.
        // CheckEnoughTimeLeft below only asks.
        if (timer.EnoughTimeLeft()) ticks.push_back(frame);
    }
    // 100 ms frames: more than 500 ms has gone at the sixth frame after each tick.
    EXPECT_EQ(ticks, (std::vector<int>{6, 12, 18, 24, 30}));
    EXPECT_EQ(timer.GetFrequencyOffset(), 0);
    // One frame after the tick at frame 30, 100 of 500 ms have gone, which is 20 percent.
    // ForceTime then moves the last tick back by a period, so 600 ms count as gone.
    rt_.Step(kDt);
    EXPECT_FALSE(timer.CheckEnoughTimeLeft());
    EXPECT_FLOAT_EQ(timer.GetFrequencyProgress(), 20.0f);
    timer.ForceTime();
    EXPECT_TRUE(timer.CheckEnoughTimeLeft()) << "one period earlier";
    EXPECT_TRUE(timer.CheckEnoughTimeLeft()) << "a check consumes nothing";
}

TEST_F(SceneTimeManagerTest, ANewFrequencyTimerCountsItsLastTickFromTheClocksStart) {
    // A second has passed before the timer exists. Its last tick counts from the clock's start, so
    // it is due at once, and taking that tick makes the second call false.
    rt_.RunFrames(10, kDt);
    FrequencyTimer late = clock_->CreateFrequencyTimer(0.5f);
    EXPECT_TRUE(late.EnoughTimeLeft());
    EXPECT_FALSE(late.EnoughTimeLeft());
}

}  // namespace
}  // namespace helper
