// Scene loads: when they take effect, what survives, listeners and held activation.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/time/routine.h"
#include "engine/time/time.h"
#include "support/core_fixture.h"

namespace engine {
namespace {

using test::CoreTest;
using test::Probe;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr float kDt = 0.25f;

// Never finishes by itself, so it runs until its owner goes or stops it. It writes through count
// at each resume, so the counter must outlive the frames that run it.
Routine CountFrames(int* count) {
    for (;;) {
        // The wait comes before the count, so starting the routine adds nothing and each later
        // resume adds one.
        co_await WaitFrame();
        ++*count;
    }
}

// Two scenes, "A" and "B", each with one probe named after its scene; builds are counted.
class SceneTest : public CoreTest {
protected:
    // Scenes get their index in the order of adding, so "A" is 0 and "B" is 1. Starting "A" runs
    // its builder once, so builds_["A"] is already 1 in every test, and the log is cleared to drop
    // the hooks of that first build.
    void SetUp() override {
        SceneList::Add("A", [this] {
            ++builds_["A"];
            // Silences these two hooks in the log, which keeps the expected lists below short.
            MakeProbe("InA")->Quiet({"fixed", "late"});
        });
        SceneList::Add("B", [this] {
            ++builds_["B"];
            MakeProbe("InB")->Quiet({"fixed", "late"});
        });
        ASSERT_TRUE(rt_.Start("A"));
        log_.Clear();
    }

    // Gives null both when no object has the name and when the object has no Probe.
    Probe* Find(const std::string& name) {
        Object* o = FindObject(name);
        return o ? o->GetComponent<Probe>() : nullptr;
    }

    std::map<std::string, int> builds_;
};

TEST_F(SceneTest, LoadTakesEffectAfterTheFrame) {
    std::string seenInLateUpdate;
    Probe* inA = Find("InA");
    ASSERT_NE(inA, nullptr);
    // The raw pointer is useless once the scene is gone; the handle can still be asked whether its
    // target lives.
    Ref<Object> refA(&inA->object());
    inA->On("update", [] { SceneManager::LoadScene("B"); });
    Probe* watcher = MakeProbe("Watcher");
    // Every hook of the watcher is kept out of the log, so the exact lists below hold only the two
    // scene probes. Its callback still runs.
    watcher->Quiet({"create", "enable", "start", "update", "late", "fixed", "disable", "destroy"});
    // The late hook runs after the update that asked for the load, so seeing "A" here proves the
    // switch waits for the end of the frame.
    watcher->On("late", [&] { seenInLateUpdate = SceneManager::ActiveSceneName(); });
    log_.Clear();

    rt_.Step(kDt);

    EXPECT_EQ(seenInLateUpdate, "A");
    EXPECT_EQ(SceneManager::ActiveSceneName(), "B");
    EXPECT_EQ(SceneManager::ActiveScene()->BuildIndex(), 1);
    EXPECT_FALSE(refA);
    // InA had not run a frame yet, so its start comes first. The old scene is torn down completely
    // before the new one is built, and InB starts only in the next frame.
    EXPECT_THAT(log_.Lines(), ElementsAre("InA.start", "InA.update", "InA.disable", "InA.destroy",
                                          "InB.create", "InB.enable"));
    log_.Clear();
    rt_.Step(kDt);
    EXPECT_THAT(log_.Lines(), ElementsAre("InB.start", "InB.update"));
}

TEST_F(SceneTest, IdenticalRequestsInOneFrameBuildOnce) {
    SceneManager::LoadScene("B");
    SceneManager::LoadScene("B");
    // Index 1 is "B", so a request by index counts as the same request as one by name.
    SceneManager::LoadScene(1);
    rt_.Step(kDt);
    // A second frame would reveal a duplicate request left over from the first.
    rt_.Step(kDt);
    EXPECT_EQ(builds_["B"], 1);
    EXPECT_EQ(log_.Count("InB.create"), 1u);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "B");
}

TEST_F(SceneTest, UnknownSceneIsLoggedAndChangesNothing) {
    struct Case {
        const char* name;
        std::function<void()> request;
        const char* logged;
    };
    for (const Case& c :
         {Case{"unknown name", [] { SceneManager::LoadScene("Nowhere"); }, "Nowhere"},
          Case{"index past the end", [] { SceneManager::LoadScene(7); }, "7"},
          Case{"negative index", [] { SceneManager::LoadScene(-1); }, "-1"},
          Case{"async unknown name", [] { EXPECT_TRUE(SceneManager::LoadSceneAsync("Nowhere")->isDone); },
               "Nowhere"}}) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, since "Nowhere" appears in two of them and an earlier error would
        // satisfy the later check.
        capture_.Clear();
        Ref<Object> inA(FindObject("InA"));
        c.request();
        rt_.Step(kDt);
        EXPECT_TRUE(capture_.Contains(LogLevel::Error, c.logged));
        EXPECT_EQ(SceneManager::ActiveSceneName(), "A");
        EXPECT_TRUE(inA);
        EXPECT_EQ(builds_["A"], 1);
    }
}

