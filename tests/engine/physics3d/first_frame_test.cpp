// A ball spawned in a per-frame hook, or switched on in a per-step hook, over a trigger gets its
// first-frame hook before it is stepped or called back, and its trigger enter still reaches it.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "physics3d_fixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

// A contact log that also notes its first-frame hook.
class StartLog : public ContactLog {
public:
    void OnStart() override { entries.push_back({"start", Time::State().fixedStepCount, {}, true}); }
};

// Runs its action once, in the hook it was told.
class Once : public Component {
public:
    Once(std::string hook, std::function<void()> action)
        : hook_(std::move(hook)), action_(std::move(action)) {}
    void OnUpdate() override { Run("update"); }
    void OnFixedUpdate() override { Run("fixed"); }

private:
    void Run(const char* hook) {
        if (hook_ == hook && action_) std::exchange(action_, {})();
    }
    std::string hook_;
    std::function<void()> action_;
};

class FirstFrame3DTest : public Physics3DTest {};

TEST_F(FirstFrame3DTest, ABallEnteringDuringTheFrameStartsBeforeItsFirstCallback) {
    for (const char* hook : {"update", "fixed"}) {
        SCOPED_TRACE(hook);
        Object* zone = Object::Create("Zone");
        zone->AddComponent<BoxCollider>()->SetSize({4, 4, 4});
        zone->GetComponent<BoxCollider>()->SetTrigger(true);
        StartLog* seen = nullptr;
        Object* spawner = Object::Create("Spawner");
        spawner->AddComponent<Once>(hook, [&] { seen = Ball({0, 0, 0})->AddComponent<StartLog>(); });
        Step(3);
        ASSERT_NE(seen, nullptr);
        ASSERT_GE(seen->entries.size(), 2u);
        std::vector<std::string> first = seen->Texts();
        first.resize(2);
        EXPECT_THAT(first, ElementsAre("start", "trigger-enter Zone"));
        EXPECT_EQ(seen->Count("trigger-enter Zone"), 1);
        DestroyImmediate(&seen->object());
        DestroyImmediate(spawner);
        DestroyImmediate(zone);
    }
}

}  // namespace
}  // namespace engine
