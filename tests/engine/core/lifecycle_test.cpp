// Creation, activation and enabling: when each lifecycle hook runs.

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/time/routine.h"
#include "support/core_fixture.h"

namespace engine {
namespace {

using test::CoreTest;
using test::Probe;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr float kDt = 1.0f / 60;  // below the fixed step, so frames here run no fixed hook

// Has no end of its own, so the count stops growing only when something stops the routine. That
// makes it a probe for whether routines are still running.
Routine CountFrames(int* count) {
    for (;;) {
        co_await WaitFrame();
        ++*count;
    }
}

class LifecycleTest : public CoreTest {};

// Hooks wait until the builder has returned, then go by the order in which the components were
// added, across objects: A2 was added after B, so it comes after B although it sits on A. Each
// component gets its create and enable together, and the loaded listener is called last.
TEST_F(LifecycleTest, SceneBuildRunsCreateAndEnableInCreationOrderAfterTheBuilder) {
    SceneList::Add("Build", [&] {
        Object* a = Object::Create("A");
        a->AddComponent<Probe>(log_, "A1");
        Object* b = Object::Create("B", a);
        b->AddComponent<Probe>(log_, "B");
        a->AddComponent<Probe>(log_, "A2");
        Object::Create("C")->AddComponent<Probe>(log_, "C");
        log_.Add("builder done");
    });
    Object* owner = Object::Create("Listener");
    SceneManager::AddLoadedListener(*owner, [&](Scene& s, LoadMode) { log_.Add("loaded " + s.Name()); });

    ASSERT_TRUE(rt_.Start("Build"));
    EXPECT_THAT(log_.Lines(), ElementsAre("builder done", "A1.create", "A1.enable", "B.create", "B.enable",
                                          "A2.create", "A2.enable", "C.create", "C.enable", "loaded Build"));

    log_.Clear();
    rt_.Step(kDt);
    EXPECT_THAT(log_.Matching(".start"), ElementsAre("A1.start", "B.start", "A2.start", "C.start"));
    EXPECT_THAT(log_.Matching(".update"), ElementsAre("A1.update", "B.update", "A2.update", "C.update"));
    // Four components give four start lines at indices 0 to 3, so the last start at index 3 leaves
    // no room for an update before it.
    EXPECT_EQ(log_.Lines()[3], "C.start") << "every first-frame hook comes before the first per-frame hook";
}

TEST_F(LifecycleTest, ObjectInactiveAtLoadIsCreatedAtItsFirstActivation) {
    Object* hidden = nullptr;
    SceneList::Add("Build", [&] {
        hidden = Object::Create("Hidden");
        hidden->AddComponent<Probe>(log_, "Hidden");
        Object::Create("Child", hidden)->AddComponent<Probe>(log_, "Child");
        // Switched off after the components were added but before the builder returns, so none of
        // their hooks has run yet.
        hidden->SetActive(false);
    });
    ASSERT_TRUE(rt_.Start("Build"));
    rt_.RunFrames(3, kDt);
    EXPECT_THAT(log_.Lines(), IsEmpty());

    // Create and enable run inside this call, parent before child. The start hooks wait for the
    // next frame.
    hidden->SetActive(true);
    EXPECT_THAT(log_.Lines(), ElementsAre("Hidden.create", "Hidden.enable", "Child.create", "Child.enable"));
    log_.Clear();
    rt_.Step(kDt);
    // Time left over from earlier frames counts towards the next fixed step. This is the fourth
    // frame of 1/60 s, which takes the sum from 0.05 to about 0.067, past the third step at 0.06,
    // hence the fixed lines.
    EXPECT_THAT(log_.Lines(), ElementsAre("Hidden.start", "Child.start", "Hidden.fixed", "Child.fixed",
                                          "Hidden.update", "Child.update", "Hidden.late", "Child.late"));
}

// A countdown shown mid-frame reads "3" at show and counts its first frame next frame.
TEST_F(LifecycleTest, ObjectShownDuringAnUpdateGetsItsFirstUpdateNextFrame) {
    Probe* shower = MakeProbe("Shower");
    shower->Quiet({"fixed"});
    Object* offer = Object::Create("Offer");
    // Switched off before the component is added, so adding it runs no hook, as the check after
    // the first frame confirms.
    offer->SetActive(false);
    Probe* countdown = offer->AddComponent<Probe>(log_, "Offer");  // after the shower in the update list
    rt_.Step(kDt);
    ASSERT_EQ(countdown->Calls("create"), 0u);
    shower->Quiet({"update", "late"});
    shower->On("update", [&] {
        offer->SetActive(true);
        // Logged after SetActive returns, so its place behind Offer.create and Offer.enable shows
        // that those ran inside the call.
        log_.Add("shown");
    });
    log_.Clear();

    rt_.Step(kDt);
    // Replaces the earlier callback, so the next frame does not log "shown" again.
    shower->On("update", [] {});
    // The offer stands behind the shower in the update list, so the running pass could still reach
    // it. No Offer.update here means that it does not.
    EXPECT_THAT(log_.Lines(), ElementsAre("Offer.create", "Offer.enable", "shown"));

    log_.Clear();
    rt_.Step(kDt);
    EXPECT_THAT(log_.Lines(), ElementsAre("Offer.start", "Offer.fixed", "Offer.update", "Offer.late"));
}

TEST_F(LifecycleTest, AddComponentInsideOnCreateRunsItsHooksBeforeReturning) {
    for (bool inSceneBuild : {false, true}) {
        SCOPED_TRACE(inSceneBuild ? "in a scene build" : "at run time");
        log_.Clear();
        Probe* inner = nullptr;
        auto build = [&] {
            // The setup callback runs before the probe's own OnCreate, which is what lets it
            // install a create handler in time.
            MakeProbe("Outer", nullptr, [&](Probe& outer) {
                outer.On("create", [&, self = &outer] {
                    inner = self->object().AddComponent<Probe>(log_, "Inner");
                    // Checked while Outer is still inside OnCreate: the caller can use the new
                    // component at once, even in a scene build, where hooks otherwise wait for the
                    // builder to return.
                    log_.Add(inner->Calls("enable") == 1 ? "inner ready" : "inner not ready");
                });
            });
        };
        if (inSceneBuild) {
            SceneList::Add("Build", build);
            ASSERT_TRUE(rt_.Start("Build"));
        } else {
            build();
        }
        // Inner is enabled before Outer is, because Outer's own enable has to wait until its
        // OnCreate returns.
        EXPECT_THAT(log_.Lines(), ElementsAre("Outer.create", "Inner.create", "Inner.enable", "inner ready",
                                              "Outer.enable"));
        log_.Clear();
        rt_.Step(kDt);
        EXPECT_EQ(inner->Calls("start"), 1u);
        EXPECT_EQ(inner->Calls("update"), 1u);
    }
}

TEST_F(LifecycleTest, ComponentAddedDuringAnUpdateStartsNextFrame) {
    for (const char* hook : {"update", "late"}) {
        SCOPED_TRACE(hook);
        Probe* adder = MakeProbe(std::string("Adder-") + hook);
        rt_.Step(kDt);
        Probe* added = nullptr;
        adder->On(hook, [&, adder] {
            // The hook runs each frame, so the check keeps it to one added component.
            if (!added) added = adder->object().AddComponent<Probe>(log_, "Added");
        });
        log_.Clear();

        rt_.Step(kDt);
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(added->Calls("create"), 1u);
        EXPECT_EQ(added->Calls("enable"), 1u);
        // Create and enable ran on the spot, but the rest waits. That holds even when it is added
        // in update, with the late pass of the same frame still to come.
        EXPECT_EQ(added->Calls("start") + added->Calls("update") + added->Calls("late"), 0u);

        rt_.Step(kDt);
        EXPECT_THAT(log_.Matching("Added."), ElementsAre("Added.create", "Added.enable", "Added.start",
                                                         "Added.fixed", "Added.update", "Added.late"));
        // Takes the added component along, so the next round's "Added." lines come from its own
        // component only.
        DestroyImmediate(&adder->object());
    }
}

// The usual case is a duplicate that removes itself as soon as it is created. The immediate
// variants end the object while its OnCreate is still on the stack.
TEST_F(LifecycleTest, ObjectThatDestroysItselfInOnCreateGetsNoStartOrUpdate) {
    struct Case {
        const char* name;
        bool immediate;
        bool inSceneBuild;
    };
    for (Case c : {Case{"Destroy at run time", false, false}, Case{"Destroy in a build", false, true},
                   Case{"DestroyImmediate at run time", true, false},
                   Case{"DestroyImmediate in a build", true, true}}) {
        SCOPED_TRACE(c.name);
        log_.Clear();
        Ref<Object> self;
        auto build = [&] {
            Object* o = Object::Create("Duplicate");
            // A handle and not a raw pointer, since with DestroyImmediate at run time the object
            // is gone before build returns.
            self = o;
            o->AddComponent<Probe>(log_, "Dup", [o, immediate = c.immediate](Probe& p) {
                p.On("create", [o, immediate] {
                    if (immediate)
                        DestroyImmediate(o);
                    else
                        Destroy(o);
                });
            });
        };
        if (c.inSceneBuild) {
            SceneList::Add("Build", build);
            ASSERT_TRUE(rt_.Start("Build"));
        } else {
            build();
        }
        rt_.RunFrames(2, kDt);
        EXPECT_FALSE(self);
        EXPECT_THAT(log_.Matching(".start"), IsEmpty());
        EXPECT_THAT(log_.Matching(".update"), IsEmpty());
        // OnCreate did run, so it is matched by one OnDestroy although the component was never
        // started.
        EXPECT_EQ(log_.Count("Dup.destroy"), 1u);
    }
}

TEST_F(LifecycleTest, SetActiveFalseDisablesTheSubtreeAndStopsItsRoutines) {
    Probe* parent = MakeProbe("Parent");
    Probe* child = MakeProbe("Child", &parent->object());
    int parentFrames = 0, childFrames = 0;
    parent->StartRoutine(CountFrames(&parentFrames));
    child->StartRoutine(CountFrames(&childFrames));
    rt_.RunFrames(2, kDt);
    ASSERT_EQ(parentFrames, 2);
    ASSERT_EQ(childFrames, 2);
    log_.Clear();

    parent->object().SetActive(false);
    EXPECT_THAT(log_.Lines(), ElementsAre("Parent.disable", "Child.disable"));
    // The child is inactive only through its parent. Its own flag is untouched, which is why
    // activating the parent alone brings it back.
    EXPECT_FALSE(child->object().ActiveInHierarchy());
    EXPECT_TRUE(child->object().ActiveSelf());
    rt_.RunFrames(2, kDt);
    // The same two lines after two more frames: no per-frame hook ran while the subtree was
    // inactive.
    EXPECT_THAT(log_.Lines(), ElementsAre("Parent.disable", "Child.disable"));

    parent->object().SetActive(true);
    rt_.RunFrames(2, kDt);
    EXPECT_EQ(log_.Count("Parent.enable"), 1u);
    // Counted since the log was cleared, so these are the two frames after the parent came back.
    EXPECT_EQ(log_.Count("Child.update"), 2u);
    EXPECT_EQ(log_.Count("Parent.start"), 0u) << "first-frame hooks run once in a life";
    EXPECT_EQ(parentFrames, 2) << "routines stopped by deactivation do not come back";
    EXPECT_EQ(childFrames, 2);
}

// Contrast with deactivating the object, which also stops the routines.
TEST_F(LifecycleTest, SetEnabledFalseStopsOnlyPerFrameHooks) {
    Probe* p = MakeProbe("P");
    int frames = 0;
    int calls = 0;
    p->RegisterMethod("Ping", [&] { ++calls; });
    p->StartRoutine(CountFrames(&frames));
    rt_.Step(0.02f);
    log_.Clear();

    p->SetEnabled(false);
    EXPECT_THAT(log_.Lines(), ElementsAre("P.disable"));
    EXPECT_FALSE(p->IsActiveAndEnabled());
    p->Invoke("Ping", 0.02f);
    rt_.RunFrames(3, 0.02f);
    EXPECT_THAT(log_.Lines(), ElementsAre("P.disable")) << "no update, late or fixed hook while disabled";
    EXPECT_EQ(calls, 1) << "delayed calls fire while disabled";
    // One frame before disabling and three while disabled make 4.
    EXPECT_EQ(frames, 4) << "routines keep running while disabled";

    p->SetEnabled(true);
    rt_.Step(0.02f);
    // Enabling again gives a second enable line but no start, since the component was started in
    // its first frame.
    EXPECT_THAT(log_.Lines(), ElementsAre("P.disable", "P.enable", "P.fixed", "P.update", "P.late"));
}

TEST_F(LifecycleTest, ComponentDisabledBeforeItsFirstFrameIsCreatedButNotStarted) {
    Probe* p = nullptr;
    SceneList::Add("Build", [&] {
        p = MakeProbe("P");
        // Disabled while the builder still runs, before any hook. OnCreate depends on the object
        // being active and not on the component being enabled, so it runs at load, while enable
        // and start are held back.
        p->SetEnabled(false);
    });
    ASSERT_TRUE(rt_.Start("Build"));
    rt_.RunFrames(2, kDt);
    EXPECT_THAT(log_.Lines(), ElementsAre("P.create"));

    p->SetEnabled(true);
    rt_.Step(kDt);
    EXPECT_THAT(log_.Lines(),
                ElementsAre("P.create", "P.enable", "P.start", "P.fixed", "P.update", "P.late"));
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveParentDisablesAndBackEnables) {
    Object* shelf = Object::Create("Shelf");
    shelf->SetActive(false);
    Probe* item = MakeProbe("Item");
    log_.Clear();

    // The item's own flag is not touched. Moving it changes only whether its ancestors are active,
    // and that alone is enough to run OnDisable.
    item->transform().SetParent(&shelf->transform());
    EXPECT_FALSE(item->object().ActiveInHierarchy());
    // A null parent makes the item a root again, out from under the inactive shelf. It is enabled
    // without a second OnCreate.
    item->transform().SetParent(nullptr);
    EXPECT_TRUE(item->object().ActiveInHierarchy());
    EXPECT_THAT(log_.Lines(), ElementsAre("Item.disable", "Item.enable"));
}

}  // namespace
}  // namespace engine