TEST_F(SceneTest, UnknownRequestDoesNotCancelAPendingLoad) {
    SceneManager::LoadScene("B");
    // If the bad request overwrote the pending one, scene "A" would still be active after the
    // frame.
    SceneManager::LoadScene("Nowhere");
    rt_.Step(kDt);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "B");
}

TEST_F(SceneTest, DontDestroyOnLoadKeepsTheObjectItsChildrenAndRoutines) {
    Probe* keeper = MakeProbe("Keeper");
    Probe* inner = MakeProbe("Inner", &keeper->object());
    int frames = 0;
    // The routine is started before the object is kept, so it also has to survive the move to the
    // persistent scene.
    inner->StartRoutine(CountFrames(&frames));
    DontDestroyOnLoad(&keeper->object());
    Probe* leaf = MakeProbe("Leaf", FindObject("InA"));
    DontDestroyOnLoad(&leaf->object());  // not a root: refused
    EXPECT_TRUE(capture_.Contains(LogLevel::Warning, "InA/Leaf"));
    Ref<Object> leafRef(&leaf->object());

    SceneManager::LoadScene("B");
    // The first frame still runs in "A" and ends with the load; the second runs in "B". This gives
    // the two updates and two routine counts expected below.
    rt_.Step(kDt);
    rt_.Step(kDt);

    EXPECT_FALSE(leafRef);
    EXPECT_EQ(FindObject("Inner"), &inner->object());
    EXPECT_EQ(FindObject("Keeper/Inner"), &inner->object());
    EXPECT_EQ(inner->object().Path(), "Keeper/Inner");
    EXPECT_EQ(keeper->object().scene(), &rt_.PersistentScene());
    EXPECT_EQ(inner->object().scene(), &rt_.PersistentScene());
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(inner->Calls("update"), 2u);
    // Moving to another scene must not switch the objects off, so neither of them logs a disable.
    EXPECT_EQ(log_.Count("Keeper.disable") + log_.Count("Inner.disable"), 0u);
}

TEST_F(SceneTest, ObjectsCreatedAtRunTimeGoWithTheActiveScene) {
    Ref<Object> spawned;
    Find("InA")->On("update", [&] {
        // InA updates again in the second frame, and the check keeps it from spawning another
        // object.
        if (!spawned) spawned = Object::Create("Spawned");
    });
    rt_.Step(kDt);
    ASSERT_TRUE(spawned);
    EXPECT_EQ(spawned->scene(), SceneManager::ActiveScene());
    Ref<Object> child(Object::Create("Child", spawned.get()));
    SceneManager::LoadScene("B");
    rt_.Step(kDt);
    EXPECT_FALSE(spawned);
    EXPECT_FALSE(child);
}

