// Frame time, time scale and the fixed-step accumulator.

#include <atomic>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/runtime/runtime.h"
#include "engine/time/time.h"
#include "support/core_fixture.h"

namespace engine {
namespace {

using test::CoreTest;
using test::Probe;
using ::testing::ElementsAre;
using ::testing::FloatEq;

// Steps a runtime by chosen real times and checks the resulting frame time, the number of fixed
// steps and the settings behind them. A frame's real time is clamped and scaled, then added to an
// accumulator that is paid out in fixed steps before the update hook runs. Tests on this fixture
// share one runtime for their whole length, so they compare differences or running totals; the
// cases that depend on a new or ended runtime build their own.
class TimeTest : public CoreTest {
protected:
    // A started probe that counts fixed steps; the priming frame has no time, so no step.
    Probe* StartedCounter() {
        Probe* p = MakeProbe("Counter");
        rt_.Step(0);
        return p;
    }
};

// With dt 1/60 and a 0.02 s step, frame k has seen k * dt * scale / 0.02 seconds of steps.
// Each case has a runtime of its own, so it starts from an empty accumulator.
TEST(FixedStepCountTest, FixedStepsFollowTheAccumulatorAtEachTimeScale) {
    struct Case {
        float timeScale;
        int stepsPerFrameNum;  // steps after frame k: floor(k * num / den)
        int stepsPerFrameDen;
    };
    // A frame adds scale / 60 seconds, which is scale * 5 / 6 steps of 0.02 s. At scale 1, frame 1
    // holds 0.0167 s and runs no step, while after frame 6 the total is 0.1 s and 5 steps. The
    // integer division below does the rounding down.
    for (Case c : {Case{0, 0, 1}, Case{0.2f, 1, 6}, Case{1, 5, 6}, Case{1.2f, 1, 1}}) {
        SCOPED_TRACE("time scale " + std::to_string(c.timeScale));
        // Declared before the runtime, so it is destroyed after it and the probe can still write
        // to it while the runtime shuts down.
        test::HookLog log;
        Runtime rt;
        Probe* counter = Object::Create("Counter")->AddComponent<Probe>(log, "Counter");
        rt.Step(0);  // starts the probe without advancing time
        Time::SetTimeScale(c.timeScale);
        for (int k = 1; k <= 60; ++k) {
            rt.Step(1.0f / 60);
            ASSERT_EQ(counter->Calls("fixed"),
                      static_cast<size_t>(k * c.stepsPerFrameNum / c.stepsPerFrameDen))
                << "after frame " << k;
        }
    }
}

TEST_F(TimeTest, FixedStepsResumeFromAnEmptyAccumulatorAfterTimeScaleZero) {
    Probe* counter = StartedCounter();
    Time::SetTimeScale(0);
    // Half a second of real time, which would be worth 25 steps if it were stored.
    rt_.RunFrames(30, 1.0f / 60);
    EXPECT_EQ(counter->Calls("fixed"), 0u);
    Time::SetTimeScale(1);
    // Half of a fixed step. It would complete one if anything were left in the accumulator; the
    // second half below is what does.
    rt_.Step(0.01f);
    EXPECT_EQ(counter->Calls("fixed"), 0u) << "time spent at scale 0 must not pile up steps";
    rt_.Step(0.01f);
    EXPECT_EQ(counter->Calls("fixed"), 1u);
}

TEST_F(TimeTest, FixedHooksReadTheFixedStepAsDeltaTime) {
    Probe* counter = StartedCounter();
    std::vector<float> deltas;
    std::vector<float> times;
    // Inside a fixed hook the clock reads the time of that step, 0.02 and then 0.04, not the time
    // of the whole frame.
    counter->On("fixed", [&] {
        deltas.push_back(Time::DeltaTime());
        times.push_back(Time::TimeSinceStartup());
    });
    float frameDelta = -1;
    counter->On("update", [&] { frameDelta = Time::DeltaTime(); });
    // Gives two steps of 0.02 and leaves 0.01 in the accumulator, while the update still sees the
    // full 0.05.
    rt_.Step(0.05f);
    EXPECT_THAT(deltas, ElementsAre(FloatEq(0.02f), FloatEq(0.02f)));
    EXPECT_THAT(times, ElementsAre(FloatEq(0.02f), FloatEq(0.04f)));
    EXPECT_FLOAT_EQ(frameDelta, 0.05f);
}

TEST_F(TimeTest, FixedStepChangedInAStepAppliesFromTheNextStep) {
    Probe* counter = StartedCounter();
    std::vector<float> deltas;
    counter->On("fixed", [&] {
        // Read before the change, so the first entry is the old step. That step uses 0.02 of the
        // 0.05 s, and the remaining 0.03 is paid out as three steps of 0.01.
        deltas.push_back(Time::DeltaTime());
        Time::SetFixedDeltaTime(0.01f);
    });
    rt_.Step(0.05f);
    EXPECT_THAT(deltas, ElementsAre(FloatEq(0.02f), FloatEq(0.01f), FloatEq(0.01f), FloatEq(0.01f)));
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.01f);
}

TEST_F(TimeTest, FixedStepChangedBetweenFramesAppliesToTheNextFrame) {
    Probe* counter = StartedCounter();
    rt_.Step(0.04f);
    ASSERT_EQ(counter->Calls("fixed"), 2u);
    Time::SetFixedDeltaTime(0.01f);
    rt_.Step(0.04f);
    // Two steps from the first frame plus 0.04 / 0.01 = 4 from the second.
    EXPECT_EQ(counter->Calls("fixed"), 6u);
}

TEST_F(TimeTest, InvalidFixedStepIsRefused) {
    // NaN is listed apart from zero and negatives because it compares false with everything, so a
    // plain test for values at or below zero would let it through.
    for (float bad :
         {0.0f, -0.02f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        capture_.Clear();
        Time::SetFixedDeltaTime(bad);
        EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.02f);
        EXPECT_EQ(capture_.Count(LogLevel::Error), 1u);
    }
}

TEST_F(TimeTest, DeltaTimeIsClampedToTheMaximumAndScaled) {
    struct Case {
        float realDt;
        float timeScale;
        float deltaTime;
        float unscaledDeltaTime;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The limit of 1/3 s is applied before the scale, so 1 s at scale 2 gives 2/3. Unscaled time
    // is not limited and stays at 1. Negative and NaN frame times count as 0 on both clocks.
    for (Case c :
         {Case{0.25f, 1, 0.25f, 0.25f}, Case{0.25f, 0.5f, 0.125f, 0.25f}, Case{1, 1, 1.0f / 3, 1},
          Case{1, 2, 2.0f / 3, 1}, Case{0.25f, 0, 0, 0.25f}, Case{-1, 1, 0, 0}, Case{nan, 1, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.realDt) + " at scale " + std::to_string(c.timeScale));
        Time::SetTimeScale(c.timeScale);
        // The runtime is shared by the cases, so each one measures how far the clocks move from
        // here.
        double time = rt_.time().time, unscaled = rt_.time().unscaledTime;
        rt_.Step(c.realDt);
        EXPECT_FLOAT_EQ(Time::DeltaTime(), c.deltaTime);
        EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), c.unscaledDeltaTime);
        EXPECT_NEAR(rt_.time().time - time, c.deltaTime, 1e-6);
        EXPECT_NEAR(rt_.time().unscaledTime - unscaled, c.unscaledDeltaTime, 1e-6);
    }
    // Seven cases, one frame each: frames in which no time passes are counted too.
    EXPECT_EQ(Time::FrameCount(), 7u);
}

