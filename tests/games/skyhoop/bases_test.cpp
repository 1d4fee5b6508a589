// The generic bases: one instance per class, instances by name, pools, and one-shot effects.

#include "engine/render/particles/particle_system.h"
#include "engine/resources/templates.h"
#include "games/skyhoop/bases/multiton.h"
#include "games/skyhoop/bases/recyclable.h"
#include "games/skyhoop/bases/singleton.h"
#include "games/skyhoop/effects/effects.h"
#include "skyhoop_world.h"

namespace skyhoop::test {
namespace {

// Passing the class itself to the base gives it an instance slot of its own.
class Only : public Singleton<Only> {};

// The key is the object's name, so two objects made with the same name compete for one entry.
class Named : public Multiton<Named> {
public:
    std::string Name() const override { return object().Name(); }
};

// Logs each callback so the tests can compare whole sequences. The journal is static because the
// template builder creates instances with no arguments, and it must be set before the first
// callback, which writes through it unchecked.
class Pooled : public Recyclable<Pooled> {
public:
    static constexpr const char* kTemplate = "PooledThing";
    static inline Journal* journal = nullptr;
    void OnEnabled() override { journal->push_back("enabled"); }
    void OnDisabled() override { journal->push_back("disabled"); }
};

class Unbuilt : public Recyclable<Unbuilt> {
public:
    static constexpr const char* kTemplate = "NoSuchTemplate";
};

class BasesTest : public SkyhoopWorld {
protected:
    // Points the shared journal at this test's own one. GoogleTest builds a new fixture for each
    // test, so the pointer is renewed each time.
    BasesTest() {
        Pooled::journal = &journal_;
        engine::Templates::Register(Pooled::kTemplate, [] {
            engine::Object* o = engine::Object::Create("Pooled");
            o->AddComponent<Pooled>();
            return o;
        });
    }
    Journal journal_;
};

// Creating the second instance while the first is alive moves i() to the newcomer and logs one
// error. The first is not brought back or kept as the answer.
TEST_F(BasesTest, TheNewestSingletonWinsAndASecondLiveOneIsLoggedOnce) {
    Only* first = Make("First")->AddComponent<Only>();
    EXPECT_EQ(Only::i(), first);
    Only* second = Make("Second")->AddComponent<Only>();
    EXPECT_EQ(Only::i(), second);
    EXPECT_EQ(capture_.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(capture_.Contains("Singleton has to be unique !"));
}

TEST_F(BasesTest, ADestroyedSingletonIsNotReachableAndItsSuccessorIsNotAnError) {
    engine::Object* o = Make("Old");
    o->AddComponent<Only>();
    engine::DestroyImmediate(o);
    EXPECT_EQ(Only::i(), nullptr);
    Make("New")->AddComponent<Only>();
    EXPECT_EQ(capture_.Count(engine::LogLevel::Error), 0u);
}

// The opposite of the singleton's rule: a later instance with a taken name neither replaces the
// first nor adds to the count. Asking for an unknown name throws instead of returning null.
TEST_F(BasesTest, TheFirstInstanceOfANameKeepsIt) {
    Named* first = Make("x")->AddComponent<Named>();
    Make("x")->AddComponent<Named>();
    EXPECT_EQ(Named::Get("x"), first);
    EXPECT_EQ(Named::GetCount(), 1);
    EXPECT_THROW(Named::Get("y"), std::out_of_range);
}

TEST_F(BasesTest, InstancesEnumerateInCharacterOrderAndLeaveWhenDestroyed) {
    for (const char* name : {"Challenge 2", "Challenge 10", "Challenge 1"}) Make(name)->AddComponent<Named>();
    std::vector<std::string> names;
    for (Named* n : Named::Enumerate()) names.push_back(n->Name());
    // Names compare character by character, not as numbers: "Challenge 10" comes before "Challenge
    // 2" because '1' sorts before '2'.
    EXPECT_EQ(names, (std::vector<std::string>{"Challenge 1", "Challenge 10", "Challenge 2"}));
    engine::DestroyImmediate(&Named::Get("Challenge 10")->object());
    EXPECT_EQ(Named::GetCount(), 2);
    EXPECT_THROW(Named::Get("Challenge 10"), std::out_of_range);
}

TEST_F(BasesTest, AnEmptyPoolBuildsOneAndAReturnedOneIsHandedOutAgain) {
    Pooled* a = Pooled::Get();
    // Even a newly built instance hears a disable before its enable, so OnDisabled must cope with
    // running first.
    EXPECT_EQ(journal_, (Journal{"disabled", "enabled"}));
    EXPECT_TRUE(a->Enabled());
    EXPECT_FALSE(Pooled::InPool(a));
    a->Disable();
    EXPECT_TRUE(Pooled::InPool(a));
    EXPECT_FALSE(a->Enabled());
    journal_.clear();
    EXPECT_EQ(Pooled::Get(), a);
    // A reused instance hears three calls before Get returns, so handlers can't count one
    // OnEnabled per handout.
    EXPECT_EQ(journal_, (Journal{"enabled", "disabled", "enabled"}));
    // Still one object in the scene: the second Get reused the pooled instance and built nothing.
    EXPECT_EQ(engine::FindObjectsOfType<Pooled>(true).size(), 1u);
}

// Asking for the state an instance is already in is not skipped. It passes through the opposite
// state first, so both handlers run again, and a second Disable still leaves it in the pool.
TEST_F(BasesTest, EnableAndDisableAlwaysRunAFullCycle) {
    Pooled* a = Pooled::Get();
    journal_.clear();
    a->Enable();
    EXPECT_EQ(journal_, (Journal{"disabled", "enabled"}));
    EXPECT_TRUE(a->Enabled());
    a->Disable();
    journal_.clear();
    a->Disable();
    EXPECT_EQ(journal_, (Journal{"enabled", "disabled"}));
    EXPECT_TRUE(Pooled::InPool(a));
}

TEST_F(BasesTest, ADestroyedInstanceLeavesItsPool) {
    Pooled* a = Pooled::Get();
    a->Disable();
    engine::DestroyImmediate(&a->object());
    EXPECT_EQ(Pooled::PoolCount(), 0);
    // With the pool empty again, Get builds a fresh instance rather than handing out the destroyed
    // one.
    EXPECT_NE(Pooled::Get(), nullptr);
}

TEST_F(BasesTest, AMissingTemplateIsAnErrorOfGet) {
    EXPECT_THROW(Unbuilt::Get(), std::runtime_error);
}

// Builds a short effect with a main system and a Smoke child. Neither loops, and 0.1 of duration
// plus 0.2 of lifetime means the particles are gone after about 0.3 seconds, well within the one
// second a test waits. With a zero rate, the burst is the main system's sole source of particles.
engine::Object* BuildShot(const std::string& name, engine::Color main, engine::Color smoke) {
    engine::Object* o = engine::Object::Create(name);
    auto* system = o->AddComponent<engine::ParticleSystem>();
    system->Main().looping = false;
    system->Main().duration = 0.1f;
    system->Main().startLifetime = 0.2f;
    system->Main().startColor = main;
    system->Emission().rateOverTime = 0;
    system->Emission().bursts = {{0, 5}};
    engine::Object* child = engine::Object::Create("Smoke", o);
    auto* s = child->AddComponent<engine::ParticleSystem>();
    s->Main().startColor = smoke;
    s->Main().looping = false;
    s->Main().duration = 0.1f;
    s->Main().startLifetime = 0.2f;
    return o;
}

// Nobody calls Disable here: the effect returns itself once its particles have died. One step in
// it must still be active, and the next Get must reactivate the same object.
TEST_F(BasesTest, AnEffectWhoseParticlesDiedGoesBackToItsPoolInactive) {
    engine::Templates::Register(SmokePuff::kTemplate, [] {
        engine::Object* o = BuildShot("SmokePuff", engine::Color::White(), engine::Color::White());
        o->AddComponent<SmokePuff>();
        return o;
    });
    SmokePuff* puff = SmokePuff::Get();
    Step();
    EXPECT_TRUE(puff->object().ActiveSelf());
    RunSeconds(1);
    EXPECT_TRUE(SmokePuff::InPool(puff));
    EXPECT_FALSE(puff->object().ActiveSelf());
    EXPECT_EQ(SmokePuff::Get(), puff);
    EXPECT_TRUE(puff->object().ActiveSelf());
}

TEST_F(BasesTest, TheBigExplosionTakesAColourAndTheZeroColourGivesTheTemplatesBack) {
    const engine::Color main{1, 0.5f, 0, 0.8f}, smoke{0.2f, 0.2f, 0.2f, 0.4f};
    engine::Templates::Register(BigExplosion::kTemplate, [main, smoke] {
        engine::Object* o = BuildShot("BigExplosion", main, smoke);
        o->AddComponent<BigExplosion>();
        return o;
    });
    BigExplosion* big = BigExplosion::Get();
    big->SetColor({0, 0, 1, 1});
    // The colour is taken over but each system keeps its template's alpha: the requested 1 becomes
    // 0.8 for the main system and 0.4 for the smoke.
    EXPECT_EQ(StartColor(*big->Main()), (engine::Color{0, 0, 1, 0.8f}));
    EXPECT_EQ(StartColor(*big->Smoke()), (engine::Color{0, 0, 1, 0.4f}));
    big->SetColor(engine::Color::Clear());
    EXPECT_EQ(StartColor(*big->Main()), main);
    EXPECT_EQ(StartColor(*big->Smoke()), smoke);
    // The template's own main colour, here with a different alpha, leaves the smoke in its own
    // grey instead of tinting it orange.
    big->SetColor(main.WithAlpha(0.1f));
    EXPECT_EQ(StartColor(*big->Smoke()), smoke);
}

}  // namespace
}  // namespace skyhoop::test
