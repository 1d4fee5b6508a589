/*
 * Checks how tweens end early: by completing, by being killed, or by losing the owner they are
 * linked to. Field is the shared probe: its tweens write to its value, count their writes and
 * append their completion and kill to a list of events, so a test can tell a tween that never ran
 * from one that ran and was stopped. A typical test makes tweens, steps the clock part of the way,
 * ends some of them and compares the events in order. Several tests do the ending from inside a
 * callback, while a tick or another ending is still under way.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "tween_fixture.h"

namespace engine {
namespace {

using KillCompleteTest = TweenTest;

// A float with a record of what happened to the tweens on it. Its tweens report their kill, so it ends
// every tween before it goes.
struct Field {
    float value = 0;
    // Counts setter calls, because the value alone cannot show a write that left it unchanged.
    int writes = 0;
    std::vector<std::string> events;

    // The callbacks capture this, so none may outlive the field. KillAll reaches the tweens of
    // other fields too; locals are destroyed in reverse order, so the fields declared earlier are
    // still there to record their kills. The events list itself goes only after this body has run.
    ~Field() { Tweens::KillAll(); }

    Tween To(float end, float duration, std::string name = "t") {
        return Tweens::To<float>([this] { return value; },
                                 [this](float v) {
                                     value = v;
                                     ++writes;
                                 },
                                 end, duration)
            .SetEase(Ease::Linear)
            .OnComplete([this, name] { events.push_back(name + ":complete"); })
            .OnKill([this, name] { events.push_back(name + ":kill"); });
    }
};

TEST_F(KillCompleteTest, CompleteJumpsToTheEndAndRunsTheCompletionSteps) {
    Field f;
    Tween tween = f.To(8, 2).SetLoops(3, LoopType::Incremental);
    Step(0.5f);
    EXPECT_TRUE(tween.Complete());
    // An incremental loop starts where the last one ended, so three loops of 8 end at 24.
    EXPECT_EQ(f.value, 24);
    EXPECT_EQ(f.events, (std::vector<std::string>{"t:complete", "t:kill"}));
    EXPECT_FALSE(tween.IsActive());
    // The handle outlives the tween; on a finished one Complete does nothing and says so with
    // false.
    EXPECT_FALSE(tween.Complete());
}

TEST_F(KillCompleteTest, CompletingADelayedTweenReadsItsStartFirst) {
    Field f;
    f.value = 5;
    bool started = false;
    // No tick runs here, so completing has to do the start itself. The relative end needs the
    // value at the start: 5 + 2 = 7.
    f.To(2, 1).SetRelative().SetDelay(10).OnStart([&] { started = true; });
    EXPECT_EQ(Tweens::CompleteAll(), 1);
    EXPECT_TRUE(started);
    EXPECT_EQ(f.value, 7);
}

TEST_F(KillCompleteTest, CompleteAllLeavesEndlessLoopsRunningAndReturns) {
    Field endless, finite;
    Tween loop = endless.To(1, 1).SetLoops(-1, LoopType::Yoyo);
    finite.To(1, 1);
    Step(0.25f);
    // An endless loop has no end to jump to, so it is neither completed nor counted.
    EXPECT_EQ(Tweens::CompleteAll(), 1);
    EXPECT_EQ(finite.value, 1);
    EXPECT_TRUE(loop.IsActive());
    EXPECT_TRUE(endless.events.empty());
    Step(0.25f);
    // The two quarter seconds add up to 0.5, so CompleteAll did not shift the loop's clock.
    EXPECT_FLOAT_EQ(endless.value, 0.5f);
}

TEST_F(KillCompleteTest, CompleteAllDropsTheStepsAWaitingSequenceHasNotReached) {
    // A game-over screen: wait, enable the button, wait, restart.
    Field f;
    std::vector<std::string> calls;
    // The callbacks lie at 1 and 4 seconds and the nested tween runs from 4 to 5, so nothing but
    // the first wait has been reached when CompleteAll is called at 0.5.
    Sequence waiting = Tweens::NewSequence()
                           .AppendInterval(1)
                           .AppendCallback([&] { calls.push_back("enable"); })
                           .AppendInterval(3)
                           .AppendCallback([&] { calls.push_back("restart"); })
                           .Append(f.To(4, 1, "nested"))
                           .OnComplete([&] { calls.push_back("sequence:complete"); });
    Step(0.5f);
    // The nested tween belongs to the sequence and is not counted apart from it.
    EXPECT_EQ(Tweens::CompleteAll(), 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"sequence:complete"}));
    EXPECT_EQ(f.value, 4);  // its tweens still land on their ends
    EXPECT_FALSE(waiting.IsActive());
    // Ten more seconds run well past the old end at 5, so a dropped callback that was merely
    // postponed would show up here.
    Step(0.5f, 20);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(KillCompleteTest, CompleteAllFromInsideASequenceCallbackIsSafe) {
    Field other;
    other.To(1, 10, "other");
    std::vector<std::string> calls;
    Sequence seq = Tweens::NewSequence();
    // Both callbacks lie at 0.5 seconds and would run in the same tick. The first completes the
    // sequence from within, so the second is dropped although its time has come, and the
    // completion callback runs once.
    seq.AppendInterval(0.5f)
        .AppendCallback([&] {
            calls.push_back("restart");
            Tweens::CompleteAll();  // completes this very sequence too
        })
        .AppendCallback([&] { calls.push_back("after"); })
        .AppendInterval(1)
        .OnComplete([&] { calls.push_back("complete"); });
    Step(0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"restart", "complete"}));
    EXPECT_EQ(other.value, 1);
    EXPECT_FALSE(seq.IsActive());
    Step(0.5f, 4);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(KillCompleteTest, KillByTargetWithAndWithoutCompleting) {
    // A target is only an address to find tweens by, so plain ints will do.
    int sprite = 0, button = 0;
    Field a, b, c;
    a.To(1, 1, "a").SetTarget(&sprite);
    b.To(1, 1, "b").SetTarget(&sprite);
    Tween untouched = c.To(1, 1, "c").SetTarget(&button);
    Step(0.25f);
    EXPECT_TRUE(Tweens::IsTweening(&sprite));
    EXPECT_EQ(Tweens::Kill(&sprite), 2);
    EXPECT_FALSE(Tweens::IsTweening(&sprite));
    EXPECT_FLOAT_EQ(a.value, 0.25f);
    EXPECT_EQ(a.events, (std::vector<std::string>{"a:kill"}));
    EXPECT_EQ(b.events, (std::vector<std::string>{"b:kill"}));

    // With true, the tween is completed before it is killed: the value lands on its end and both
    // events are recorded.
    EXPECT_EQ(Tweens::Kill(&button, true), 1);
    EXPECT_EQ(c.value, 1);
    EXPECT_EQ(c.events, (std::vector<std::string>{"c:complete", "c:kill"}));
    EXPECT_FALSE(untouched.IsActive());
    EXPECT_EQ(Tweens::Kill(&button), 0);
}

TEST_F(KillCompleteTest, KillWithCompleteStillEndsAnEndlessLoop) {
    int target = 0;
    Field f;
    Tween loop = f.To(1, 1).SetLoops(-1).SetTarget(&target);
    EXPECT_EQ(Tweens::Kill(&target, true), 1);
    EXPECT_FALSE(loop.IsActive());
    // Kill must end the tween even where completing is impossible, so the loop gets its kill event
    // without a completion. CompleteAll, in contrast, leaves such a loop running.
    EXPECT_EQ(f.events, (std::vector<std::string>{"t:kill"}));
}

TEST_F(KillCompleteTest, KillAllEndsEverythingWithoutCompleting) {
    Field a, b;
    a.To(1, 1, "a");
    Tweens::NewSequence().Append(b.To(1, 1, "b")).OnKill([&] { b.events.push_back("seq:kill"); });
    Step(0.5f);
    // Two, not three: the tween inside the sequence goes with it, and the sequence reports its
    // kill first.
    EXPECT_EQ(Tweens::KillAll(), 2);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    EXPECT_FLOAT_EQ(a.value, 0.5f);
    EXPECT_EQ(a.events, (std::vector<std::string>{"a:kill"}));
    EXPECT_EQ(b.events, (std::vector<std::string>{"seq:kill", "b:kill"}));
}

TEST_F(KillCompleteTest, ADestroyedOwnerKillsItsTweenBeforeItRuns) {
    auto owner = std::make_unique<Owner>();
    Field delayed, running;
    // The delay would run out during the second step, at 0.5 seconds. The owner is gone by then,
    // so the tween must be killed before it reads or writes anything.
    Tween first = delayed.To(1, 1, "delayed").SetDelay(0.5f).SetLink(*owner);
    Tween second = running.To(1, 1, "running").SetLink(*owner);
    Step(0.25f);
    const int writesBefore = running.writes;
    owner.reset();
    Step(0.25f);
    EXPECT_EQ(delayed.writes, 0);
    EXPECT_EQ(running.writes, writesBefore);
    EXPECT_EQ(delayed.events, (std::vector<std::string>{"delayed:kill"}));
    EXPECT_EQ(running.events, (std::vector<std::string>{"running:kill"}));
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(second.IsActive());
}

TEST_F(KillCompleteTest, ADestroyedOwnerIsNotCompletedEither) {
    auto owner = std::make_unique<Owner>();
    Field f;
    f.To(1, 1).SetLink(*owner);
    owner.reset();
    // No tick has run since the owner went, so CompleteAll has to notice the dead link itself and
    // kill the tween instead of completing it.
    EXPECT_EQ(Tweens::CompleteAll(), 0);
    EXPECT_EQ(f.writes, 0);
    EXPECT_EQ(f.events, (std::vector<std::string>{"t:kill"}));
}

TEST_F(KillCompleteTest, AnOwnerDestroyedByAStartCallbackNeverSeesTheSetter) {
    auto owner = std::make_unique<Owner>();
    Field f;
    // The owner is alive when the tick reaches the tween and dead when the start callback returns,
    // so the link must be checked again before the first write.
    f.To(1, 1).SetLink(*owner).OnStart([&] { owner.reset(); });
    Step(0.25f);
    EXPECT_EQ(f.writes, 0);
    EXPECT_EQ(f.events, (std::vector<std::string>{"t:kill"}));
}

TEST_F(KillCompleteTest, ADeadOwnerOfATweenInsideASequenceEndsTheSequence) {
    auto sprite = std::make_unique<Owner>();
    Field colour, later;
    bool sequenceKilled = false;
    Sequence seq = Tweens::NewSequence()
                       .Append(colour.To(1, 0.5f, "colour").SetLink(*sprite))
                       .Append(later.To(1, 0.5f, "later"))
                       .SetLoops(-1)
                       .OnKill([&] { sequenceKilled = true; });
    // Halfway through the first nested tween. If only that tween died, the second would start
    // writing at 0.5 seconds; its zero writes show that the whole sequence ended, endless loop
    // included.
    Step(0.25f);
    sprite.reset();
    const int writes = colour.writes;
    Step(0.25f, 4);
    EXPECT_EQ(colour.writes, writes);
    EXPECT_EQ(later.writes, 0);
    EXPECT_TRUE(sequenceKilled);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(KillCompleteTest, ASequenceLinkedToAnOwnerOtherThanItsTargetDiesWithIt) {
    auto manager = std::make_unique<Owner>();
    int hoop = 0;
    Field f;
    // The target is for lookup and the link is for lifetime. The hoop is still there, yet the
    // sequence must follow the manager.
    Sequence seq = Tweens::NewSequence().Append(f.To(1, 1)).SetTarget(&hoop).SetLink(*manager);
    Step(0.25f);
    manager.reset();
    Step(0.25f);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_FALSE(Tweens::IsTweening(&hoop));
}

TEST_F(KillCompleteTest, CallbacksMayKillTweensNotYetAdvancedThisTick) {
    Field killer, victim;
    Tween victimTween;
    // The handle is captured by reference because the victim is made afterwards. The killer, being
    // older, is advanced first and stops the victim before its first write of the same tick.
    killer.To(1, 1, "killer").OnUpdate([&] { victimTween.Kill(); });
    victimTween = victim.To(1, 1, "victim");
    Step(0.25f);
    EXPECT_EQ(victim.writes, 0);
    EXPECT_EQ(victim.events, (std::vector<std::string>{"victim:kill"}));
}

TEST_F(KillCompleteTest, TheTweensLeftPlayInTheOrderTheyWereMade) {
    std::vector<std::string> order;
    std::vector<Tween> tweens;
    Field fields[5];
    for (int i = 0; i < 4; ++i) {
        std::string name(1, static_cast<char>('a' + i));
        tweens.push_back(fields[i].To(1, 8, name).OnUpdate([&order, name] { order.push_back(name); }));
    }
    // b dies between ticks, d in a's callback during one; e is made during it and plays from the next.
    tweens[1].Kill();
    // This replaces the earlier update callback; if both ran, "a" would appear twice per tick.
    tweens[0].OnUpdate([&] {
        order.push_back("a");
        tweens[3].Kill();
        // The callback runs on each tick, so the size check makes the fifth tween only once.
        if (tweens.size() == 4)
            tweens.push_back(fields[4].To(1, 8, "e").OnUpdate([&order] { order.push_back("e"); }));
    });
    Step(0.25f);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "c"}));
    order.clear();
    Step(0.25f, 2);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "c", "e", "a", "c", "e"}));
}

TEST_F(KillCompleteTest, ATweenMayKillItselfAndOthersFromItsCallbacks) {
    Field a, b;
    Tween self;
    self = a.To(1, 1, "a").OnUpdate([&] {
        self.Kill();
        // By this point the tween has killed itself, so this ends the younger one, which has not
        // been advanced yet. The next call then finds nothing left to complete, which is why no
        // completion is recorded.
        Tweens::KillAll();
        Tweens::KillAll(true);
    });
    b.To(1, 1, "b");
    Step(0.25f);
    EXPECT_EQ(a.events, (std::vector<std::string>{"a:kill"}));
    EXPECT_EQ(b.events, (std::vector<std::string>{"b:kill"}));
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(KillCompleteTest, CompletionCallbacksMayStartTheNextMove) {
    // A hoop that keeps jumping: every move, once done, starts the next.
    Field f;
    int moves = 0;
    // A std::function rather than an auto lambda, because the body has to name itself to hand
    // itself on.
    std::function<void()> jump = [&] {
        ++moves;
        f.To(static_cast<float>(moves), 0.5f).OnComplete(jump);
    };
    jump();
    Step(0.5f, 6);
    // One move is made by hand and one by each of six completions. The seventh is made during the
    // last tick and not advanced in it, so the value is still 6.
    EXPECT_EQ(moves, 7);
    EXPECT_EQ(f.value, 6);
    EXPECT_EQ(Tweens::ActiveCount(), 1);
    EXPECT_EQ(Tweens::KillAll(), 1);
}

TEST_F(KillCompleteTest, CompleteAllReachesTweensMadeByEarlierCompletions) {
    Field f;
    Tween follower;
    f.To(1, 1).OnComplete([&] { follower = f.To(5, 1, "follower"); });
    Tweens::CompleteAll();
    // The follower was made after the copy was taken: it is left to play.
    EXPECT_TRUE(follower.IsActive());
    EXPECT_EQ(f.value, 1);
    Step(0.5f);
    // The follower started from 1, so half its time brings it to 1 + (5 - 1) / 2 = 3.
    EXPECT_FLOAT_EQ(f.value, 3);
}

TEST_F(KillCompleteTest, KillOnKillIsHarmless) {
    Field f;
    Tween tween;
    int kills = 0;
    // The callback kills its own tween twice more. It must already count as ended when the
    // callback runs, or the calls would recurse without end.
    tween = f.To(1, 1).OnKill([&] {
        ++kills;
        tween.Kill();
        Tweens::KillAll();
    });
    tween.Kill();
    EXPECT_EQ(kills, 1);
}

TEST_F(KillCompleteTest, TickInsideATickIsRefused) {
    LogCapture log;
    Field f;
    // If the inner tick were carried out, its full second would take the value to the end; 0.25
    // shows that only the outer step counted.
    f.To(1, 1).OnUpdate([] { Tweens::Tick(1, 1); });
    Step(0.25f);
    EXPECT_FLOAT_EQ(f.value, 0.25f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "inside"));
}

TEST_F(KillCompleteTest, KillNeedsATarget) {
    LogCapture log;
    Field f;
    f.To(1, 1);
    // A null target must not match tweens that were never given one: the tween above has none and
    // stays active.
    EXPECT_EQ(Tweens::Kill(nullptr), 0);
    EXPECT_EQ(Tweens::Complete(nullptr), 0);
    EXPECT_EQ(Tweens::ActiveCount(), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
}

TEST_F(KillCompleteTest, CompleteByTargetTouchesOnlyThatTarget) {
    int hoop = 0;
    Field a, b;
    a.To(1, 1).SetTarget(&hoop);
    b.To(1, 1);
    EXPECT_EQ(Tweens::Complete(&hoop), 1);
    EXPECT_EQ(a.value, 1);
    EXPECT_EQ(b.writes, 0);
}

TEST_F(KillCompleteTest, DelayedCallRunsWhenCompletedButNotWhenKilled) {
    int calls = 0;
    Tween completed = Tweens::DelayedCall(5, [&] { ++calls; });
    // Adding 100 instead of 1 keeps the two apart in a single counter: a total of 1 means the
    // completed call ran once and the killed one not at all, even after 10 seconds.
    Tween killed = Tweens::DelayedCall(5, [&] { calls += 100; });
    completed.Complete();
    killed.Kill();
    Step(1, 10);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace engine
