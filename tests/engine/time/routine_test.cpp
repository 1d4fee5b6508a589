// Routines: every kind of wait, awaiting other routines, stopping, and ownership.

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/time/routine.h"
#include "engine/time/time.h"
#include "support/core_fixture.h"

namespace engine {
namespace {

using test::CoreTest;
using test::Probe;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Starts small coroutines on probe components, runs frames by hand, and checks in which frame each
// wait ends and what stops a routine. A routine's body runs inside StartRoutine up to its first
// suspension, then goes on from within later frames. The coroutines report through pointers to
// locals of the test, so loops destroy the host before those locals go out of scope. Released
// coroutine frames are seen through Tally, whose destructor lowers a live count.
constexpr float kDt = 0.25f;  // exact in binary; with the 0.02 s fixed step every frame has steps

using Frames = std::vector<unsigned long long>;

// Takes the awaiter by value, so it lives in the coroutine's own frame for as long as the wait
// lasts. The vector stays empty until the wait ends, which lets tests tell a routine still waiting
// from one that has gone on.
Routine MarkAfter(WaitAwaiter wait, Frames* frames) {
    co_await wait;
    frames->push_back(Time::FrameCount());
}

// Never returns, so it ends just by being stopped or by losing its owner. The count rises after
// the wait, so starting the routine adds nothing and the value equals the number of frames in
// which it was resumed.
Routine CountFrames(int* count) {
    for (;;) {
        co_await WaitFrame();
        ++*count;
    }
}

// Counts live instances, to see that a stopped routine's locals are released.
struct Tally {
    explicit Tally(int* count) : live(count) { ++*live; }
    // A copy would not raise the count, yet its destructor would lower it.
    Tally(const Tally&) = delete;
    ~Tally() { --*live; }
    int* live;
};

// The loop has no exit, so held is destroyed just when the coroutine frame itself is. A live count
// back at 0 therefore proves that the frame was released, not merely left unresumed.
Routine HoldTallyForever(int* live) {
    Tally held(live);
    for (;;) co_await WaitFrame();
}

class RoutineTest : public CoreTest {};

TEST_F(RoutineTest, EachWaitResumesInTheExpectedFrame) {
    struct Case {
        const char* name;
        // A factory rather than an awaiter, because every case runs twice and each run needs a
        // fresh wait.
        std::function<WaitAwaiter()> wait;
        float timeScale;
        int frameIfStartedBefore;    // started before frame 1; 0: never within the run
        int frameIfStartedInUpdate;  // started in frame 1's per-frame hook
    };
    // A wait started in an update does not count that frame's delta: 0.5 s started before frame 1
    // ends in frame 2 (0.25 + 0.25), but started in frame 1 it ends in frame 3. The end of frame
    // is still ahead of the update, so that wait ends in frame 1 either way, while the fixed steps
    // of frame 1 are already over and the wait moves to frame 2. Conditions that already hold
    // still suspend until they are checked in a frame.
    const std::vector<Case> cases = {
        {"one frame", [] { return WaitFrame(); }, 1, 1, 2},
        {"0 seconds", [] { return WaitSeconds(0); }, 1, 1, 2},
        {"0.5 scaled seconds", [] { return WaitSeconds(0.5f); }, 1, 2, 3},
        {"0.5 scaled seconds at half speed", [] { return WaitSeconds(0.5f); }, 0.5f, 4, 5},
        {"scaled seconds at time scale 0", [] { return WaitSeconds(0.5f); }, 0, 0, 0},
        {"0.5 unscaled seconds at time scale 0", [] { return WaitUnscaledSeconds(0.5f); }, 0, 2, 3},
        {"0 unscaled seconds", [] { return WaitUnscaledSeconds(0); }, 1, 1, 2},
        {"end of frame", [] { return WaitEndOfFrame(); }, 1, 1, 1},
        {"next fixed step", [] { return WaitFixedStep(); }, 1, 1, 2},
        {"fixed step at time scale 0", [] { return WaitFixedStep(); }, 0, 0, 0},
        {"until, already true", [] { return WaitUntil([] { return true; }); }, 1, 1, 2},
        {"while, already false", [] { return WaitWhile([] { return false; }); }, 1, 1, 2},
    };
    for (const Case& c : cases) {
        for (bool inUpdate : {false, true}) {
            SCOPED_TRACE(std::string(c.name) +
                         (inUpdate ? ", started in an update" : ", started before a frame"));
            Time::SetTimeScale(c.timeScale);
            Frames frames;
            bool endedInsideTheCall = false;
            Probe* host = MakeProbe("Host");
            const unsigned long long base = Time::FrameCount();
            // Reads the vector as soon as StartRoutine returns, to catch a wait that did not
            // suspend at all.
            auto start = [&] {
                host->StartRoutine(MarkAfter(c.wait(), &frames));
                endedInsideTheCall = !frames.empty();
            };
            // The hook runs in every frame, so it compares with the first frame of this run and
            // starts the routine once.
            if (inUpdate)
                host->On("update", [&, first = base + 1] {
                    if (Time::FrameCount() == first) start();
                });
            else
                start();
            rt_.RunFrames(8, kDt);

            EXPECT_FALSE(endedInsideTheCall);
            int expected = inUpdate ? c.frameIfStartedInUpdate : c.frameIfStartedBefore;
            if (expected == 0)
                EXPECT_THAT(frames, IsEmpty());
            else
                EXPECT_THAT(frames, ElementsAre(base + expected));
            // At time scale 0 some routines are still waiting here. They must go before the scale
            // returns to 1, or they would resume in a later case and write to a dead vector.
            DestroyImmediate(&host->object());
            Time::SetTimeScale(1);
        }
    }
}

// Frame deltas are floats: n frames of dt must count as n * dt seconds, not a hair less.
TEST_F(RoutineTest, SecondsWaitsEndInTheFrameWhoseDeltasAddUpToTheWait) {
    struct Case {
        float dt;
        float seconds;
        int frames;
    };
    // In 0.02f steps, 25 frames add up to about 0.49999999, just short of 0.5, so an exact
    // comparison would end the wait in frame 26.
    for (Case c : {Case{0.02f, 0.1f, 5}, Case{0.02f, 0.5f, 25}, Case{1.0f / 60, 0.5f, 30},
                   Case{0.1f, 0.3f, 3}, Case{1.0f / 30, 1.0f, 30}}) {
        SCOPED_TRACE(std::to_string(c.seconds) + " s at dt " + std::to_string(c.dt));
        // Scaled and unscaled waits are both measured, since either clock can fall short by
        // rounding.
        for (bool unscaled : {false, true}) {
            Frames frames;
            Probe* host = MakeProbe("Host");
            const unsigned long long base = Time::FrameCount();
            host->StartRoutine(
                MarkAfter(unscaled ? WaitUnscaledSeconds(c.seconds) : WaitSeconds(c.seconds), &frames));
            // Two frames more than needed, so a wait that ends late reports its frame instead of
            // an empty list.
            rt_.RunFrames(c.frames + 2, c.dt);
            EXPECT_THAT(frames, ElementsAre(base + c.frames)) << (unscaled ? "unscaled" : "scaled");
            DestroyImmediate(&host->object());
        }
    }
}

// A duration computed as 0/0 must not park a routine forever without a word.
TEST_F(RoutineTest, ANotANumberWaitIsLoggedAndTakenAsZero) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (bool unscaled : {false, true}) {
        SCOPED_TRACE(unscaled ? "unscaled" : "scaled");
        // Without this the unscaled pass could succeed on the message logged by the scaled one.
        capture_.Clear();
        Frames frames;
        Probe* host = MakeProbe("Host");
        const unsigned long long base = Time::FrameCount();
        host->StartRoutine(MarkAfter(unscaled ? WaitUnscaledSeconds(nan) : WaitSeconds(nan), &frames));
        rt_.RunFrames(3, kDt);
        EXPECT_THAT(frames, ElementsAre(base + 1));
        // Accepts a warning or an error, so the test does not fix the level of the message.
        EXPECT_GE(capture_.Count(LogLevel::Warning) + capture_.Count(LogLevel::Error), 1u);
        DestroyImmediate(&host->object());
    }
}

TEST_F(RoutineTest, UntilAndWhileResumeInTheFrameTheirConditionTurns) {
    for (bool until : {true, false}) {
        SCOPED_TRACE(until ? "until" : "while");
        // Starts on the value that keeps the wait going: false for until, true for while.
        bool flag = !until;
        int checks = 0;
        Frames frames;
        Probe* host = MakeProbe("Host");
        const unsigned long long turn = Time::FrameCount() + 3;
        // The flag turns in the update of the third frame, and the condition is checked after that
        // update, so the routine resumes in the same frame.
        host->On("update", [&] {
            if (Time::FrameCount() == turn) flag = until;
        });
        auto condition = [&] {
            ++checks;
            return flag;
        };
        host->StartRoutine(MarkAfter(until ? WaitUntil(condition) : WaitWhile(condition), &frames));
        rt_.RunFrames(5, kDt);
        EXPECT_THAT(frames, ElementsAre(turn));
        // The checks fall in frames 1, 2 and 3. A further check when the routine starts would make
        // it 4.
        EXPECT_EQ(checks, 3) << "checked once a frame until it holds";
        DestroyImmediate(&host->object());
    }
}

// With waits at 0 the loop body never runs, so the routine ends without suspending once.
Routine Child(int waits, Frames* done) {
    for (int i = 0; i < waits; ++i) co_await WaitFrame();
    done->push_back(Time::FrameCount());
}

// Awaits the routine object itself, which makes the child part of this routine: stopping the outer
// one stops the child too. AwaitHandle below merely watches a routine that runs on its own.
Routine AwaitChild(int waits, Frames* childDone, Frames* parentDone) {
    co_await Child(waits, childDone);
    parentDone->push_back(Time::FrameCount());
}

Routine AwaitHandle(RoutineHandle handle, Frames* done) {
    co_await handle;
    done->push_back(Time::FrameCount());
}

// Awaiting a routine reads like calling it: the awaiting one goes on as soon as it ends.
TEST_F(RoutineTest, AwaitingARoutineResumesInTheFrameItEnds) {
    for (int waits : {0, 1, 3}) {
        SCOPED_TRACE(std::to_string(waits) + " frames");
        Frames childDone, parentDone;
        Probe* host = MakeProbe("Host");
        const unsigned long long base = Time::FrameCount();
        host->StartRoutine(AwaitChild(waits, &childDone, &parentDone));
        // Both routines have run to their end inside StartRoutine, before a frame has passed, so
        // the recorded frame is base itself.
        if (waits == 0) {
            EXPECT_THAT(parentDone, ElementsAre(base)) << "a child that ends at once does not suspend";
        }
        rt_.RunFrames(5, kDt);
        EXPECT_THAT(childDone, ElementsAre(base + waits));
        EXPECT_THAT(parentDone, ElementsAre(base + waits));
        DestroyImmediate(&host->object());
    }
}

TEST_F(RoutineTest, AwaitingAHandleResumesInTheFrameItsRoutineEnds) {
    Frames childDone, waiterDone;
    Probe* worker = MakeProbe("Worker");
    Probe* waiter = MakeProbe("Waiter");
    const unsigned long long base = Time::FrameCount();
    RoutineHandle job = worker->StartRoutine(Child(2, &childDone));
    // A handle that had already ended would not suspend the waiter, and the frame checks below
    // would prove nothing.
    ASSERT_TRUE(job.IsRunning());
    waiter->StartRoutine(AwaitHandle(job, &waiterDone));
    rt_.RunFrames(4, kDt);
    EXPECT_FALSE(job.IsRunning());
    EXPECT_THAT(childDone, ElementsAre(base + 2));
    EXPECT_THAT(waiterDone, ElementsAre(base + 2));

    waiterDone.clear();
    // Four frames have passed, so base + 4 is the current frame: both waiters must finish inside
    // StartRoutine, as no further frame is run.
    waiter->StartRoutine(AwaitHandle(job, &waiterDone));
    waiter->StartRoutine(AwaitHandle(RoutineHandle(), &waiterDone));
    EXPECT_THAT(waiterDone, ElementsAre(base + 4, base + 4)) << "ended or empty handles do not suspend";
}

// Writes to two counters: ticks belongs to the test, inParent to the coroutine awaiting this one.
// If this routine ran on after its parent's frame was released, the second write would land in
// freed memory.
Routine Tick(int* ticks, int* inParent, int* live) {
    Tally held(live);
    for (;;) {
        co_await WaitFrame();
        ++*ticks;
        ++*inParent;
    }
}

// Awaits a chain of depth routine calls whose innermost ticks into this frame's local.
Routine AwaitTicks(int depth, int* ticks, int* live) {
    Tally held(live);
    // Lives in this coroutine's frame, and the innermost Tick writes to it through a pointer, so
    // this frame has to outlast Tick.
    int local = 0;
    if (depth > 1)
        co_await AwaitTicks(depth - 1, ticks, live);
    else
        co_await Tick(ticks, &local, live);
}

TEST_F(RoutineTest, StoppingARoutineStopsTheChainItAwaits) {
    for (int depth : {1, 3}) {
        SCOPED_TRACE(std::to_string(depth) + " deep");
        Probe* host = MakeProbe("Host");
        int ticks = 0, live = 0;
        RoutineHandle outer = host->StartRoutine(AwaitTicks(depth, &ticks, &live));
        // Each level of AwaitTicks holds one Tally and Tick holds another: depth 1 gives 2, depth
        // 3 gives 4. They are all live at once because the whole chain starts inside StartRoutine.
        EXPECT_EQ(live, depth + 1);
        rt_.RunFrames(2, kDt);
        EXPECT_EQ(ticks, 2);
        // Just the outer routine has a handle, so the inner ones can be reached through it alone.
        host->StopRoutine(outer);
        EXPECT_EQ(live, 0) << "every frame of the chain is released";
        rt_.RunFrames(3, kDt);
        EXPECT_EQ(ticks, 2) << "nothing of the chain runs on";
        DestroyImmediate(&host->object());
    }
}

TEST_F(RoutineTest, StoppingAWaiterLeavesTheRoutineItsHandleNames) {
    for (bool sameOwner : {true, false}) {
        SCOPED_TRACE(sameOwner ? "same owner" : "another owner");
        Probe* worker = MakeProbe("Worker");
        // With the same owner, stopping one routine must pick out the waiter from the worker's own
        // list.
        Probe* waiter = sameOwner ? worker : MakeProbe("Waiter");
        int ticks = 0, inWorker = 0, live = 0;
        Frames waiterDone;
        RoutineHandle job = worker->StartRoutine(Tick(&ticks, &inWorker, &live));
        RoutineHandle waiting = waiter->StartRoutine(AwaitHandle(job, &waiterDone));
        rt_.Step(kDt);
        waiter->StopRoutine(waiting);
        rt_.RunFrames(2, kDt);
        EXPECT_TRUE(job.IsRunning());
        // One tick from the frame before the stop and two from the frames after it, so the job did
        // not miss a frame.
        EXPECT_EQ(ticks, 3);
        EXPECT_THAT(waiterDone, IsEmpty());
        DestroyImmediate(&worker->object());
        // With a shared owner the waiter is the worker, which the line above has already
        // destroyed.
        if (!sameOwner) DestroyImmediate(&waiter->object());
    }
}

TEST_F(RoutineTest, StopRoutineStopsOneAndReleasesItsLocals) {
    Probe* host = MakeProbe("Host");
    Probe* other = MakeProbe("Other");
    int live = 0, a = 0, b = 0, c = 0;
    RoutineHandle held = host->StartRoutine(HoldTallyForever(&live));
    RoutineHandle first = host->StartRoutine(CountFrames(&a));
    host->StartRoutine(CountFrames(&b));
    other->StartRoutine(CountFrames(&c));
    EXPECT_EQ(live, 1);
    rt_.Step(kDt);

    host->StopRoutine(held);
    host->StopRoutine(first);
    EXPECT_EQ(live, 0);
    EXPECT_FALSE(held.IsRunning());
    EXPECT_FALSE(first.IsRunning());
    rt_.Step(kDt);
    // The first counter saw frame 1 alone, while its sibling on the same component went on through
    // frame 2.
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);

