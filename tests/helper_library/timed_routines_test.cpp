// Delayed calls and the value tween as routines of a behaviour, at time scales 1, 0.5 and 0.

#include "helper_library/extensions/timed_routines.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/time/time.h"
#include "support/core_fixture.h"

namespace helper {
namespace {

namespace Ext = Extensions;

// At 0.1 s a frame, ten frames make one second at time scale 1, and the frame counts below follow
// from that.
constexpr float kDt = 0.1f;

class TimedRoutinesTest : public engine::test::CoreTest {
protected:
    TimedRoutinesTest() : mb_(engine::Object::Create("Behaviour")->AddComponent<engine::Component>()) {}
    // Frames until the condition holds, at most limit.
    template <class F>
    int FramesUntil(F condition, int limit = 200) {
        // Steps before it checks, so 1 means the condition held after the first frame; -1 means it
        // failed after each of the limit frames.
        for (int frames = 1; frames <= limit; ++frames) {
            rt_.Step(kDt);
            if (condition()) return frames;
        }
        return -1;
    }
    engine::Component* mb_;
};

struct ScaleCase {
    float timeScale;
    // One second divided by the scaled frame: 1 / (0.1 * 1) = 10 and 1 / (0.1 * 0.5) = 20.
    int framesForOneSecond;  // -1: never
};

class DelayedCallScales : public TimedRoutinesTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(DelayedCallScales, CountScaledGameTime) {
    engine::Time::SetTimeScale(GetParam().timeScale);
    int calls = 0;
    Ext::Invoke(mb_, 1.0f, [&] { ++calls; });
    EXPECT_EQ(FramesUntil([&] { return calls > 0; }), GetParam().framesForOneSecond);
    // Twenty more frames would reveal a repeated call. The bound is "at most one" because the case
    // with scale 0 ends with none.
    rt_.RunFrames(20, kDt);
    EXPECT_LE(calls, 1);
}

INSTANTIATE_TEST_SUITE_P(Extensions, DelayedCallScales,
                         ::testing::Values(ScaleCase{1.0f, 10}, ScaleCase{0.5f, 20}, ScaleCase{0.0f, -1}));

TEST_F(TimedRoutinesTest, ADelayOfZeroWaitsForTheNextFrame) {
    int calls = 0;
    Ext::Invoke(mb_, 0.0f, [&] { ++calls; });
    // Even with no delay the call must not run inside Invoke itself.
    EXPECT_EQ(calls, 0);
    rt_.Step(kDt);
    EXPECT_EQ(calls, 1);
}

TEST_F(TimedRoutinesTest, ADelayedCallEndsWithItsBehavioursObject) {
    int calls = 0;
    Ext::Invoke(mb_, 0.5f, [&] { ++calls; });
    engine::Destroy(&mb_->object());
    // Ten frames are twice the delay, so a call that outlived the object would show.
    rt_.RunFrames(10, kDt);
    EXPECT_EQ(calls, 0);
}

TEST_F(TimedRoutinesTest, WaitInstructionsAndConditionsDelayTheCall) {
    std::vector<int> order;
    bool open = false;
    // WaitCondition goes on waiting while its function returns true, hence the negation. This call
    // is asked for first but must come second, so the order shows the waits and not the order of
    // the requests.
    Ext::Invoke(mb_, WaitCondition{[&] { return !open; }}, [&] { order.push_back(2); });
    engine::RoutineHandle handle = Ext::Invoke(mb_, engine::WaitEndOfFrame(), [&] { order.push_back(1); });
    EXPECT_TRUE(handle.IsRunning());
    rt_.Step(kDt);
    EXPECT_EQ(order, (std::vector<int>{1}));
    open = true;
    rt_.Step(kDt);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(TimedRoutinesTest, ATweenStartsInsideTheCallAndEndsExactlyAtItsEnd) {
    std::vector<float> values;
    Ext::Tween(mb_, 1.0f, 0, 10, [&](float v) { values.push_back(v); });
    ASSERT_EQ(values, (std::vector<float>{0.0f})) << "the first value comes before Tween returns";
    rt_.RunFrames(15, kDt);
    // Compared exactly: the last value must be the end itself, not a sum of rounded steps. Fifteen
    // frames leave room beyond the ten that the tween needs.
    EXPECT_EQ(values.back(), 10.0f);
    for (size_t i = 1; i < values.size(); ++i) EXPECT_GE(values[i], values[i - 1]);
    // Index 0 came from the call itself, so index 5 is the value after five frames: 0.5 s of 1 s,
    // halfway from 0 to 10.
    EXPECT_NEAR(values[5], 5.0f, 1e-3f);
    const size_t calls = values.size();
    rt_.RunFrames(5, kDt);
    EXPECT_EQ(values.size(), calls) << "it has finished";
}

TEST_F(TimedRoutinesTest, ATweenAtHalfSpeedTakesTwiceTheFramesAndAtZeroHoldsItsStart) {
    engine::Time::SetTimeScale(0.5f);
    float last = -1;
    Ext::Tween(mb_, 1.0f, 2.0f, 4.0f, [&](float v) { last = v; });
    // Ten frames at half speed are 0.5 s, so the value is halfway from 2 to 4. After 18 frames it
    // is 0.9 s and still short of the end; after 21 it is 1.05 s and past it.
    rt_.RunFrames(10, kDt);
    EXPECT_NEAR(last, 3.0f, 1e-3f);
    rt_.RunFrames(8, kDt);
    EXPECT_LT(last, 4.0f);
    rt_.RunFrames(3, kDt);
    EXPECT_EQ(last, 4.0f);

    engine::Time::SetTimeScale(0.0f);
    int calls = 0;
    Ext::Tween(mb_, 1.0f, 2.0f, 4.0f, [&](float v) {
        last = v;
        ++calls;
    });
    rt_.RunFrames(10, kDt);
    EXPECT_EQ(last, 2.0f);
    // One call inside Tween and one in each of the ten frames.
    EXPECT_EQ(calls, 11) << "called every frame with its start while the game stands still";
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(TimedRoutinesTest, ADelayedTweenStartsAfterItsDelayAndAZeroTimeGoesStraightToTheEnd) {
    std::vector<float> values;
    // The last argument is the delay: 0.3 s is three frames, and unlike an undelayed tween this
    // one gives no value inside the call.
    Ext::Tween(mb_, 1.0f, 0.0f, 1.0f, [&](float v) { values.push_back(v); }, 0.3f);
    EXPECT_TRUE(values.empty());
    rt_.RunFrames(2, kDt);
    EXPECT_TRUE(values.empty());
    rt_.Step(kDt);
    EXPECT_EQ(values, (std::vector<float>{0.0f}));

    std::vector<float> instant;
    Ext::Tween(mb_, 0.0f, 0.0f, 1.0f, [&](float v) { instant.push_back(v); });
    rt_.RunFrames(3, kDt);
    // The start value 0 is skipped, and the end comes exactly twice over the call and the three
    // frames.
    EXPECT_EQ(instant, (std::vector<float>{1.0f, 1.0f}));
}

}  // namespace
}  // namespace helper
