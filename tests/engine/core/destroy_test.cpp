// Deferred, timed and immediate destruction, and handles that read none afterwards.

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

constexpr float kDt = 0.25f;  // exact in binary, so scaled time sums without round-off

class DestroyTest : public CoreTest {};

// The killer is made first, so its update asks for the destruction before the parent and child get
// theirs. The expected log shows the order at the frame end: OnDisable goes through the whole
// subtree, parent first, before the first OnDestroy runs.
TEST_F(DestroyTest, DestroyRunsDisableThenDestroyForTheSubtreeAtTheFrameEnd) {
    Probe* killer = MakeProbe("Killer");
    Probe* parent = MakeProbe("Parent");
    Probe* child = MakeProbe("Child", &parent->object());
    // Quieted hooks stay out of the log, which leaves Killer.late and the teardown lines to
    // compare.
    for (Probe* p : {killer, parent, child}) p->Quiet({"start", "update", "fixed"});
    for (Probe* p : {parent, child}) p->Quiet({"late"});
    Ref<Object> parentRef(&parent->object()), childRef(&child->object());
    Ref<Probe> childProbe(child);
    bool seenDuringFrame = false;
    killer->On("update", [&] { Destroy(&parent->object()); });
    // Late update follows update within the same frame, so this looks at the handles after the
    // request but before the frame end carries it out.
    killer->On("late", [&] { seenDuringFrame = parentRef && childProbe && parentRef->IsDestroyRequested(); });

    // Drops the create and enable lines that MakeProbe caused.
    log_.Clear();
    rt_.Step(kDt);

    EXPECT_TRUE(seenDuringFrame) << "handles stay valid until the frame ends";
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(childProbe);
    EXPECT_THAT(log_.Lines(), ElementsAre("Killer.late", "Parent.disable", "Child.disable", "Parent.destroy",
                                          "Child.destroy"));
}

// The victim is ended from inside the update pass that is walking the list it stands in. Each case
// sets the kind of call and whether the pass has already gone by the victim.
TEST_F(DestroyTest, DestructionDuringAPassIsSafeAndTheVictimGetsNoLaterCalls) {
    enum class How { DestroyObject, DestroyComponent, ImmediateObject, ImmediateComponent };
    struct Case {
        const char* name;
        How how;
        bool victimFirst;  // earlier than the killer in the update list
    };
    for (Case c : {Case{"Destroy object, victim later", How::DestroyObject, false},
                   Case{"Destroy object, victim earlier", How::DestroyObject, true},
                   Case{"Destroy component, victim later", How::DestroyComponent, false},
                   Case{"DestroyImmediate object, victim later", How::ImmediateObject, false},
                   Case{"DestroyImmediate object, victim earlier", How::ImmediateObject, true},
                   Case{"DestroyImmediate component, victim later", How::ImmediateComponent, false},
                   Case{"DestroyImmediate component, victim earlier", How::ImmediateComponent, true}}) {
        SCOPED_TRACE(c.name);
        log_.Clear();
        // Creation order is update order, so making the victim before or after the killer places
        // it in the list.
        Probe* victim = c.victimFirst ? MakeProbe("Victim") : nullptr;
        Probe* killer = MakeProbe("Killer");
        if (!victim) victim = MakeProbe("Victim");
        Ref<Probe> victimRef(victim);
        // A frame without the callback lets both probes start, so the destruction hits a running
        // component.
        rt_.Step(kDt);
        killer->On("update", [&, victim, how = c.how] {
            // The callback stays installed for the later frames, where the raw victim pointer is
            // stale. The handle tells whether it may still be used.
            if (!victimRef) return;
            switch (how) {
                case How::DestroyObject:
                    Destroy(&victim->object());
                    break;
                case How::DestroyComponent:
                    Destroy(victim);
                    break;
                case How::ImmediateObject:
                    DestroyImmediate(&victim->object());
                    break;
                case How::ImmediateComponent:
                    DestroyImmediate(victim);
                    break;
            }
        });
        rt_.Step(kDt);
        EXPECT_FALSE(victimRef);
        EXPECT_EQ(log_.Count("Victim.destroy"), 1u);
        // Snapshot after the victim's last hook. Two more frames must not add a line to it.
        size_t victimLines = log_.Matching("Victim.").size();

        rt_.RunFrames(2, kDt);
        EXPECT_EQ(log_.Matching("Victim.").size(), victimLines);
        // One frame before the callback was set, one with the destruction and two after it make 4,
        // so the killer missed no update.
        EXPECT_EQ(killer->Calls("update"), 4u);
        // The component cases leave the victim's object standing, so the roots are cleared here to
        // start the next case with an empty scene.
        for (Object* root : rt_.PersistentScene().RootObjects()) DestroyImmediate(root);
    }
}