TEST_F(SceneTest, LoadedListenerRunsAfterCreateAndEnableAndBeforeStart) {
    Object* owner = Object::Create("Listener");
    DontDestroyOnLoad(owner);
    // The owner decides how long the listener lasts, and the token allows it to be removed
    // earlier.
    int token = SceneManager::AddLoadedListener(*owner, [&](Scene& s, LoadMode mode) {
        log_.Add("loaded " + s.Name() + (mode == LoadMode::Single ? " single" : ""));
    });
    SceneManager::LoadScene("B");
    rt_.Step(kDt);
    rt_.Step(kDt);
    // The load at the end of the first frame runs create, enable and then the listener; start and
    // update belong to the second frame.
    EXPECT_THAT(log_.Matching("B"),
                ElementsAre("InB.create", "InB.enable", "loaded B single", "InB.start", "InB.update"));

    SceneManager::RemoveLoadedListener(token);
    log_.Clear();
    SceneManager::LoadScene("A");
    rt_.Step(kDt);
    EXPECT_THAT(log_.Matching("loaded"), IsEmpty());
}

TEST_F(SceneTest, ALoadedListenerIsDroppedWhenItsOwnerIsDestroyed) {
    // Owners: a surviving singleton destroyed without unsubscribing, a component removed from a
    // surviving object, a component of the scene being unloaded, and one that lives on.
    Object* singleton = Object::Create("Singleton");
    DontDestroyOnLoad(singleton);
    Object* holder = Object::Create("Holder");
    DontDestroyOnLoad(holder);
    // The component is the owner here, not its object, which lives on after the component is
    // removed.
    Probe* removed = holder->AddComponent<Probe>(log_, "Removed");
    Object* keeper = Object::Create("Keeper");
    DontDestroyOnLoad(keeper);
    std::map<std::string, int> calls;
    auto listen = [&](const Trackable& owner, const std::string& name) {
        // The name is copied because the lambda outlives this call, while calls is shared so that
        // all listeners count into one map.
        SceneManager::AddLoadedListener(owner, [&calls, name](Scene&, LoadMode) { ++calls[name]; });
    };
    listen(*singleton, "singleton");
    listen(*removed, "removed component");
    // This owner dies in the very load the listener would report, so listeners are called only
    // after the old scene is gone.
    listen(*Find("InA"), "unloaded scene");
    listen(*keeper, "keeper");

    Destroy(singleton);
    Destroy(removed);
    // Lets the two deferred destructions happen before the load is requested.
    rt_.Step(kDt);
    SceneManager::LoadScene("B");
    rt_.Step(kDt);
    // Comparing the whole map catches a stray call from any dropped listener, since it would add a
    // key.
    EXPECT_EQ(calls, (std::map<std::string, int>{{"keeper", 1}}));
}

TEST_F(SceneTest, AsyncLoadWithHeldActivationWaitsAtNinetyPercent) {
    std::shared_ptr<AsyncLoad> op = SceneManager::LoadSceneAsync("B");
    ASSERT_NE(op, nullptr);
    // Must be set before the next frame, because a load that is allowed to activate completes at
    // the end of it.
    op->allowActivation = false;
    EXPECT_EQ(op->buildIndex, 1);
    EXPECT_FALSE(op->isDone);

    rt_.RunFrames(3, kDt);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "A");
    // The builder does not run while activation is held, so the old scene stays intact and nothing
    // of "B" exists yet.
    EXPECT_EQ(builds_["B"], 0);
    EXPECT_NE(FindObject("InA"), nullptr);

    op->allowActivation = true;
    rt_.Step(kDt);
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "B");
    EXPECT_EQ(builds_["B"], 1);
}

TEST_F(SceneTest, AsyncLoadAllowedFromTheStartCompletesAfterTheFrame) {
    std::shared_ptr<AsyncLoad> op = SceneManager::LoadSceneAsync("B");
    // The request alone changes nothing; the switch happens within the following Step.
    EXPECT_EQ(SceneManager::ActiveSceneName(), "A");
    rt_.Step(kDt);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "B");
}

