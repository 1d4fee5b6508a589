/*
 * Checks how value tweens read a start, run through delay, easing and loops, and write the result
 * back. A test starts tweens on local values through getter and setter lambdas, advances the
 * process-wide list by hand with Step or Tick, then compares the written values and the state seen
 * through the Tween handle. No frame loop runs here, so time moves only by the steps a test gives.
 * The steps are mostly binary fractions, which lets many checks name the exact moment a delay,
 * loop or tween ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/ext/quaternion_trigonometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/log.h"
#include "tween_fixture.h"

namespace engine {
namespace {

using ValueTweenTest = TweenTest;

// A float that counts its writes.
struct Probe {
    float value = 0;
    // Tells a tween that has not written yet from one that wrote an unchanged value.
    int writes = 0;
    Tween To(float end, float duration) {
        // Both lambdas hold this, so a Probe must stay alive and at the same address for as long
        // as its tween can tick.
        return Tweens::To([this] { return value; },
                          [this](float v) {
                              value = v;
                              ++writes;
                          },
                          end, duration);
    }
};

TEST_F(ValueTweenTest, LandsExactlyOnTheEndValue) {
    // 0.7 + (0.1 - 0.7) * 1 is not 0.1 in floats; the end must be exact all the same.
    for (Ease ease : {Ease::Linear, Ease::OutQuad, Ease::OutBounce, Ease::InOutElastic, Ease::OutBack}) {
        Probe probe{0.7f};
        bool completed = false;
        probe.To(0.1f, 0.3f).SetEase(ease).OnComplete([&] { completed = true; });
        // 0.3 s takes about 18 of these ticks; the cap of 100 only keeps a tween that never
        // completes from hanging the test.
        for (int i = 0; i < 100 && !completed; ++i) Tweens::Tick(1 / 60.0f, 1 / 60.0f);
        EXPECT_TRUE(completed) << EaseName(ease);
        EXPECT_EQ(probe.value, 0.1f) << EaseName(ease);
    }
}

TEST_F(ValueTweenTest, UsesOutQuadUnlessTold) {
    Probe plain, linear;
    plain.To(1, 1);
    linear.To(1, 1).SetEase(Ease::Linear);
    Step(0.5f);
    // OutQuad at half time gives 1 - (1 - 0.5)^2 = 0.75, while linear gives 0.5, so the two cannot
    // be confused.
    EXPECT_FLOAT_EQ(plain.value, 0.75f);
    EXPECT_FLOAT_EQ(linear.value, 0.5f);
}

TEST_F(ValueTweenTest, ReadsItsStartWhenItStartsPlaying) {
    Probe probe;
    Tween tween = probe.To(10, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    probe.value = 4;  // changed after creation, before the delay is over
    Step(0.25f);
    EXPECT_EQ(probe.writes, 0);
    EXPECT_EQ(tween.Elapsed(), 0);
    probe.value = 6;
    // 0.25 s of this step uses up the delay and the rest carries over into the tween. The start is
    // read now, as 6, so the value is 6 + 4 * 0.25 = 7; a start read at creation or during the
    // delay would give another number.
    Step(0.5f);  // 0.25 s into the tween
    EXPECT_FLOAT_EQ(probe.value, 6 + 4 * 0.25f);
    Step(0.75f);
    EXPECT_EQ(probe.value, 10);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(ValueTweenTest, RelativeEndIsAnOffsetFromTheStart) {
    Probe probe{3};
    probe.To(2, 1).SetRelative().SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_FLOAT_EQ(probe.value, 4);
    Step(0.5f);
    EXPECT_EQ(probe.value, 5);
}

TEST_F(ValueTweenTest, SpeedBasedDurationIsDistanceOverSpeed) {
    Probe probe{2};
    Tween tween = probe.To(10, 4).SetSpeedBased().SetEase(Ease::Linear);  // 8 units at 4 per second
    Step(0.5f);
    EXPECT_FLOAT_EQ(probe.value, 4);
    // The duration is checked after a step because it depends on the distance, and the start is
    // read only when the tween begins to play: (10 - 2) / 4 = 2 s.
    EXPECT_FLOAT_EQ(tween.Duration(), 2);
    Step(1.5f);
    EXPECT_EQ(probe.value, 10);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(ValueTweenTest, SpeedBasedWithNoSpeedFinishesAtOnce) {
    LogCapture log;
    Probe probe;
    // With SetSpeedBased the second argument is a speed, and a distance of 5 at speed 0 has no
    // finite duration. The tween is expected to warn and jump to its end on the first tick.
    Tween tween = probe.To(5, 0).SetSpeedBased();
    Step(0.125f);
    EXPECT_EQ(probe.value, 5);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "speed"));
}

struct LoopCase {
    const char* name;
    LoopType type;
    int loops;
    // A step that ends exactly on a loop boundary shows the next loop's start, so Restart reads 0
    // there and reaches 1 only after its last loop. Yoyo turns round, which leaves an even count
    // back at 0. Incremental starts each loop where the last one ended.
    std::vector<float> expected;  // after each 0.5 s step of a 1 s linear tween from 0 to 1
};

class LoopTest : public TweenTest, public testing::WithParamInterface<LoopCase> {};

TEST_P(LoopTest, PlaysEachLoopAsItsTypeSays) {
    const LoopCase& c = GetParam();
    Probe probe;
    Tween tween = probe.To(1, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
    for (size_t i = 0; i < c.expected.size(); ++i) {
        Step(0.5f);
        EXPECT_FLOAT_EQ(probe.value, c.expected[i]) << "step " << i;
    }
    EXPECT_FALSE(tween.IsActive());
}

INSTANTIATE_TEST_SUITE_P(
    Loops, LoopTest,
    testing::Values(LoopCase{"Restart", LoopType::Restart, 3, {0.5f, 0, 0.5f, 0, 0.5f, 1}},
                    LoopCase{"Yoyo", LoopType::Yoyo, 3, {0.5f, 1, 0.5f, 0, 0.5f, 1}},
                    LoopCase{"YoyoEven", LoopType::Yoyo, 2, {0.5f, 1, 0.5f, 0}},
                    LoopCase{"Incremental", LoopType::Incremental, 3, {0.5f, 1, 1.5f, 2, 2.5f, 3}}),
    [](const testing::TestParamInfo<LoopCase>& info) { return info.param.name; });

TEST_F(ValueTweenTest, EndlessLoopsKeepGoing) {
    Probe probe;
    Tween tween = probe.To(1, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    Step(0.125f, 1000);
    EXPECT_TRUE(tween.IsActive());
    // 1000 steps of 0.125 s make 125 s, which is 250 loops of 0.5 s.
    EXPECT_EQ(tween.CompletedLoops(), 250);
    EXPECT_TRUE(std::isinf(tween.Duration(true)));
}

TEST_F(ValueTweenTest, ABigStepCrossesSeveralLoops) {
    Probe probe;
    Tween tween = probe.To(1, 1).SetEase(Ease::Linear).SetLoops(5, LoopType::Incremental);
    Step(2.5f);
    // Two whole loops add 2 and half of the third adds 0.5. Elapsed counts across loops, while
    // Position is the time inside the current one.
    EXPECT_FLOAT_EQ(probe.value, 2.5f);
    EXPECT_EQ(tween.CompletedLoops(), 2);
    EXPECT_FLOAT_EQ(tween.Elapsed(), 2.5f);
    EXPECT_FLOAT_EQ(tween.Position(), 0.5f);
    // Far more than the 2.5 s left; the surplus is dropped and the value stops at five loops of 1.
    Step(100);
    EXPECT_EQ(probe.value, 5);
}

TEST_F(ValueTweenTest, CallbacksRunInOrder) {
    std::vector<std::string> calls;
    Probe probe;
    probe.To(1, 0.5f)
        .SetDelay(0.25f)
        .OnStart([&] { calls.push_back("start"); })
        .OnUpdate([&] { calls.push_back("update"); })
        .OnComplete([&] { calls.push_back("complete"); })
        .OnKill([&] { calls.push_back("kill"); });
    // This step ends the delay with nothing left over, yet it already starts the tween and updates
    // it at 0. The next two steps reach 0.5 s and complete it, which makes three updates; the
    // fourth finds it dead and adds no call.
    Step(0.25f);  // the delay
    Step(0.25f);
    Step(0.25f);
    Step(0.25f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "update", "update", "update", "complete", "kill"}));
}

TEST_F(ValueTweenTest, TweensVectorsColoursAndRotations) {
    glm::vec2 v2(0);
    glm::vec3 v3(1, 2, 3);
    glm::vec4 v4(0);
    Color colour = Color::White();
    glm::quat rotation(1, 0, 0, 0);
    const glm::quat quarterTurn = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));
    Tweens::To<glm::vec2>([&] { return v2; }, [&](const glm::vec2& v) { v2 = v; }, glm::vec2(2, 4), 1)
        .SetEase(Ease::Linear);
    // A relative end is an offset here too: (1, 2, 3) moves towards (2, 3, 4) and is at (1.5, 2.5,
    // 3.5) halfway.
    Tweens::To<glm::vec3>([&] { return v3; }, [&](const glm::vec3& v) { v3 = v; }, glm::vec3(1, 1, 1), 1)
        .SetEase(Ease::Linear)
        .SetRelative();
    Tweens::To<glm::vec4>([&] { return v4; }, [&](const glm::vec4& v) { v4 = v; }, glm::vec4(4), 1)
        .SetEase(Ease::Linear);
    Tweens::To<Color>([&] { return colour; }, [&](const Color& c) { colour = c; }, Color(0, 0, 1, 0), 1)
        .SetEase(Ease::Linear);
    Tweens::To<glm::quat>([&] { return rotation; }, [&](const glm::quat& q) { rotation = q; }, quarterTurn, 1)
        .SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_EQ(v2, glm::vec2(1, 2));
    EXPECT_EQ(v3, glm::vec3(1.5f, 2.5f, 3.5f));
    EXPECT_EQ(v4, glm::vec4(2));
    EXPECT_EQ(colour, Color(0.5f, 0.5f, 1, 0.5f));
    // The half angle comes out of trigonometry and needs a tolerance; the end below is compared
    // exactly, since a finished tween hands out its end value itself.
    EXPECT_NEAR(glm::degrees(glm::angle(rotation)), 45, 1e-3);
    Step(0.5f);
    EXPECT_EQ(v2, glm::vec2(2, 4));
    EXPECT_EQ(v3, glm::vec3(2, 3, 4));
    EXPECT_EQ(colour, Color(0, 0, 1, 0));
    EXPECT_EQ(rotation, quarterTurn);
}

TEST_F(ValueTweenTest, RotationsTakeTheShortWayAndCountDegreesForSpeed) {
    glm::quat rotation = glm::angleAxis(glm::radians(170.0f), glm::vec3(0, 1, 0));
    const glm::quat end = glm::angleAxis(glm::radians(-170.0f), glm::vec3(0, 1, 0));
    Tween tween =
        Tweens::To<glm::quat>([&] { return rotation; }, [&](const glm::quat& q) { rotation = q; }, end,
                              10)  // degrees per second
            .SetSpeedBased()
            .SetEase(Ease::Linear);
    Step(1);
    EXPECT_NEAR(tween.Duration(), 2, 1e-3);  // 20 degrees through 180, not 340 through 0
    // The start and end quaternions have a negative dot product, cos 170 degrees, so the short way
    // needs one of them negated. After 1 s at 10 degrees per second the rotation is at 180; a
    // result with the opposite sign would be the same rotation but would fail this check.
    EXPECT_NEAR(glm::dot(rotation, glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0))), 1, 1e-4);
}

TEST_F(ValueTweenTest, ValueTweenHandsOutValuesWithoutAGetter) {
    std::vector<float> seen;
    Tweens::Value(0.1f, 1.0f, 1.5f, [&](float v) { seen.push_back(v); })
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Yoyo);
    // Each step is half a loop: up to 0.55 and 1.0, then back to 0.55 and 0.1. Both turning points
    // are compared exactly.
    Step(0.75f, 4);
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_FLOAT_EQ(seen[0], 0.55f);
    EXPECT_EQ(seen[1], 1.0f);
    EXPECT_FLOAT_EQ(seen[2], 0.55f);
    EXPECT_EQ(seen[3], 0.1f);
}

TEST_F(ValueTweenTest, ScaledTweensStandStillAtTimeScaleZeroAndUnscaledOnesDoNot) {
    Probe scaled, unscaled;
    Tween a = scaled.To(1, 1).SetEase(Ease::Linear);
    unscaled.To(1, 1).SetEase(Ease::Linear).SetUpdate(true);
    // Scaled time stands still while unscaled time gains 4 * 0.125 = 0.5 s. The scaled tween must
    // not even write its start value.
    for (int i = 0; i < 4; ++i) Tweens::Tick(0, 0.125f);
    EXPECT_EQ(scaled.writes, 0);
    EXPECT_EQ(a.Elapsed(), 0);
    EXPECT_FLOAT_EQ(unscaled.value, 0.5f);
    Tweens::Tick(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(scaled.value, 0.25f);
}

TEST_F(ValueTweenTest, PauseHoldsTheTweenWherePlayResumesIt) {
    Probe probe;
    Tween tween = probe.To(1, 1).SetEase(Ease::Linear);
    Step(0.25f);
    tween.Pause();
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    Step(0.25f, 4);
    EXPECT_FLOAT_EQ(probe.value, 0.25f);
    tween.Play();
    EXPECT_TRUE(tween.IsPlaying());
    Step(0.25f);
    EXPECT_FLOAT_EQ(probe.value, 0.5f);
}

TEST_F(ValueTweenTest, ATweenMadeDuringATickFirstMovesOnTheNext) {
    Probe outer, inner;
    Tween made;
    // The inner tween joins the list while that list is being ticked. It must sit out the running
    // tick, so its first write comes with the next step, at 0.25.
    outer.To(1, 0.25f).OnComplete([&] { made = inner.To(1, 1).SetEase(Ease::Linear); });
    Step(0.25f);
    EXPECT_TRUE(made.IsActive());
    EXPECT_EQ(inner.writes, 0);
    Step(0.25f);
    EXPECT_FLOAT_EQ(inner.value, 0.25f);
}

TEST_F(ValueTweenTest, ZeroDurationFinishesOnTheFirstTick) {
    Probe probe;
    bool completed = false;
    probe.To(3, 0).OnComplete([&] { completed = true; });
    EXPECT_FALSE(completed);
    Step(1 / 64.0f);
    EXPECT_TRUE(completed);
    EXPECT_EQ(probe.value, 3);
}

TEST_F(ValueTweenTest, DeadHandlesIgnoreEveryCall) {
    Probe probe;
    Tween tween = probe.To(1, 0.25f);
    Step(0.25f);
    ASSERT_FALSE(tween.IsActive());
    bool called = false;
    // A finished tween leaves its handle behind, and setters on it must do nothing but still
    // return something to chain on. The default-made handle below, which never had a tween,
    // follows the same rule.
    tween.SetDelay(1).SetLoops(3).SetEase(Ease::Linear).OnComplete([&] { called = true; });
    tween.Kill();
    tween.Pause();
    EXPECT_FALSE(tween.Complete());
    EXPECT_FALSE(tween);
    EXPECT_EQ(tween.Elapsed(), 0);
    Tween empty;
    empty.SetEase(Ease::InBack).Kill(true);
    EXPECT_FALSE(empty.IsPlaying());
    EXPECT_FALSE(called);
}

TEST_F(ValueTweenTest, BadArgumentsAreLoggedAndReplaced) {
    LogCapture log;
    EXPECT_FALSE(Tweens::To<float>(
                     nullptr, [](float) {}, 1, 1)
                     .IsActive());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "To"));

    Probe probe;
    bool completed = false;
    Tween tween = probe.To(2, -1).SetDelay(std::nanf("")).SetLoops(-7).OnComplete([&] { completed = true; });
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "duration"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "delay"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "loop"));
    // Neither a negative nor a NaN step may move time, so nothing is written until the valid step
    // that follows.
    Tweens::Tick(-1, std::nanf(""));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "time step"));
    EXPECT_EQ(probe.writes, 0);
    Step(1 / 64.0f);
    EXPECT_TRUE(completed);  // played once, at once
    EXPECT_EQ(probe.value, 2);
}

TEST_F(ValueTweenTest, ACallbackMayReplaceItselfWhileItRuns) {
    Probe probe;
    int first = 0, second = 0;
    Tween tween = probe.To(1, 1);
    tween.OnUpdate([&] {
        // The new callback is set from inside the old one and takes over from the next update, so
        // three steps count 1 and 2.
        ++first;
        tween.OnUpdate([&] { ++second; });
    });
    Step(0.25f, 3);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

}  // namespace
}  // namespace engine
