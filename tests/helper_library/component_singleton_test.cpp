// The singleton bases: registration at creation, what a copy does, get-or-create and its name,
// the search when nothing is registered, persistence across scene loads, and the change-raising value.

#include "helper_library/singletons/component_singleton.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "helper_library/singletons/hashed_value.h"
#include "helper_library/singletons/placed_singleton.h"
#include "support/core_fixture.h"

namespace helper {
namespace {

using engine::LogLevel;
using engine::Object;
using engine::Ref;

// The tests here turn on the order of hooks and frame ends, not on durations, so the frame length
// hardly matters.
constexpr float kDt = 1.0f / 60;

// Counting the calls of OnSetUp lets the tests tell the registered instance, which sets up once,
// from a copy, which does not.
class Manager : public ComponentSingleton<Manager> {
public:
    int setUps = 0;

protected:
    void OnSetUp() override { ++setUps; }
};

class Keeper : public ComponentSingleton<Keeper> {
public:
    bool PersistsAcrossScenes() const override { return true; }
    int setUps = 0;
    // Written by a test and read after a load, to show that the same object survived and was not
    // replaced by a fresh one.
    int state = 0;
    std::string loaded;

protected:
    void OnSetUp() override { ++setUps; }
    // Appends each scene's name, so that the string shows both the order of the loads and whether
    // one was reported twice.
    void OnSceneLoaded(engine::Scene& scene, engine::LoadMode) override { loaded += scene.Name() + ";"; }
};

// Asks for the manager from its own creation hook, as a collaborator built before it would.
class EarlyAsker : public engine::Component {
public:
    void OnCreate() override { found = Manager::GetInstance(); }
    Manager* found = nullptr;
};

class ComponentSingletonTest : public engine::test::CoreTest {};

TEST_F(ComponentSingletonTest, TheFirstOfTwoInASceneStaysAndTheOthersObjectIsGoneByTheFrameEnd) {
    Ref<Manager> first, second;
    engine::SceneList::Add("Two", [&] {
        first = Object::Create("First")->AddComponent<Manager>();
        Object* holder = Object::Create("Second");
        second = holder->AddComponent<Manager>();
        Object::Create("Child", holder);
    });
    ASSERT_TRUE(rt_.Start("Two"));
    // Taken before the frame, while the copy's object still exists: the copy is destroyed at the
    // frame end, not within Start, and `second` could not be followed afterwards.
    Ref<Object> secondObject(&second->object());
    EXPECT_EQ(Manager::GetInstance(), first.get());
    EXPECT_EQ(first->setUps, 1);
    EXPECT_EQ(second->setUps, 0) << "a copy never sets up";
    rt_.Step(kDt);
    EXPECT_FALSE(secondObject);
    EXPECT_TRUE(first);
    EXPECT_TRUE(capture_.Entries().empty()) << "a copy goes silently";
}

TEST_F(ComponentSingletonTest, GetOrCreateMakesOneNamedObjectWhoseSetUpHasRun) {
    EXPECT_FALSE(Manager::HasInstance());
    Manager* made = Manager::GetOrCreateInstance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->setUps, 1);
    const std::string name = made->object().Name();
    // rfind from position 0 is a test for a prefix. The name is checked in two parts because what
    // stands between them, the unnamed namespace, is spelled differently by different compilers.
    EXPECT_EQ(name.rfind("(singleton) helper::", 0), 0u) << name;
    EXPECT_TRUE(name.ends_with("Manager")) << name;
    EXPECT_EQ(made->object().Parent(), nullptr);
    EXPECT_EQ(Manager::GetOrCreateInstance(), made);
    EXPECT_EQ(engine::FindObjectsOfType<Manager>().size(), 1u);
    // Get-or-create goes straight to making the object, so the warning that GetInstance logs
    // before a search does not appear.
    EXPECT_TRUE(capture_.Entries().empty()) << "it neither searches nor warns";
}

// During a scene build the set-up waits until the scene is created, but registration cannot: the
// second call must return the first one's object, and the copy added after it must lose.
TEST_F(ComponentSingletonTest, GetOrCreateInsideASceneBuildRegistersAtOnceAndSetsUpWithTheScene) {
    Manager* made = nullptr;
    engine::SceneList::Add("Built", [&] {
        made = Manager::GetOrCreateInstance();
        EXPECT_EQ(Manager::GetOrCreateInstance(), made);
        Object::Create("Copy")->AddComponent<Manager>();
    });
    ASSERT_TRUE(rt_.Start("Built"));
    EXPECT_EQ(Manager::GetInstance(), made);
    EXPECT_EQ(made->setUps, 1);
    rt_.Step(kDt);
    EXPECT_EQ(engine::FindObjectsOfType<Manager>().size(), 1u);
}

// The asker is built first, so its creation hook runs while the manager exists but has not
// registered. GetInstance then has to search the scene, and the manager's own creation later must
// not set it up a second time.
TEST_F(ComponentSingletonTest, AskedBeforeItsOwnCreationItIsFoundWithAWarningAndSetsUpOnce) {
    EarlyAsker* asker = nullptr;
    Manager* manager = nullptr;
    engine::SceneList::Add("Start", [&] {
        asker = Object::Create("Asker")->AddComponent<EarlyAsker>();
        manager = Object::Create("Manager")->AddComponent<Manager>();
    });
    ASSERT_TRUE(rt_.Start("Start"));
    EXPECT_EQ(asker->found, manager);
    EXPECT_EQ(manager->setUps, 1);
    EXPECT_TRUE(capture_.Contains(LogLevel::Warning,
                                  "Instance not initialized! Have to seek it! WARNING! Bad architecture!"));
    // The search succeeded, so there is a warning about the order but no error.
    EXPECT_EQ(capture_.Count(LogLevel::Error), 0u);
}

TEST_F(ComponentSingletonTest, AfterItsObjectIsDestroyedItIsSoughtAgainAndNoneIsAnError) {
    Manager* manager = Object::Create("Manager")->AddComponent<Manager>();
    engine::Destroy(&manager->object());
    rt_.Step(kDt);
    EXPECT_FALSE(Manager::HasInstance());
    // Nothing is registered, so this call searches, with the warning, and logs the error only once
    // the search has found nothing.
    EXPECT_EQ(Manager::GetInstance(), nullptr);
    EXPECT_TRUE(capture_.Contains(LogLevel::Warning, "Have to seek it!"));
    EXPECT_TRUE(capture_.Contains(LogLevel::Error, "Not found instance of SINGLETON object!!!"));
}

TEST_F(ComponentSingletonTest, DestroySingletonMakesRoomForASuccessorInTheSameFrame) {
    Manager* old = Object::Create("Old")->AddComponent<Manager>();
    // Unregisters at once, although the object itself goes later. If the registration lasted until
    // the frame end, the successor would be taken for a copy and destroyed with its object.
    old->DestroySingleton();
    EXPECT_FALSE(Manager::HasInstance());
    Manager* next = Object::Create("Next")->AddComponent<Manager>();
    EXPECT_TRUE(Manager::HasInstance());
    Ref<Object> nextObject(&next->object());
    rt_.Step(kDt);
    EXPECT_TRUE(nextObject);
    EXPECT_EQ(Manager::GetInstance(), next);
    EXPECT_EQ(next->setUps, 1);
}

// Only the registered instance may be ended this way. The refused call must leave both sides
// alone: the registration stays with the first, and the caller's object is not marked for
// destruction.
TEST_F(ComponentSingletonTest, DestroySingletonOfAnUnregisteredOneIsRefused) {
    Manager* registered = Object::Create("Registered")->AddComponent<Manager>();
    Object* holder = Object::Create("Copy");
    holder->SetActive(false);  // not yet created, so not yet settled as a copy
    Manager* copy = holder->AddComponent<Manager>();
    copy->DestroySingleton();
    EXPECT_TRUE(capture_.Contains(LogLevel::Error, "Should not be called!"));
    rt_.Step(kDt);
    EXPECT_EQ(Manager::GetInstance(), registered);
    EXPECT_FALSE(holder->IsDestroyRequested());
}

TEST_F(ComponentSingletonTest, APersistentOneMovesToTheRootSurvivesLoadsHearsThemAndKeepsItsState) {
    Ref<Keeper> kept, copy;
    engine::SceneList::Add("A", [&] {
        Object* parent = Object::Create("Parent");
        Keeper* built = Object::Create("Keeper", parent)->AddComponent<Keeper>();
        // Scene A is built twice in this test. The second build makes another Keeper, a copy,
        // which must not replace the Ref to the one that survived.
        if (!kept) kept = built;
    });
    engine::SceneList::Add("B", [&] { copy = Object::Create("Keeper")->AddComponent<Keeper>(); });
    ASSERT_TRUE(rt_.Start("A"));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->object().Parent(), nullptr) << "moved to the root";
    kept->state = 7;

