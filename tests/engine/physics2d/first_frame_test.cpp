// Nothing is stepped or called back before its first-frame hook, whenever in the frame it was
// enabled, and the first contact it makes still reaches it.

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "physics2d_fixture.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

// Runs an action in its first per-step hook.
class OnFirstStep : public Component {
public:
    std::function<void()> action;
    void OnFixedUpdate() override {
        if (action) std::exchange(action, {})();
    }
};

class FirstFrameTest : public Physics2DTest {
protected:
    // A pooled ball, parked inactive inside the trigger "Zone", that logs its first-frame hook.
    Object* PooledBallInZone(Object* root) {
        Box("Zone", {0, 0}, {4, 4}, root)->GetComponent<BoxCollider2D>()->SetTrigger(true);
        Object* ball = Ball("Pooled", {0, 0}, 0.5f, root);
        ball->AddComponent<Probe>(log_, "Pooled", [](Probe& p) {
            p.Quiet({"create", "enable", "disable", "update", "late", "fixed", "destroy"});
        });
        Listen(ball);
        ball->SetActive(false);
        return ball;
    }
};

TEST_F(FirstFrameTest, ABallEnabledDuringTheStepsStartsBeforeItIsSteppedOrCalledBack) {
    for (const char* when : {"a per-step hook", "a contact callback"}) {
        SCOPED_TRACE(when);
        Object* root = Object::Create("Case");
        Object* pooled = PooledBallInZone(root);
        if (std::string(when) == "a per-step hook") {
            Object::Create("Spawner", root)->AddComponent<OnFirstStep>()->action = [pooled] {
                pooled->SetActive(true);
            };
        } else {
            Box("Sensor", {10, 0}, {1, 1}, root)->GetComponent<BoxCollider2D>()->SetTrigger(true);
            Ball("Striker", {10, 0}, 0.5f, root)->AddComponent<ContactLog>(log_, "Striker")->action =
                [pooled](const ContactRecord&, Collider2D&) { pooled->SetActive(true); };
        }
        rt_.Step(2 * kStep);  // two steps: the ball is enabled in the first
        std::vector<std::string> seen = log_.Matching("Pooled.");
        seen.resize(std::min<size_t>(seen.size(), 2));
        EXPECT_THAT(seen, ElementsAre("Pooled.start", "Pooled.trigger-enter:Zone"));
        DestroyImmediate(root);
        log_.Clear();
    }
}

}  // namespace
}  // namespace engine::test
