/*
 * Checks how a sequence lays tweens, waits and callbacks on one timeline and plays it back. Stage
 * holds two floats to move and a log in which a callback notes its name and the tick it ran in, so
 * one list shows both order and timing. A test builds a sequence, steps the stage's clock and
 * compares the values and notes. The later tests cover loops, nesting, delays, and edits that are
 * refused because a tween or sequence has already started or belongs elsewhere.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "tween_fixture.h"

namespace engine {
namespace {

using SequenceTest = TweenTest;

// Linear float tweens on shared values, and a log of callbacks with the tick they ran in.
struct Stage {
    float a = 0, b = 0;
    int tick = 0;
    std::vector<std::string> log;

    Tween MoveA(float end, float duration) {
        return Tweens::To<float>([this] { return a; }, [this](float v) { a = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    Tween MoveB(float end, float duration) {
        return Tweens::To<float>([this] { return b; }, [this](float v) { b = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    // The name is copied now but the tick is read when the callback runs, so a note such as
    // "one@2" tells when it was called.
    std::function<void()> Note(std::string what) {
        return [this, what] { log.push_back(what + "@" + std::to_string(tick)); };
    }
    // A negative unscaled step stands for "same as the scaled one". The tick is counted before it
    // is played, so the first one is number 1.
    void Step(float deltaTime, int times = 1, float unscaled = -1) {
        for (int i = 0; i < times; ++i) {
            ++tick;
            Tweens::Tick(deltaTime, unscaled < 0 ? deltaTime : unscaled);
        }
    }
};

TEST_F(SequenceTest, IntervalsAndCallbacksRunAtTheirTimes) {
    Stage s;
    Sequence seq = Tweens::NewSequence()
                       .AppendCallback(s.Note("first"))
                       .AppendInterval(1)
                       .AppendCallback(s.Note("one"))
                       .AppendInterval(3)
                       .AppendCallback(s.Note("four"))
                       .OnComplete(s.Note("done"));
    EXPECT_FLOAT_EQ(seq.Duration(), 4);
    s.Step(0.5f, 10);
    // A callback at time 0 waits for the first tick and does not run while the sequence is being
    // built. At 4 seconds the last callback comes before the completion, both in tick 8.
    EXPECT_EQ(s.log, (std::vector<std::string>{"first@1", "one@2", "four@8", "done@8"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, NothingRunsWhileTheTimeScaleIsZero) {
    Stage s;
    Tweens::NewSequence().AppendCallback(s.Note("first")).AppendInterval(0.5f).Append(s.MoveA(1, 1));
    s.Step(0, 20, 0.25f);  // paused game: scaled step 0, real time goes on
    EXPECT_TRUE(s.log.empty());
    EXPECT_EQ(s.a, 0);
    s.Step(0.5f);
    s.Step(0.5f);
    // The first callback is due at time 0, yet it waits through 20 ticks without scaled time and
    // runs in the 21st.
    EXPECT_EQ(s.log, (std::vector<std::string>{"first@21"}));
    EXPECT_FLOAT_EQ(s.a, 0.5f);
}

TEST_F(SequenceTest, UnscaledSequencesRunWhileTheTimeScaleIsZero) {
    Stage s;
    Tweens::NewSequence()
        .AppendInterval(0.5f)
        .AppendCallback(s.Note("half"))
        .Append(s.MoveA(1, 1))
        .SetUpdate(true);
    // Four real steps of 0.25 make 1 second: the callback comes at 0.5, in tick 2, and the tween
    // then gets half its time.
    s.Step(0, 4, 0.25f);
    EXPECT_EQ(s.log, (std::vector<std::string>{"half@2"}));
    EXPECT_FLOAT_EQ(s.a, 0.5f);
}

TEST_F(SequenceTest, JoinRunsAlongsideTheLastTweenAndInsertAtItsTime) {
    Stage s;
    // The layout in seconds: a moves from 0 to 1, b from 0 to 0.5, a again from 1.5 to 2.5, b
    // again from 2 to 3. The inserted move ends last and sets the duration.
    Sequence seq = Tweens::NewSequence()
                       .Append(s.MoveA(1, 1))
                       .AppendInterval(0.5f)
                       .Join(s.MoveB(2, 0.5f))  // with the first tween, not after the interval
                       .Append(s.MoveA(3, 1))   // after the interval: at 1.5
                       .InsertCallback(0.75f, s.Note("inserted"))
                       .Insert(2, s.MoveB(4, 1));
    EXPECT_FLOAT_EQ(seq.Duration(), 3);
    s.Step(0.25f);
    EXPECT_FLOAT_EQ(s.a, 0.25f);
    EXPECT_FLOAT_EQ(s.b, 1);
    s.Step(0.25f, 3);  // 1.0
    EXPECT_EQ(s.a, 1);
    EXPECT_EQ(s.b, 2);
    EXPECT_EQ(s.log, (std::vector<std::string>{"inserted@3"}));
    s.Step(0.25f, 2);  // 1.5: the second move of a has not begun
    EXPECT_EQ(s.a, 1);
    s.Step(0.25f, 2);  // 2.0
    // Half a second into its second move: 1 + (3 - 1) * 0.5 = 2.
    EXPECT_FLOAT_EQ(s.a, 2);
    EXPECT_EQ(s.b, 2);
    s.Step(0.5f);
    EXPECT_FLOAT_EQ(s.a, 3);
    // The inserted move started from 2, where the joined one left b, and is halfway to 4.
    EXPECT_FLOAT_EQ(s.b, 3);
    s.Step(0.5f);
    EXPECT_EQ(s.b, 4);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, PrependIntervalMovesEverythingLater) {
    Stage s;
    Sequence seq =
        Tweens::NewSequence().Append(s.MoveA(1, 1)).AppendCallback(s.Note("end")).PrependInterval(1);
    // The wait pushes back what is already there, callback included: it moves from 1 second to 2,
    // which is tick 4.
    EXPECT_FLOAT_EQ(seq.Duration(), 2);
    s.Step(0.5f, 2);
    EXPECT_EQ(s.a, 0);
    s.Step(0.5f, 2);
    EXPECT_EQ(s.a, 1);
    EXPECT_EQ(s.log, (std::vector<std::string>{"end@4"}));
}

TEST_F(SequenceTest, NestedTweensReadTheirStartWhenReached) {
    Stage s;
    // Both tweens are made while a is 0. If the second read its start on creation, it would stand
    // at 1.5 after three steps instead of 2.
    Tweens::NewSequence().Append(s.MoveA(1, 1)).Append(s.MoveA(3, 1));
    s.a = 0;
    s.Step(0.5f, 3);
    EXPECT_FLOAT_EQ(s.a, 2);  // halfway from 1, where the first left it
}

TEST_F(SequenceTest, ANestedDelayPushesTheTweenLater) {
    Stage s;
    Sequence seq = Tweens::NewSequence().Append(s.MoveA(1, 1).SetDelay(0.5f)).AppendCallback(s.Note("end"));
    // Inside a sequence the delay takes up room on the timeline: 0.5 + 1 seconds.
    EXPECT_FLOAT_EQ(seq.Duration(), 1.5f);
    s.Step(0.5f);
    EXPECT_EQ(s.a, 0);
    s.Step(0.5f);
    EXPECT_FLOAT_EQ(s.a, 0.5f);
}

TEST_F(SequenceTest, EndlessRestartLoopSwingsForEver) {
    // A pendulum: out to 50 and back to -50, again and again.
    Stage s;
    s.a = -50;
    // A restarted pass plays from the starts read the first time, so the first move always begins
    // at -50. Twelve half seconds are 6 seconds, or three passes of 2.
    Sequence seq = Tweens::NewSequence().Append(s.MoveA(50, 1)).Append(s.MoveA(-50, 1)).SetLoops(-1);
    std::vector<float> seen;
    for (int i = 0; i < 12; ++i) {
        s.Step(0.5f);
        seen.push_back(s.a);
    }
    EXPECT_EQ(seen, (std::vector<float>{0, 50, 0, -50, 0, 50, 0, -50, 0, 50, 0, -50}));
    EXPECT_TRUE(seq.IsActive());
    EXPECT_EQ(seq.CompletedLoops(), 3);
}

TEST_F(SequenceTest, LoopsRerunCallbacksEachPass) {
    Stage s;
    int passes = 0;
    Tweens::NewSequence()
        .AppendCallback([&] { ++passes; })
        .AppendInterval(1)
        .AppendCallback(s.Note("end"))
        .SetLoops(3)
        .OnComplete(s.Note("done"));
    s.Step(0.5f, 8);
    // The end of one pass and the start of the next fall in the same tick. After the third pass
    // there is no further start, so the count stays at 3 although two more ticks follow.
    EXPECT_EQ(passes, 3);
    EXPECT_EQ(s.log, (std::vector<std::string>{"end@2", "end@4", "end@6", "done@6"}));
}

TEST_F(SequenceTest, YoyoPlaysBackwardsAndFiresCallbacksBothWays) {
    Stage s;
    // Forwards, the middle callback is passed at 0.5 seconds; backwards, it is passed again at
    // 1.5, hence ticks 1 and 3.
    Tweens::NewSequence()
        .Append(s.MoveA(1, 1))
        .AppendCallback(s.Note("turn"))
        .InsertCallback(0.5f, s.Note("middle"))
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete(s.Note("done"));
    std::vector<float> seen;
    for (int i = 0; i < 4; ++i) {
        s.Step(0.5f);
        seen.push_back(s.a);
    }
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 1, 0.5f, 0}));
    // The turning point plays once, not once per pass.
    EXPECT_EQ(s.log, (std::vector<std::string>{"middle@1", "turn@2", "middle@3", "done@4"}));
}

TEST_F(SequenceTest, NestedCallbacksAndCompletionRunOncePerPass) {
    Stage s;
    Tween inner = s.MoveA(1, 0.5f).OnStart(s.Note("start")).OnComplete(s.Note("inner"));
    Tweens::NewSequence().Append(inner).AppendInterval(0.5f).SetLoops(2).OnComplete(s.Note("outer"));
    s.Step(0.25f, 8);
    // The start callback belongs to the tween's whole life and runs once; its completion belongs
    // to the pass and repeats one second later, four ticks on.
    EXPECT_EQ(s.log, (std::vector<std::string>{"start@1", "inner@2", "inner@6", "outer@8"}));
}

TEST_F(SequenceTest, SequencesNestInsideSequences) {
    Stage s;
    Sequence inner =
        Tweens::NewSequence().Append(s.MoveA(1, 0.5f)).AppendCallback(s.Note("inner")).SetLoops(2);
    Sequence outer = Tweens::NewSequence().AppendInterval(0.5f).Append(inner).Append(s.MoveB(1, 0.5f));
    // Both loops of the inner sequence count: 0.5 + 2 * 0.5 + 0.5 = 2.
    EXPECT_FLOAT_EQ(outer.Duration(), 2);
    s.Step(0.25f, 3);
    EXPECT_FLOAT_EQ(s.a, 0.5f);
    s.Step(0.25f, 2);
    EXPECT_EQ(s.log, (std::vector<std::string>{"inner@4"}));
    EXPECT_FLOAT_EQ(s.a, 0.5f);  // second loop of the inner sequence restarts from 0
    s.Step(0.25f, 3);
    EXPECT_EQ(s.log, (std::vector<std::string>{"inner@4", "inner@6"}));
    EXPECT_EQ(s.b, 1);
    EXPECT_FALSE(outer.IsActive());
    // The handle to the nested sequence goes dead together with the outer one.
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, ADelayedSequenceWaitsOnceBeforeItsFirstLoop) {
    Stage s;
    Tweens::NewSequence().AppendCallback(s.Note("bump")).AppendInterval(0.5f).SetDelay(1).SetLoops(-1);
    s.Step(0.5f, 5);
    // If the delay were repeated for each loop, the second bump would come only in tick 5.
    EXPECT_EQ(s.log, (std::vector<std::string>{"bump@2", "bump@3", "bump@4", "bump@5"}));
}

TEST_F(SequenceTest, RefusesEditsThatWouldBreakItsTimeline) {
    LogCapture log;
    Stage s;
    Tween started = s.MoveA(1, 1);
    Tween owned = s.MoveB(1, 1);
    Sequence seq = Tweens::NewSequence().Append(owned);
    Sequence other = Tweens::NewSequence();
    // This step starts both the free tween and seq, which makes the first unfit for nesting and
    // closes the second to edits.
    s.Step(0.25f);
    other.Append(started).Append(owned).Append(other);  // started, owned elsewhere, itself
    EXPECT_FLOAT_EQ(other.Duration(), 0);
    seq.AppendInterval(5);  // seq has started
    EXPECT_FLOAT_EQ(seq.Duration(), 1);
    owned.Kill();  // belongs to seq
    // A nested tween cannot be ended by its own handle, since that would leave a hole in the
    // timeline of its sequence.
    EXPECT_TRUE(owned.IsActive());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "sequence"));
    log.Clear();
    // A nested endless loop would give the timeline no end, so it is cut to one pass, and a
    // negative wait would move later steps back in time.
    Sequence fresh = Tweens::NewSequence().Append(s.MoveA(1, 1).SetLoops(-1)).AppendInterval(-2);
    EXPECT_FLOAT_EQ(fresh.Duration(), 1);  // the endless loop plays once, the negative interval is 0
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
}

TEST_F(SequenceTest, AnEndlessEmptySequenceRunsOncePerTickWithoutHanging) {
    int calls = 0;
    // The timeline has length zero, so any amount of time holds endlessly many passes. One pass
    // per tick is the limit that lets the tick return.
    Tweens::NewSequence().AppendCallback([&] { ++calls; }).SetLoops(-1);
    Step(0.25f, 3);
    EXPECT_EQ(calls, 3);
}

TEST_F(SequenceTest, DelayedCallWaitsItsTimeAndCanIgnoreTheTimeScale) {
    Stage s;
    Tweens::DelayedCall(1, s.Note("scaled"));
    Tweens::DelayedCall(0.5f, s.Note("unscaled")).SetUpdate(true);
    s.Step(0, 2, 0.25f);
    // The first two ticks carry no scaled time, so only the unscaled call moves: 2 * 0.25 = 0.5
    // seconds. The scaled one needs the two half-second ticks that follow.
    EXPECT_EQ(s.log, (std::vector<std::string>{"unscaled@2"}));
    s.Step(0.5f, 2);
    EXPECT_EQ(s.log, (std::vector<std::string>{"unscaled@2", "scaled@4"}));
}

}  // namespace
}  // namespace engine