    engine::SceneManager::LoadScene("B");
    rt_.Step(kDt);
    // The first step carries out the load; the second gives the new scene's copy a full frame in
    // which to go.
    rt_.Step(kDt);
    ASSERT_TRUE(kept);
    EXPECT_FALSE(copy) << "the next scene's copy is gone";
    EXPECT_EQ(Keeper::GetInstance(), kept.get());
    // The 7 written before the load is still there and set-up has not run again, so this is the
    // original object and not a new one under the same name.
    EXPECT_EQ(kept->state, 7);
    EXPECT_EQ(kept->setUps, 1);
    EXPECT_EQ(kept->loaded, "A;B;") << "its own scene's load counts too";

    engine::SceneManager::LoadScene("A");
    rt_.Step(kDt);
    EXPECT_EQ(kept->loaded, "A;B;A;") << "one subscription, told after every load";
    rt_.Step(kDt);
    EXPECT_EQ(engine::FindObjectsOfType<Keeper>().size(), 1u);
}

// The old scene's manager has to give up its registration before the new one is created. Otherwise
// inB would count as a copy, and would neither set up nor stay.
TEST_F(ComponentSingletonTest, ANonPersistentOneDiesWithItsSceneAndTheNextScenesRegisters) {
    Ref<Manager> inA, inB;
    engine::SceneList::Add("A", [&] { inA = Object::Create("Manager")->AddComponent<Manager>(); });
    engine::SceneList::Add("B", [&] { inB = Object::Create("Manager")->AddComponent<Manager>(); });
    ASSERT_TRUE(rt_.Start("A"));
    engine::SceneManager::LoadScene("B");
    rt_.Step(kDt);
    EXPECT_FALSE(inA);
    ASSERT_TRUE(inB);
    EXPECT_EQ(Manager::GetInstance(), inB.get());
    EXPECT_EQ(inB->setUps, 1);
}

