// The single-instance base: which claim wins, what becomes of a copy, and how the slot reads once
// its instance is destroyed, released or left behind by a scene load.

#include <string>

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/single_instance.h"
#include "support/core_fixture.h"

namespace engine {
namespace {

using test::CoreTest;

// One frame at 60 frames per second.
constexpr float kDt = 1.0f / 60;

// Claims with the rule it is given when created; setUp tells whether the rest of its creation ran.
template <class Self>
class ClaimingManager : public SingleInstance<Self> {
public:
    explicit ClaimingManager(InstanceRule rule = kFirstWinsWarned) : rule_(rule) {}
    void OnCreate() override {
        // A copy that loses its claim returns here and leaves setUp false, which is how the tests
        // see that the rest of the creation was skipped.
        if (!this->ClaimInstance(rule_)) return;
        setUp = true;
    }
    void Retire() {
        // Destroy takes effect only at the end of the frame, so the slot has to be emptied first;
        // otherwise an instance created in the same frame would meet a live rival and be treated
        // as a copy.
        this->ReleaseInstance();
        Destroy(&this->object());
    }
    bool setUp = false;

private:
    InstanceRule rule_;
};

// Passing the class itself as the template argument gives each manager its own SingleInstance base
// and therefore its own slot.
class Manager : public ClaimingManager<Manager> {
    using ClaimingManager::ClaimingManager;
};
class OtherManager : public ClaimingManager<OtherManager> {
    using ClaimingManager::ClaimingManager;
};

// The new object is active, so the creation hook and its claim have already run when this returns.
template <class T>
T* Spawn(const std::string& name, InstanceRule rule = kFirstWinsWarned) {
    return Object::Create(name)->AddComponent<T>(rule);
}

// One row of the rule table: who holds the slot after two claims, whether the second object
// survives the frame, and what is logged.
struct DuplicateCase {
    const char* name;
    InstanceRule rule;
    bool newestRegistered;
    bool copyDestroyed;
    // Read only when logged is set; in silent rows it has no effect.
    LogLevel level;
    const char* logged;  // nullptr: nothing is logged
};

class DuplicateTest : public CoreTest, public ::testing::WithParamInterface<DuplicateCase> {};

TEST_P(DuplicateTest, ASecondLiveInstanceIsSettledByTheRule) {
    const DuplicateCase& c = GetParam();
    Manager* first = Spawn<Manager>("First", c.rule);
    Manager* second = Spawn<Manager>("Second", c.rule);
    // A Ref reads as empty once its object is gone, so it can still be tested after the step, when
    // a raw pointer might dangle.
    Ref<Object> firstObject(&first->object());
    Ref<Object> secondObject(&second->object());

    EXPECT_EQ(Manager::Instance(), c.newestRegistered ? second : first);
    EXPECT_TRUE(first->setUp);
    EXPECT_EQ(second->setUp, c.newestRegistered) << "a copy left out stops at its claim";
    EXPECT_TRUE(secondObject) << "a destroyed copy lives until the end of the frame";
    // Ends the frame, which is when a deferred destruction takes effect.
    rt_.Step(kDt);
    EXPECT_TRUE(firstObject);
    EXPECT_EQ(static_cast<bool>(secondObject), !c.copyDestroyed);
    EXPECT_EQ(Manager::Instance(), c.newestRegistered ? second : first);

    if (c.logged) {
        // Both instances carry the same rule, but one message is expected: the first claim finds
        // an empty slot and says nothing.
        EXPECT_EQ(capture_.Count(c.level), 1u);
        EXPECT_TRUE(capture_.Contains(c.level, c.logged));
    } else {
        EXPECT_TRUE(capture_.Entries().empty());
    }
}

// The rules of the games: silent or logged, newest or first, the copy destroyed or kept.
constexpr InstanceRule kTakeOverLogged{OnDuplicate::kTakeOver, "not unique", LogLevel::Error};
// The level is left to its default, which the table below expects to be Warning.
constexpr InstanceRule kKeepCopyLogged{OnDuplicate::kKeepCopy, "duplicate"};

// The lambda uses each row's name as the suffix of its test, so names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Rules, DuplicateTest,
    ::testing::Values(DuplicateCase{"NewestWins", kNewestWins, true, false, LogLevel::Warning, nullptr},
                      DuplicateCase{"NewestWinsLogged", kTakeOverLogged, true, false, LogLevel::Error,
                                    "not unique"},
                      DuplicateCase{"FirstWins", kFirstWins, false, true, LogLevel::Warning, nullptr},
                      DuplicateCase{"FirstWinsWarned", kFirstWinsWarned, false, true, LogLevel::Warning,
                                    "A singleton can only be instantiated once!"},
                      DuplicateCase{"FirstWinsKeepingTheCopy", kKeepCopyLogged, false, false,
                                    LogLevel::Warning, "duplicate"}),
    [](const auto& info) { return std::string(info.param.name); });

class SingleInstanceTest : public CoreTest {};

TEST_F(SingleInstanceTest, TheSlotReadsNoneOnceItsInstanceIsDestroyedAndASuccessorIsNoCopy) {
    EXPECT_FALSE(Manager::HasInstance());
    // The count taken before any claim is the baseline; it must be reached again once the instance
    // is gone.
    const long handles = Lifeline::Count();
    Manager* old = Spawn<Manager>("Old");
    Destroy(&old->object());
    EXPECT_EQ(Manager::Instance(), old) << "registered until its destruction takes effect";
    rt_.Step(kDt);
    EXPECT_FALSE(Manager::HasInstance());
    EXPECT_EQ(Manager::Instance(), nullptr);
    EXPECT_EQ(Lifeline::Count(), handles) << "the slot holds no handle to what is gone";

    // The default rule would warn about a copy and destroy it, so setUp and the empty log show
    // that the slot counted as free.
    Manager* next = Spawn<Manager>("Next");
    EXPECT_EQ(Manager::Instance(), next);
    EXPECT_TRUE(next->setUp);
    EXPECT_TRUE(capture_.Entries().empty());
}

TEST_F(SingleInstanceTest, AReleasedInstanceMakesRoomForOneCreatedInTheSameFrame) {
    Manager* old = Spawn<Manager>("Old");
    old->Retire();
    EXPECT_FALSE(Manager::HasInstance());
    Manager* next = Spawn<Manager>("Next");
    EXPECT_EQ(Manager::Instance(), next);
    Ref<Object> nextObject(&next->object());
    // The old object is destroyed here, after its successor has claimed the slot. Its going must
    // not clear a slot it no longer holds.
    rt_.Step(kDt);
    EXPECT_TRUE(nextObject);
    EXPECT_EQ(Manager::Instance(), next);
    EXPECT_TRUE(capture_.Entries().empty());
}

TEST_F(SingleInstanceTest, EachClassHasASlotOfItsOwn) {
    Manager* manager = Spawn<Manager>("Manager");
    OtherManager* other = Spawn<OtherManager>("Other");
    EXPECT_EQ(Manager::Instance(), manager);
    EXPECT_EQ(OtherManager::Instance(), other);
    EXPECT_TRUE(other->setUp);
}

TEST_F(SingleInstanceTest, AnInstanceKeptAcrossALoadStaysAndTheNextScenesCopyGoes) {
    Ref<Manager> kept;
    Ref<OtherManager> perScene;
    // The scene builders run when their scene is loaded, so these references stay empty until
    // then.
    SceneList::Add("A", [&] {
        kept = Spawn<Manager>("Kept");
        perScene = Spawn<OtherManager>("PerScene");
    });
    Ref<Manager> copy;
    Ref<OtherManager> successor;
    SceneList::Add("B", [&] {
        copy = Spawn<Manager>("Kept");
        successor = Spawn<OtherManager>("PerScene");
    });
    ASSERT_TRUE(rt_.Start("A"));
    // Only the Manager's object is kept; the OtherManager stays behind and is destroyed with scene
    // A.
    DontDestroyOnLoad(&kept->object());
    EXPECT_EQ(Manager::Instance(), kept.get());
    EXPECT_EQ(OtherManager::Instance(), perScene.get());

    SceneManager::LoadScene("B");
    // After two frames both the scene switch and the deferred destruction of the copy are done.
    rt_.Step(kDt);
    rt_.Step(kDt);
    EXPECT_EQ(Manager::Instance(), kept.get());
    EXPECT_FALSE(copy) << "the copy built by the new scene is gone";
    EXPECT_FALSE(perScene);
    ASSERT_TRUE(successor);
    EXPECT_EQ(OtherManager::Instance(), successor.get()) << "the unloaded instance is no rival";
    EXPECT_TRUE(successor->setUp);
    // The single warning comes from the Manager copy; the OtherManager in scene B found its slot
    // free.
    EXPECT_EQ(capture_.Count(LogLevel::Warning), 1u);
}

TEST_F(SingleInstanceTest, AnUnclaimedInstanceIsFoundAndRegisteredAndItsOwnClaimFindsItself) {
    Object* holder = Object::Create("Holder");
    holder->SetActive(false);  // its creation hook waits for the first activation
    Manager* waiting = holder->AddComponent<Manager>();
    EXPECT_FALSE(Manager::HasInstance());
    EXPECT_EQ(Manager::InstanceOrFound(false), nullptr) << "inactive ones are skipped when asked";
    // By default the search includes inactive objects, and what it finds is registered without
    // having claimed.
    EXPECT_EQ(Manager::InstanceOrFound(), waiting);
    EXPECT_TRUE(waiting->IsInstance());

    // The first activation runs OnCreate, whose claim meets the instance itself in the slot. That
    // must count as a success, with setUp true and no warning.
    holder->SetActive(true);
    EXPECT_TRUE(waiting->setUp);
    EXPECT_EQ(Manager::Instance(), waiting);
    EXPECT_TRUE(capture_.Entries().empty());
}

// A base other than Component, claimed from the constructor as a newest-wins rule allows.
class Counted : public Component {
public:
    explicit Counted(int id) : id(id) {}
    int id;
};
// The second template argument replaces the default component base, and the constructor argument
// is passed through to it.
class Newest : public SingleInstance<Newest, Counted> {
public:
    // A newest-wins claim succeeds even when the slot is taken, so its result can be ignored.
    explicit Newest(int id) : SingleInstance(id) { ClaimInstance(kNewestWins); }
};

TEST_F(SingleInstanceTest, ASubclassOfAnotherComponentBaseCanClaimWhenConstructed) {
    Object* o = Object::Create("Newest");
    o->AddComponent<Newest>(1);
    o->AddComponent<Newest>(2);
    ASSERT_TRUE(Newest::HasInstance());
    EXPECT_EQ(Newest::Instance()->id, 2);
    // The component that lost the slot stays on the object; the rule moves the registration and
    // destroys nothing.
    EXPECT_EQ(o->GetComponents<Counted>().size(), 2u);
}

}  // namespace
}  // namespace engine