TEST_F(SceneTest, RepeatedAsyncRequestsAllComplete) {
    std::shared_ptr<AsyncLoad> first = SceneManager::LoadSceneAsync("B");
    std::shared_ptr<AsyncLoad> second = SceneManager::LoadSceneAsync("B");
    rt_.Step(kDt);
    EXPECT_TRUE(first->isDone);
    EXPECT_TRUE(second->isDone);
    // Both requests share one build, and each returned object is marked done.
    EXPECT_EQ(builds_["B"], 1);

    std::shared_ptr<AsyncLoad> async = SceneManager::LoadSceneAsync("A");
    SceneManager::LoadScene("A");
    rt_.Step(kDt);
    EXPECT_TRUE(async->isDone) << "a plain request for the same scene must not orphan the async one";
    // One build comes from SetUp and one from the two merged requests here.
    EXPECT_EQ(builds_["A"], 2);
}

// An effect spawned while the old scene is torn down (a common OnDestroy pattern) must not outlive
// its memory: it goes with the old scene, or lives on, but never dangles.
TEST_F(SceneTest, ObjectsSpawnedWhileASceneUnloadsAreSafe) {
    Ref<Object> spawned;
    Ref<Probe> spawnedProbe;
    // Runs in the middle of the teardown, so the new object appears while the scene's objects are
    // being destroyed.
    Find("InA")->On("destroy", [&] {
        Object* effect = Object::Create("Effect");
        spawned = effect;
        spawnedProbe = effect->AddComponent<Probe>(log_, "Effect");
    });
    SceneManager::LoadScene("B");
    rt_.Step(kDt);
    rt_.RunFrames(2, kDt);
    // Either outcome is accepted. A survivor was created after the updates of the load frame, so
    // it has exactly the two updates of the later frames.
    if (spawnedProbe) {
        EXPECT_EQ(spawnedProbe->Calls("update"), 2u) << "if it survives, it keeps running";
    } else {
        EXPECT_FALSE(spawned);
        EXPECT_EQ(log_.Count("Effect.create"), log_.Count("Effect.destroy"))
            << "if it goes, its hooks pair up";
    }
}

TEST_F(SceneTest, ReloadBuildsTheActiveSceneAfresh) {
    // A handle is needed to tell old from new, since the rebuilt object has the same name.
    Ref<Object> before(FindObject("InA"));
    SceneManager::ReloadActiveScene();
    rt_.Step(kDt);
    EXPECT_FALSE(before);
    EXPECT_NE(FindObject("InA"), nullptr);
    EXPECT_EQ(builds_["A"], 2);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "A");
}

TEST_F(SceneTest, TimeSinceLevelLoadRestartsAtALoad) {
    rt_.RunFrames(4, kDt);
    EXPECT_FLOAT_EQ(Time::TimeSinceLevelLoad(), 1.0f);
    SceneManager::LoadScene("B");
    // The load comes at the end of this frame, so the level time reads 0 and not 0.25.
    rt_.Step(kDt);
    EXPECT_FLOAT_EQ(Time::TimeSinceLevelLoad(), 0.0f);
    rt_.Step(kDt);
    EXPECT_FLOAT_EQ(Time::TimeSinceLevelLoad(), 0.25f);
    // Total time ignores the load: 4 + 1 + 1 = 6 frames of 0.25 make 1.5.
    EXPECT_FLOAT_EQ(Time::TimeSinceStartup(), 1.5f);
}

TEST_F(SceneTest, BuildListMapsNamesToIndices) {
    EXPECT_EQ(SceneList::Count(), 2);
    EXPECT_EQ(SceneList::IndexOf("B"), 1);
    EXPECT_EQ(SceneList::IndexOf("Nowhere"), -1);
    EXPECT_EQ(SceneList::At(0)->name, "A");
    // With two scenes the valid indices are 0 and 1, so 2 is the first one past the end and gives
    // null.
    EXPECT_EQ(SceneList::At(2), nullptr);
    // The known name keeps its index 0 and no third entry is made.
    EXPECT_EQ(SceneList::Add("A", [] {}), 0) << "adding a known name replaces its builder";
    EXPECT_FALSE(rt_.Start("Nowhere"));
    EXPECT_TRUE(capture_.Contains(LogLevel::Error, "Nowhere"));
}

}  // namespace
}  // namespace engine
