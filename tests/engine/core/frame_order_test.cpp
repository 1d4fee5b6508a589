// The order of the phases inside one frame, as components, routines and systems observe it.

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/time/routine.h"
#include "engine/time/time.h"
#include "engine/tree/frame_system.h"
#include "support/core_fixture.h"

namespace engine {
namespace {

using test::CoreTest;
using test::HookLog;
using test::Probe;
using ::testing::ElementsAre;

// Writes the system callbacks into the same log as the probes' hooks, so one list shows how the
// two interleave. Nothing is written until a log is set.
class PhaseSystem : public FrameSystem {
public:
    HookLog* log = nullptr;
    void OnFixedStep(float) override { Add("system.fixedStep"); }
    void OnAfterUpdate(float, float) override { Add("system.afterUpdate"); }
    void OnRender() override { Add("system.render"); }
    void OnFrameEnd() override { Add("system.frameEnd"); }

private:
    void Add(const char* line) {
        if (log) log->Add(line);
    }
};

// The wait is a parameter, so one routine can mark the phase in which each kind of wait resumes.
Routine MarkAfter(WaitAwaiter wait, HookLog* log, std::string line) {
    co_await wait;
    log->Add(std::move(line));
}

class FrameOrderTest : public CoreTest {};

TEST_F(FrameOrderTest, PhasesOfOneFrameRunInTheArchitectureOrder) {
    Probe* early = nullptr;
    Probe* victim = nullptr;
    SceneList::Add("First", [&] {
        early = MakeProbe("Early");
        victim = MakeProbe("Victim");
    });
    SceneList::Add("Next", [&] { log_.Add("Next.build"); });
    ASSERT_TRUE(rt_.Start("First"));
    // What stays audible is chosen so that each phase has a marker. Early's teardown is kept out,
    // since loading Next would otherwise add its lines.
    early->Quiet({"create", "enable", "disable", "destroy"});
    victim->Quiet({"fixed", "update", "late"});
    DontDestroyOnLoad(&victim->object());  // only the deferred destruction may end it
    rt_.System<PhaseSystem>().log = &log_;

    // Frame 1 starts everything; one fixed step of 0.02 per frame.
    rt_.Step(0.02f);
    // Makes sure frame 1 used up its fixed step, so that the measured frame has exactly one as
    // well.
    ASSERT_EQ(early->Calls("fixed"), 1u);

    // Made between frames, so its first-frame hook falls due at the very start of the measured
    // frame.
    Probe* late = MakeProbe("Late");
    late->Quiet({"create", "enable", "disable", "destroy"});
    // An object spawned inside the fixed pass is created and enabled on the spot. It misses that
    // pass, is started right after it and gets its update in the same frame. The lookup keeps it
    // to one spawn.
    early->On("fixed", [&] {
        if (!FindObject("Spawned"))
            MakeProbe("Spawned", nullptr, [](Probe& p) { p.Quiet({"disable", "destroy"}); });
    });
    // The start order differs from the order expected below, so the log reflects the phases and
    // not the order of these calls.
    early->StartRoutine(MarkAfter(WaitFrame(), &log_, "routine.frame"));
    early->StartRoutine(MarkAfter(WaitEndOfFrame(), &log_, "routine.endOfFrame"));
    early->StartRoutine(MarkAfter(WaitFixedStep(), &log_, "routine.fixedStep"));
    early->RegisterMethod("Call", [&] { log_.Add("invoke"); });
    early->Invoke("Call", 0);
    // Both requests come in update but take effect after rendering, the destruction before the
    // scene load.
    early->On("update", [&] {
        Destroy(&victim->object());
        SceneManager::LoadScene("Next");
    });
    log_.Clear();

    rt_.Step(0.02f);

    EXPECT_THAT(log_.Lines(),
                ElementsAre("Late.start", "Early.fixed", "Spawned.create", "Spawned.enable", "Late.fixed",
                            "Spawned.start", "system.fixedStep", "routine.fixedStep", "Early.update",
                            "Late.update", "Spawned.update", "routine.frame", "invoke", "system.afterUpdate",
                            "Early.late", "Late.late", "Spawned.late", "system.render", "routine.endOfFrame",
                            "Victim.disable", "Victim.destroy", "Next.build", "system.frameEnd"));
}

TEST_F(FrameOrderTest, NoFixedStepHookRunsBeforeTheFirstFrameHook) {
    MakeProbe("P");
    rt_.Step(0.02f);
    rt_.Step(0.02f);
    // The first frame is long enough for a fixed step, yet P.start comes before P.fixed. The
    // second frame has no start line.
    EXPECT_THAT(log_.Lines(), ElementsAre("P.create", "P.enable", "P.start", "P.fixed", "P.update", "P.late",
                                          "P.fixed", "P.update", "P.late"));
}

}  // namespace
}  // namespace engine