    host->StopAllRoutines();
    rt_.Step(kDt);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(c, 3) << "another component's routines are not touched";
    host->StopRoutine(first);  // stopping twice is harmless
    host->StopRoutine(RoutineHandle());
}

Routine StopSelfThenWait(Component* owner, int* live, bool* resumed) {
    Tally held(live);
    // Stops the routine while its own body is still running. A running coroutine can't be
    // destroyed, so the body goes on to the next co_await, and its frame is released there instead
    // of being resumed.
    owner->StopAllRoutines();
    co_await WaitFrame();
    *resumed = true;
}

TEST_F(RoutineTest, ARoutineCanStopItself) {
    Probe* host = MakeProbe("Host");
    int live = 0;
    bool resumed = false;
    RoutineHandle h = host->StartRoutine(StopSelfThenWait(host, &live, &resumed));
    // The stop happened before StartRoutine returned, so the handle it gives back has already
    // ended, and held is already released.
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(live, 0);
    rt_.RunFrames(2, kDt);
    EXPECT_FALSE(resumed);
}

TEST_F(RoutineTest, RoutinesEndWithTheirObjectButNotWithTheComponentsEnabledFlag) {
    enum class What {
        DeactivateSelf,
        DeactivateParent,
        DestroyObject,
        DestroyImmediateObject,
        DestroyComponent,
        DisableComponent
    };
    struct Case {
        const char* name;
        What what;
        int frames;  // counted over four frames, the change made after the first
    };
    // Deferred destruction lets the routine run once more in the frame that ends with it.
    for (Case c : {Case{"deactivate the object", What::DeactivateSelf, 1},
                   Case{"deactivate its parent", What::DeactivateParent, 1},
                   Case{"destroy the object", What::DestroyObject, 2},
                   Case{"destroy the object at once", What::DestroyImmediateObject, 1},
                   Case{"destroy the component", What::DestroyComponent, 2},
                   Case{"disable the component", What::DisableComponent, 4}}) {
        SCOPED_TRACE(c.name);
        // The host sits under a parent, so a routine can also be ended by deactivating an object
        // above its own.
        Probe* parent = MakeProbe("Parent");
        Probe* host = MakeProbe("Host", &parent->object());
        int frames = 0, live = 0;
        host->StartRoutine(CountFrames(&frames));
        // Shows that the locals are released too; a frozen count alone would look the same if the
        // routine were just never resumed.
        host->StartRoutine(HoldTallyForever(&live));
        rt_.Step(kDt);
        switch (c.what) {
            case What::DeactivateSelf:
                host->object().SetActive(false);
                break;
            case What::DeactivateParent:
                parent->object().SetActive(false);
                break;
            case What::DestroyObject:
                Destroy(&host->object());
                break;
            case What::DestroyImmediateObject:
                DestroyImmediate(&host->object());
                break;
            case What::DestroyComponent:
                // Destroys the component and not its object, yet the routine has to end as well,
                // because the component owns it.
                Destroy(host);
                break;
            case What::DisableComponent:
                host->SetEnabled(false);
                break;
        }
        rt_.RunFrames(3, kDt);
        EXPECT_EQ(frames, c.frames);
        EXPECT_EQ(live, c.what == What::DisableComponent ? 1 : 0);
        if (c.what == What::DeactivateSelf || c.what == What::DeactivateParent) {
            // Turns both flags on, as either of them may be the one switched off above. The count
            // stays at 1 through two more frames.
            parent->object().SetActive(true);
            host->object().SetActive(true);
            rt_.RunFrames(2, kDt);
            EXPECT_EQ(frames, 1) << "reactivation does not bring them back";
        }
        // Cleans up through the parent, because in the destroy cases host already points to a
        // destroyed component.
        DestroyImmediate(&parent->object());
    }
}

