// Each per-frame pass walks only the components whose type overrides its hook, and keeps the frame
// rules for those: creation order, a count taken at the start, changes during the pass.

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/frame_hooks.h"
#include "engine/core/object.h"
#include "support/core_fixture.h"

namespace engine {
namespace {

using test::CoreTest;
using test::Probe;
using ::testing::ElementsAre;

class Plain : public Component {
public:
    void OnStart() override {}  // other hooks do not put a component in a pass
};
class Ticking : public Component {
public:
    void OnUpdate() override { ++ticks; }
    int ticks = 0;
};
class TicksLate : public Component {
public:
    void OnLateUpdate() override { ++ticks; }
    int ticks = 0;
};
class Steps : public Component {
public:
    void OnFixedUpdate() override { ++ticks; }
    int ticks = 0;
};
class InheritsTicking : public Ticking {};  // the override is its base's
// Counts into a number that outlives it, for a check after its object is gone.
class TicksInto : public Component {
public:
    void OnUpdate() override { ++*count; }
    int* count = nullptr;
};
class HidesItsOverride : public Component {
    void OnUpdate() override {}  // private: cannot be named from outside, so it counts
};
class AllThree : public Component {
public:
    void OnUpdate() override {}
    void OnLateUpdate() override {}
    void OnFixedUpdate() override {}
};

TEST(FrameHooksOfTest, NamesTheHooksATypeOverridesItselfOrThroughABase) {
    struct Case {
        const char* type;
        FrameHookSet found;
        FrameHookSet expected;
    };
    const FrameHookSet update = HookBit(FrameHook::Update);
    const FrameHookSet late = HookBit(FrameHook::LateUpdate);
    const FrameHookSet fixed = HookBit(FrameHook::FixedUpdate);
    for (const Case& c : {
             Case{"Component", FrameHooksOf<Component>(), 0},
             Case{"Plain", FrameHooksOf<Plain>(), 0},
             Case{"Ticking", FrameHooksOf<Ticking>(), update},
             Case{"TicksLate", FrameHooksOf<TicksLate>(), late},
             Case{"Steps", FrameHooksOf<Steps>(), fixed},
             Case{"InheritsTicking", FrameHooksOf<InheritsTicking>(), update},
             Case{"HidesItsOverride", FrameHooksOf<HidesItsOverride>(), update},
             Case{"AllThree", FrameHooksOf<AllThree>(), kAllFrameHooks},
             Case{"Probe", FrameHooksOf<Probe>(), kAllFrameHooks},
         }) {
        EXPECT_EQ(c.found, c.expected) << c.type;
    }
}

class HookPassTest : public CoreTest {
protected:
    std::size_t PassLength(FrameHook hook) const { return rt_.world().LastPassLength(hook); }
};

TEST_F(HookPassTest, PassesWalkOnlyTheComponentsThatOverrideTheirHook) {
    for (int i = 0; i < 200; ++i) Object::Create("Wall")->AddComponent<Plain>();
    auto* ticking = Object::Create("Ticking")->AddComponent<Ticking>();
    auto* late = Object::Create("Late")->AddComponent<TicksLate>();
    auto* steps = Object::Create("Steps")->AddComponent<Steps>();
    Probe* probe = MakeProbe("Probe");

    for (int f = 0; f < 3; ++f) rt_.Step(0.02f);
    EXPECT_EQ(PassLength(FrameHook::Update), 2u);  // Ticking, Probe
    EXPECT_EQ(PassLength(FrameHook::LateUpdate), 2u);
    EXPECT_EQ(PassLength(FrameHook::FixedUpdate), 2u);
    EXPECT_EQ(ticking->ticks, 3);
    EXPECT_EQ(late->ticks, 3);
    EXPECT_EQ(steps->ticks, 3);
    EXPECT_EQ(probe->Calls("update"), 3u);

    // Destroyed entries leave every list at the frame's end.
    Destroy(&ticking->object());
    Destroy(&probe->object());
    rt_.Step(0.02f);
    rt_.Step(0.02f);
    EXPECT_EQ(PassLength(FrameHook::Update), 0u);
    EXPECT_EQ(PassLength(FrameHook::LateUpdate), 1u);
    EXPECT_EQ(PassLength(FrameHook::FixedUpdate), 1u);
    EXPECT_EQ(late->ticks, 5);
    EXPECT_EQ(steps->ticks, 5);
}

// Components without the hook sit between those that have it; changes made from inside the pass
// behave as they do for a walk over every component.
TEST_F(HookPassTest, ChangesDuringAPassKeepTheFrameRules) {
    for (const char* hook : {"fixed", "update", "late"}) {
        SCOPED_TRACE(hook);
        log_.Clear();
        std::vector<Ref<Object>> made;
        auto probe = [&](const std::string& name) {
            made.emplace_back(&Object::Create(name + "-wall")->AddComponent<Plain>()->object());
            Probe* p = MakeProbe(name);
            p->Quiet({"create", "enable", "start", "disable", "destroy"});
            made.emplace_back(&p->object());
            return p;
        };
        Probe* first = probe("First");
        Probe* disabled = probe("Disabled");
        Probe* destroyed = probe("Destroyed");
        Probe* reenabled = probe("Reenabled");
        Probe* hidden = probe("Hidden");
        probe("Last");
        rt_.Step(0.02f);
        reenabled->SetEnabled(false);
        log_.Clear();

        Probe* added = nullptr;
        first->On(hook, [&] {
            if (added) return;
            disabled->SetEnabled(false);
            Destroy(&destroyed->object());
            reenabled->SetEnabled(true);
            hidden->object().SetActive(false);
            added = probe("Added");
        });
        rt_.Step(0.02f);
        const std::string h = std::string(".") + hook;
        EXPECT_THAT(log_.Matching(h), ElementsAre("First" + h, "Reenabled" + h, "Last" + h));

        log_.Clear();
        rt_.Step(0.02f);
        EXPECT_THAT(log_.Matching(h), ElementsAre("First" + h, "Reenabled" + h, "Last" + h, "Added" + h));

        for (auto& o : made)
            if (o) DestroyImmediate(o.get());
        rt_.Step(0.02f);
    }
}

// A pass reads whether a component's object is live from the component: what makes an ancestor
// inactive, active again or doomed reaches the components below it.
TEST_F(HookPassTest, AnAncestorsActivityAndDestructionReachThePass) {
    Object* root = Object::Create("Root");
    Object* middle = Object::Create("Middle", root);
    int ticks = 0;
    Object::Create("Leaf", middle)->AddComponent<TicksInto>()->count = &ticks;
    rt_.Step(0.02f);
    ASSERT_EQ(ticks, 1);
    root->SetActive(false);
    rt_.Step(0.02f);
    EXPECT_EQ(ticks, 1);
    root->SetActive(true);
    rt_.Step(0.02f);
    EXPECT_EQ(ticks, 2);
    // Moved under an inactive object and back.
    Object* shelf = Object::Create("Shelf");
    shelf->SetActive(false);
    middle->transform().SetParent(&shelf->transform());
    rt_.Step(0.02f);
    EXPECT_EQ(ticks, 2);
    middle->transform().SetParent(&root->transform());
    rt_.Step(0.02f);
    EXPECT_EQ(ticks, 3);
    // Doomed before the pass: no more calls, though it lives until the frame ends.
    Destroy(root);
    rt_.Step(0.02f);
    EXPECT_EQ(ticks, 3);
}

}  // namespace
}  // namespace engine