class Placed : public PlacedSingleton<Placed> {
public:
    int setUps = 0;

protected:
    void OnSetUp() override { ++setUps; }
};

// Here the two bases differ: a ComponentSingleton copy goes silently together with its object,
// while a placed copy is reported, stays active and is just not registered or set up.
TEST_F(ComponentSingletonTest, APlacedCopyIsWarnedAboutAndLivesOnUnregistered) {
    Placed* first = Object::Create("First")->AddComponent<Placed>();
    Placed* second = Object::Create("Second")->AddComponent<Placed>();
    Ref<Object> secondObject(&second->object());
    rt_.Step(kDt);
    EXPECT_EQ(Placed::GetInstance(), first);
    EXPECT_TRUE(secondObject);
    EXPECT_TRUE(second->object().ActiveSelf());
    EXPECT_EQ(second->setUps, 0);
    EXPECT_EQ(first->setUps, 1);
    EXPECT_TRUE(capture_.Contains(LogLevel::Warning, "Duplicate singleton!!!"));
}

// The placed form logs the error alone, where ComponentSingleton first warns that it has to
// search.
TEST_F(ComponentSingletonTest, APlacedOneNotFoundIsAnErrorWithoutAWarning) {
    EXPECT_EQ(Placed::GetInstance(), nullptr);
    EXPECT_TRUE(capture_.Contains(LogLevel::Error, "Not found instance of object!!!"));
    EXPECT_EQ(capture_.Count(LogLevel::Warning), 0u);
}

TEST(HashedValueTest, RaisesOnceForANewValueAndNeverForTheSameOne) {
    // The value given at construction counts as the current one, so setting "a" again raises
    // nothing.
    HashedValue<std::string> value("a");
    std::string seen;
    int raised = 0;
    // The event carries no argument, so a listener reads the value back from the object. The new
    // value must therefore be stored before the event is raised.
    value.OnValueChangedEvent.AddListener([&] {
        ++raised;
        seen = value.Value();
    });
    value.SetValue("a");
    EXPECT_EQ(raised, 0);
    value.SetValue("b");
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(seen, "b") << "listeners read the stored new value";
    value.SetValue("b");
    EXPECT_EQ(raised, 1);
}

}  // namespace
}  // namespace helper