TEST_F(RoutineTest, ARoutineStartedOnAnotherComponentBelongsToIt) {
    Probe* caller = MakeProbe("Caller");
    Probe* owner = MakeProbe("Owner");
    int frames = 0;
    caller->On("update", [&] {
        // Started in the update of frame 1, the counter is first resumed in frame 2, so the three
        // frames after the caller's destruction give exactly 3.
        if (Time::FrameCount() == 1) owner->StartRoutine(CountFrames(&frames));
    });
    rt_.Step(kDt);
    Destroy(&caller->object());
    rt_.RunFrames(3, kDt);
    EXPECT_EQ(frames, 3) << "outlives the caller";
    Destroy(&owner->object());
    rt_.RunFrames(2, kDt);
    EXPECT_EQ(frames, 4) << "ends with its owner (it still ran in the owner's last frame)";
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
    Object* o = Object::Create("Sleeper");
    Probe* p = o->AddComponent<Probe>(log_, "Sleeper");
    o->SetActive(false);
    int live = 0;
    RoutineHandle h = p->StartRoutine(HoldTallyForever(&live));
    EXPECT_FALSE(h.IsRunning());
    // No Tally is left behind by the refused start, whose routine is released without a frame
    // being run.
    EXPECT_EQ(live, 0);
    EXPECT_TRUE(capture_.Contains(LogLevel::Warning, "Sleeper"));
    // Waking the object must not start the routine that was refused earlier.
    o->SetActive(true);
    rt_.Step(kDt);
    EXPECT_EQ(live, 0);
}

}  // namespace
}  // namespace engine
