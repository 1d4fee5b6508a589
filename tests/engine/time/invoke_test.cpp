// Delayed calls by name: timing on scaled time, repetition, cancelling, and disabled owners.

#include <limits>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/time/time.h"
#include "support/core_fixture.h"

namespace engine {
namespace {

using test::CoreTest;
using test::Probe;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Schedules named calls on a probe, steps the runtime by hand and compares the frames in which the
// calls ran with the expected ones. Host builds the probe and its "Ping" method, which writes to a
// list owned by the test, so the probe must not run "Ping" after that list is gone. The frame
// counter runs on within a test, so loops over cases subtract or add a base taken before
// scheduling. A quarter second is exact in binary, so two frames make exactly 0.5 s and expected
// frames can be worked out by hand.
constexpr float kDt = 0.25f;

using Frames = std::vector<unsigned long long>;

// A probe with a method "Ping" that records the frame of every call.
class InvokeTest : public CoreTest {
protected:
    // Update and late are left out of the quieted hooks, so log_ shows where "ping" falls between
    // them. The lambda keeps the raw frames pointer, so the vector must live as long as calls can
    // still fire.
    Probe* Host(Frames* frames) {
        Probe* p = MakeProbe("Host");
        p->Quiet({"create", "enable", "start", "fixed", "disable", "destroy"});
        p->RegisterMethod("Ping", [this, frames] {
            frames->push_back(Time::FrameCount());
            log_.Add("ping");
        });
        return p;
    }
};

TEST_F(InvokeTest, DelayedCallFiresInTheFirstFrameThatReachesItsTime) {
    struct Case {
        const char* name;
        float delay;
        float timeScale;
        Frames frames;
    };
    // A call fires once scaled time has reached its delay: 0.3 is past frame 1 (0.25) and so lands
    // in frame 2 (0.5). At half speed a frame adds 0.125, so 0.5 takes four. At scale 0 a delay of
    // 0.5 is never reached, while a delay of 0 needs no time to pass and still fires in frame 1.
    for (const Case& c :
         {Case{"0", 0, 1, {1}}, Case{"negative", -3, 1, {1}}, Case{"0.25", 0.25f, 1, {1}},
          Case{"0.3", 0.3f, 1, {2}}, Case{"0.5", 0.5f, 1, {2}}, Case{"0.5 at half speed", 0.5f, 0.5f, {4}},
          Case{"0.5 at time scale 0", 0.5f, 0, {}}, Case{"0 at time scale 0", 0, 0, {1}}}) {
        SCOPED_TRACE(c.name);
        Time::SetTimeScale(c.timeScale);
        Frames frames;
        Probe* host = Host(&frames);
        const unsigned long long base = Time::FrameCount();
        host->Invoke("Ping", c.delay);
        EXPECT_TRUE(host->IsInvoking("Ping"));
        rt_.RunFrames(8, kDt);
        for (auto& f : frames) f -= base;
        EXPECT_EQ(frames, c.frames);
        // A one-off call stops being pending once it has run, so after eight frames just the 0.5
        // case at time scale 0 is still waiting.
        EXPECT_EQ(host->IsInvoking("Ping"), c.frames.empty());
        // Destroying the host drops a call that is still pending, which would otherwise fire in a
        // later case and write to a vector that no longer exists.
        DestroyImmediate(&host->object());
        Time::SetTimeScale(1);
    }
}

TEST_F(InvokeTest, ZeroDelayRunsLaterInTheFrameNeverInsideTheCall) {
    Frames frames;
    Probe* host = Host(&frames);
    rt_.Step(kDt);
    bool calledInside = false;
    // The flag is read straight after Invoke returns, so a call run synchronously would show up
    // here.
    host->On("update", [&] {
        if (Time::FrameCount() != 2) return;
        host->Invoke("Ping", 0);
        calledInside = !frames.empty();
    });
    // Drops the lines of frame 1, so the exact match below covers frame 2 alone.
    log_.Clear();
    rt_.Step(kDt);
    EXPECT_FALSE(calledInside);
    EXPECT_THAT(log_.Lines(), ElementsAre("Host.update", "ping", "Host.late"));
}

TEST_F(InvokeTest, ZeroDelayFromADelayedCallRunsInTheNextFrame) {
    Frames frames;
    Probe* host = Host(&frames);
    int depth = 0;
    // The method schedules itself again while it is running. If a zero delay were served in the
    // same pass, the list would read 1, 1, 1; the depth limit ends the chain after three runs, and
    // the fourth frame shows that nothing follows.
    host->RegisterMethod("Again", [&] {
        frames.push_back(Time::FrameCount());
        if (++depth < 3) host->Invoke("Again", 0);
    });
    host->Invoke("Again", 0);
    rt_.RunFrames(4, kDt);
    EXPECT_THAT(frames, ElementsAre(1u, 2u, 3u));
}

TEST_F(InvokeTest, RepeatingCallFiresAtTheDelayThenAtEveryRate) {
    struct Case {
        float delay;
        float rate;
        Frames frames;
    };
    // Later calls are spaced from the scheduled time, not from the frame that served them. With
    // delay 0 and rate 0.75 the due times are 0, 0.75 and 1.5, giving frames 1, 3 and 6; counting
    // from the end of frame 1 (0.25) would put the second call in frame 4.
    for (const Case& c :
         {Case{0.5f, 0.25f, {2, 3, 4, 5, 6}}, Case{0.5f, 0.5f, {2, 4, 6}}, Case{0, 0.75f, {1, 3, 6}}}) {
        SCOPED_TRACE(std::to_string(c.delay) + " then every " + std::to_string(c.rate));
        Frames frames;
        Probe* host = Host(&frames);
        const unsigned long long base = Time::FrameCount();
        host->InvokeRepeating("Ping", c.delay, c.rate);
        rt_.RunFrames(6, kDt);
        for (auto& f : frames) f -= base;
        EXPECT_EQ(frames, c.frames);
        EXPECT_TRUE(host->IsInvoking("Ping"));
        DestroyImmediate(&host->object());
    }
}

TEST_F(InvokeTest, CancelByNameLeavesOtherNamesAndCancelAllStopsEverything) {
    Frames pings, pongs;
    Probe* host = Host(&pings);
    host->RegisterMethod("Pong", [&] { pongs.push_back(Time::FrameCount()); });
    host->InvokeRepeating("Ping", 0.25f, 0.25f);
    host->InvokeRepeating("Pong", 0.25f, 0.25f);
    // A second call under a name already in use is added beside the first, so frame 2 records
    // "Pong" twice: once from the repetition and once from this.
    host->Invoke("Pong", 0.5f);
    rt_.Step(kDt);

    host->CancelInvoke("Ping");
    EXPECT_FALSE(host->IsInvoking("Ping"));
    EXPECT_TRUE(host->IsInvoking("Pong"));
    EXPECT_TRUE(host->IsInvoking());
    rt_.Step(kDt);
    EXPECT_THAT(pings, ElementsAre(1u));
    EXPECT_THAT(pongs, ElementsAre(1u, 2u, 2u));

    host->CancelInvoke();
    EXPECT_FALSE(host->IsInvoking());
    rt_.RunFrames(2, kDt);
    EXPECT_THAT(pongs, ElementsAre(1u, 2u, 2u));
    host->CancelInvoke("Unknown");  // harmless
}

TEST_F(InvokeTest, ARepeatingCallCanCancelItself) {
    Frames frames;
    Probe* host = Host(&frames);
    host->RegisterMethod("Tick", [&] {
        frames.push_back(Time::FrameCount());
        // Cancels from inside the running call, which must not be queued again afterwards. The
        // first two due times, 0 and 0.25, are both reached in frame 1, yet the expected list has
        // one run per frame.
        if (frames.size() == 2) host->CancelInvoke("Tick");
    });
    host->InvokeRepeating("Tick", 0, 0.25f);
    rt_.RunFrames(5, kDt);
    EXPECT_THAT(frames, ElementsAre(1u, 2u));
    EXPECT_FALSE(host->IsInvoking("Tick"));
}

TEST_F(InvokeTest, DelayedCallsFireWhileTheComponentIsDisabled) {
    Frames frames;
    Probe* host = Host(&frames);
    host->Invoke("Ping", 0.5f);
    // A pending call hangs on the component's existence, not on its enabled flag, so it still
    // fires on time in frame 2.
    host->SetEnabled(false);
    rt_.RunFrames(3, kDt);
    EXPECT_THAT(frames, ElementsAre(2u));
}

TEST_F(InvokeTest, DelayedCallsOfADestroyedComponentNeverFire) {
    Frames frames;
    Probe* host = Host(&frames);
    Probe* other = MakeProbe("Other");
    host->Invoke("Ping", 0.5f);
    other->Invoke("Ping", 0.5f);  // no such method here: logged, nothing else
    // The object goes at the end of the coming frame, before the call's due time of 0.5 in frame
    // 2.
    Destroy(&host->object());
    rt_.RunFrames(3, kDt);
    EXPECT_THAT(frames, IsEmpty());
    EXPECT_TRUE(capture_.Contains(LogLevel::Warning, "Ping"));
    // A call whose method can't be found is dropped after the warning instead of staying pending.
    EXPECT_FALSE(other->IsInvoking());
}

TEST_F(InvokeTest, ANotANumberDelayIsLoggedAndTakenAsZero) {
    Frames frames;
    Probe* host = Host(&frames);
    // NaN compares false with everything, so a due time made from it would never count as reached.
    host->Invoke("Ping", std::numeric_limits<float>::quiet_NaN());
    rt_.RunFrames(2, kDt);
    EXPECT_THAT(frames, ElementsAre(1u));
    EXPECT_GE(capture_.Count(LogLevel::Warning) + capture_.Count(LogLevel::Error), 1u);
}

TEST_F(InvokeTest, DelayedCallEndsInTheFrameWhoseDeltasAddUpToTheDelay) {
    struct Case {
        float dt;
        float delay;
        unsigned long long frames;
    };
    // Three times 0.1f is about 0.3000000045, just below 0.3f at about 0.3000000119, so a strict
    // comparison would fire one frame late, in frame 4.
    for (Case c : {Case{0.02f, 0.1f, 5}, Case{1.0f / 60, 0.5f, 30}, Case{0.1f, 0.3f, 3}}) {
        SCOPED_TRACE(std::to_string(c.delay) + " s at dt " + std::to_string(c.dt));
        Frames frames;
        Probe* host = Host(&frames);
        const unsigned long long base = Time::FrameCount();
        host->Invoke("Ping", c.delay);
        // Two spare frames let a late call appear with its wrong frame number instead of leaving
        // the list empty.
        rt_.RunFrames(static_cast<int>(c.frames) + 2, c.dt);
        EXPECT_THAT(frames, ElementsAre(base + c.frames));
        DestroyImmediate(&host->object());
    }
}

}  // namespace
}  // namespace engine