TEST_F(DestroyTest, DestroyingAComponentLeavesTheObjectAndItsOtherComponents) {
    Object* o = Object::Create("Holder");
    Probe* first = o->AddComponent<Probe>(log_, "First");
    Probe* second = o->AddComponent<Probe>(log_, "Second");
    // Asked for before the frame begins, so First is passed over in that frame's update although
    // it exists until the frame ends. Hence 0 updates for First and 1 for Second.
    Destroy(first);
    EXPECT_EQ(o->GetComponent<Probe>(), first) << "still there until the frame ends";
    rt_.Step(kDt);
    // Both components have the same type, and the lookup now yields the second because the first
    // has left the object.
    EXPECT_EQ(o->GetComponent<Probe>(), second);
    EXPECT_EQ(o->Components().size(), 1u);
    EXPECT_TRUE(o->IsAlive());
    EXPECT_EQ(log_.Count("First.destroy"), 1u);
    EXPECT_EQ(log_.Count("First.update"), 0u);
    EXPECT_EQ(log_.Count("Second.update"), 1u);
}

TEST_F(DestroyTest, RepeatedAndNullDestroysAreHarmless) {
    Probe* p = MakeProbe("P");
    Ref<Probe> ref(p);
    // The casts pick the overload, since a bare nullptr would fit both the object and the
    // component version.
    Destroy(static_cast<Object*>(nullptr));
    Destroy(static_cast<Component*>(nullptr));
    DestroyImmediate(static_cast<Object*>(nullptr));
    // Three requests in one frame cover the same probe: its object twice, then the component
    // itself. The hooks must still run once.
    Destroy(&p->object());
    Destroy(&p->object());
    Destroy(p);
    rt_.Step(kDt);
    EXPECT_FALSE(ref);
    EXPECT_EQ(log_.Count("P.destroy"), 1u);
    EXPECT_EQ(log_.Count("P.disable"), 1u);
    // One more frame shows that no leftover request is carried out again.
    rt_.Step(kDt);
}

// Destroy(obj, seconds) counts scaled seconds from the call: 0 is this frame's end.
TEST_F(DestroyTest, TimedDestroyEndsAfterTheDelayInScaledTime) {
    struct Case {
        const char* name;
        float delay;
        float timeScale;
        bool inUpdate;       // asked for in frame 1's update, else before frame 1
        int lastAliveFrame;  // -1: never ends within the run
    };
    // With frames of 0.25, a delay of 0.5 asked for before frame 1 is reached in frame 2, so frame
    // 1 is the last one alive. Asked for in frame 1's update, it counts from frame 2 and ends in
    // frame 3. At half speed a frame adds 0.125, so it takes four frames. At time scale 0 the sum
    // stays at 0: a delay of 0.001 is not reached, while 0 still ends at once.
    for (Case c :
         {Case{"0 before a frame", 0, 1, false, 0}, Case{"0 in an update", 0, 1, true, 0},
          Case{"negative", -1, 1, false, 0}, Case{"0.5 before a frame", 0.5f, 1, false, 1},
          Case{"0.5 in an update", 0.5f, 1, true, 2}, Case{"0.3 before a frame", 0.3f, 1, false, 1},
          Case{"0.5 at half speed", 0.5f, 0.5f, false, 3},
          Case{"0.001 at time scale 0", 0.001f, 0, false, -1}, Case{"0 at time scale 0", 0, 0, true, 0}}) {
        SCOPED_TRACE(c.name);
        Time::SetTimeScale(c.timeScale);
        Probe* asker = MakeProbe("Asker");
        Ref<Object> ref(Object::Create("Victim"));
        if (c.inUpdate)
            asker->On("update", [&, delay = c.delay, first = Time::FrameCount() + 1] {
                // The update hook runs each frame, so the request is tied to the first one. The
                // frame number was fixed when the lambda was made, before that frame began.
                if (Time::FrameCount() == first) Destroy(ref.get(), delay);
            });
        else
            Destroy(ref.get(), c.delay);
        // Stays -1 if the victim outlives the 40 frames.
        int lastAlive = -1;
        for (int frame = 1; frame <= 40; ++frame) {
            rt_.Step(kDt);
            if (!ref) {
                // The handle is read after the frame, so the first empty reading means the victim
                // was last alive one frame earlier. 0 means it went in frame 1.
                lastAlive = frame - 1;
                break;
            }
        }
        EXPECT_EQ(lastAlive, c.lastAliveFrame);
        // The time scale 0 case leaves its victim alive, and the scale is global, so both are put
        // back before the next case.
        DestroyImmediate(&asker->object());
        if (ref) DestroyImmediate(ref.get());
        Time::SetTimeScale(1);
    }
}