TEST_F(TimeTest, ALongFrameRunsOnlyTheStepsOfTheMaximumDeltaTime) {
    Probe* counter = StartedCounter();
    rt_.Step(1.0f);
    EXPECT_EQ(counter->Calls("fixed"), 16u);  // 1/3 s of 0.02 s steps
}

// A time scale of 1e8 once made the first frame run for ever.
TEST_F(TimeTest, AFrameRunsAtMostTheStepCapAndDropsTheRestOfItsTime) {
    Probe* counter = StartedCounter();
    Time::SetTimeScale(1e8f);
    // At this scale the frame is worth over a million seconds, or more than 80 million steps of
    // 0.02.
    rt_.Step(1.0f / 60);
    EXPECT_EQ(counter->Calls("fixed"), static_cast<size_t>(Runtime::kMaxFixedStepsPerFrame));
    Time::SetTimeScale(1);
    // Enough for one step with 0.01 left over, so a second step would mean that time from the
    // capped frame had been kept.
    rt_.Step(0.03f);
    EXPECT_EQ(counter->Calls("fixed"), static_cast<size_t>(Runtime::kMaxFixedStepsPerFrame) + 1)
        << "the dropped time is not caught up later";
}

TEST_F(TimeTest, NegativeTimeScaleIsClampedToZero) {
    Time::SetTimeScale(-2);
    EXPECT_EQ(Time::TimeScale(), 0.0f);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(GameTime, WorkersReadTheScaledTimeOfTheFrameUnderWay) {
    {
        Runtime rt;
        // Half speed tells scaled time from real time: 200 frames of 0.01 s end at 1 s of game
        // time, not 2.
        Time::SetTimeScale(0.5f);
        std::atomic<bool> stop = false;
        // Set by the worker and read by the test thread, hence atomic.
        std::atomic<bool> wentBack = false;
        std::thread worker([&] {
            float last = 0;
            while (!stop) {
                const float now = Time::GameTime();
                if (now < last) wentBack = true;
                last = now;
            }
        });
        for (int i = 0; i < 200; ++i) {
            rt.Step(0.01f);
            // Between frames the value offered to other threads must equal the main thread's clock
            // exactly, so no tolerance is used.
            ASSERT_EQ(Time::GameTime(), Time::TimeSinceStartup());
        }
        stop = true;
        // The worker has to be finished before its verdict is read and before the runtime goes out
        // of scope.
        worker.join();
        EXPECT_FALSE(wentBack);
        EXPECT_NEAR(Time::GameTime(), 1.0f, 1e-4f);
    }
    Runtime next;
    EXPECT_EQ(Time::GameTime(), 0.0f) << "a new run starts its game time at 0";
}

TEST(FixedStepSetting, OutlivesTheRuntimeThatSetIt) {
    {
        Runtime first;
        Time::SetFixedDeltaTime(0.005f);
    }
    Runtime second;
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.005f);
    // The setting survives its runtime, as just shown, so 0.02 is put back for later tests in the
    // same process that count on it.
    Time::SetFixedDeltaTime(0.02f);
}

}  // namespace
}  // namespace engine