TEST_F(DestroyTest, TimedDestroyEndsInTheFrameWhoseDeltasAddUpToTheDelay) {
    struct Case {
        float dt;
        float delay;
        int frames;
    };
    // The delays are whole numbers of frames: 5 x 0.02, 30 / 60 and 3 x 0.1. These steps have no
    // exact binary form, so their sum can land slightly off the delay, and that must not cost or
    // save a frame.
    for (Case c : {Case{0.02f, 0.1f, 5}, Case{1.0f / 60, 0.5f, 30}, Case{0.1f, 0.3f, 3}}) {
        SCOPED_TRACE(std::to_string(c.delay) + " s at dt " + std::to_string(c.dt));
        Ref<Object> ref(Object::Create("Victim"));
        Destroy(ref.get(), c.delay);
        // One frame short of the delay the object must still be there.
        rt_.RunFrames(c.frames - 1, c.dt);
        EXPECT_TRUE(ref);
        rt_.Step(c.dt);
        EXPECT_FALSE(ref);
        if (ref) DestroyImmediate(ref.get());
    }
}

TEST_F(DestroyTest, DestroyImmediateRunsTheHooksAtOnce) {
    Probe* parent = MakeProbe("Parent");
    MakeProbe("Child", &parent->object());
    rt_.Step(kDt);
    log_.Clear();
    Ref<Object> ref(&parent->object());
    // No frame runs between this call and the checks, so the hooks must have run inside it, in the
    // same order as for a deferred destruction.
    DestroyImmediate(&parent->object());
    EXPECT_FALSE(ref);
    EXPECT_THAT(log_.Lines(),
                ElementsAre("Parent.disable", "Child.disable", "Parent.destroy", "Child.destroy"));
    EXPECT_THAT(rt_.PersistentScene().RootObjects(), IsEmpty());
    rt_.Step(kDt);
}

// "When my component goes, take the object with it": each hook still runs once.
TEST_F(DestroyTest, AComponentThatDestroysItsObjectInOnDestroyGetsOneOnDestroy) {
    for (bool immediate : {false, true}) {
        SCOPED_TRACE(immediate ? "DestroyImmediate" : "Destroy");
        log_.Clear();
        Probe* p = MakeProbe("P");
        Ref<Object> ref(&p->object());
        // Runs while the component is already being destroyed, and asks for the object that still
        // holds it.
        p->On("destroy", [o = &p->object(), immediate] {
            if (immediate)
                DestroyImmediate(o);
            else
                Destroy(o);
        });
        // Only the component is destroyed here. The object goes because of the hook above, and
        // within the same frame even when that hook uses the deferred call.
        Destroy(p);
        rt_.Step(kDt);
        EXPECT_FALSE(ref);
        EXPECT_EQ(log_.Count("P.destroy"), 1u);
        EXPECT_EQ(log_.Count("P.disable"), 1u);
    }
}

TEST_F(DestroyTest, RefsCompareAndConvertAndReset) {
    Probe* p = MakeProbe("P");
    Ref<Probe> a(p);
    // A handle to a derived type converts to one for its base and follows the same component.
    Ref<Component> base(a);
    Ref<Probe> none;
    EXPECT_TRUE(a == p);
    EXPECT_EQ(base.get(), static_cast<Component*>(p));
    EXPECT_FALSE(none);
    EXPECT_TRUE(none == Ref<Probe>(nullptr));
    // Resetting empties this handle alone. The component lives on and the other handle still finds
    // it, until the destruction below empties that one too.
    a.reset();
    EXPECT_FALSE(a);
    EXPECT_TRUE(base);
    Destroy(p);
    rt_.Step(kDt);
    EXPECT_FALSE(base);
    EXPECT_EQ(base.get(), nullptr);
}

}  // namespace
}  // namespace engine
