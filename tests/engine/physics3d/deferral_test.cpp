// Changes made inside contact callbacks are applied after the step's callbacks, without a crash.

#include <functional>
#include <stdexcept>

#include "engine/core/log.h"
#include "physics3d_fixture.h"

namespace engine {
namespace {

// Runs an action on the first collision enter it hears.
class OnHit : public Component {
public:
    // May be left empty, in which case the hit is still counted and its step recorded.
    std::function<void(Object& self, const Collision&)> action;
    int hits = 0;
    // Must point at a live counter before the first step that can bring a contact: the first enter
    // writes through it without a null check.
    unsigned long long* step = nullptr;
    void OnCollisionEnter(const Collision& c) override {
        // The count goes up on every enter, but only the first gets past this line. An action that
        // leads to a new contact, such as the teleport onto another spot of the floor, therefore
        // does not run again or overwrite the recorded step.
        if (hits++ > 0) return;
        *step = Time::State().fixedStepCount;
        if (action) action(object(), c);
    }
};

struct CallbackCase {
    const char* name;
    std::function<void(Object& self, const Collision&)> action;
    // Runs after all the steps are done; `ball` is null if the action destroyed the object.
    std::function<void(Object* ball, Physics3DTest&)> check;
};

class CallbackChangeTest : public Physics3DTest, public testing::WithParamInterface<CallbackCase> {};

TEST_P(CallbackChangeTest, IsAppliedAfterTheStep) {
    Floor();
    Object* ball = Ball({0, 1.5f, 0});
    auto* hit = ball->AddComponent<OnHit>();
    hit->action = GetParam().action;
    // Added after the one that acts: it still hears the same enter in the same step.
    Ref<ContactLog> log(ball->AddComponent<ContactLog>());
    // The action may destroy the ball, so after stepping it is reached only through this
    // reference, which then yields null, and not through the raw pointer.
    Ref<Object> alive(ball);
    unsigned long long hitStep = 0;
    hit->step = &hitStep;
    Step(60);
    // Still zero means that the ball never hit anything, and the checks below would say nothing
    // about the action.
    ASSERT_NE(hitStep, 0u);
    // Null in the cases that destroy the ball, where the log goes with it; those rest on the check
    // alone.
    if (log) {
        const ContactLog::Entry* enter = log->Find("collision-enter Floor");
        ASSERT_NE(enter, nullptr);
        EXPECT_EQ(enter->step, hitStep);
    }
    GetParam().check(alive.get(), *this);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, CallbackChangeTest,
    testing::Values(
        CallbackCase{"DestroyObject", [](Object& self, const Collision&) { Destroy(&self); },
                     [](Object* ball, Physics3DTest&) { EXPECT_EQ(ball, nullptr); }},
        CallbackCase{"DestroyObjectNow", [](Object& self, const Collision&) { DestroyImmediate(&self); },
                     [](Object* ball, Physics3DTest&) { EXPECT_EQ(ball, nullptr); }},
        CallbackCase{
            "DisableCollider",
            [](Object& self, const Collision&) { self.GetComponent<SphereCollider>()->SetEnabled(false); },
            [](Object* ball, Physics3DTest&) { EXPECT_LT(ball->transform().Position().y, -1.0f); }},
        CallbackCase{"DestroyOtherCollider",
                     [](Object&, const Collision& c) { DestroyImmediate(c.collider); },
                     [](Object* ball, Physics3DTest&) { EXPECT_LT(ball->transform().Position().y, -1.0f); }},
        CallbackCase{
            "Teleport",
            [](Object& self, const Collision&) {
                // At a height of 0.5 the ball just touches the floor, so it stays at x = 5 with no
                // fall or bounce to shift it.
                self.GetComponent<Body>()->SetPosition({5, 0.5f, 0});
            },
            [](Object* ball, Physics3DTest&) { EXPECT_NEAR(ball->transform().Position().x, 5, 1e-3f); }},
        CallbackCase{"MakeKinematic",
                     [](Object& self, const Collision&) { self.GetComponent<Body>()->SetKinematic(true); },
                     [](Object* ball, Physics3DTest&) {
                         EXPECT_TRUE(ball->GetComponent<Body>()->IsKinematic());
                         // The ball touches the floor with its centre near 0.5; staying within 0.1
                         // of that shows it was held where it hit.
                         EXPECT_GT(ball->transform().Position().y, 0.4f);
                         EXPECT_LT(ball->transform().Position().y, 0.6f);
                     }},
        CallbackCase{"ReleaseWithVelocity",
                     [](Object& self, const Collision&) {
                         auto* body = self.GetComponent<Body>();
                         body->SetKinematic(true);
                         body->SetKinematic(false);
                         // Comes after the switch back to dynamic, so the velocity is given to a
                         // body that can move freely. At 3 units per second, passing x = 1.5 takes
                         // at least half a second, or 25 steps of 0.02 s.
                         body->SetVelocity({3, 0, 0});
                     },
                     [](Object* ball, Physics3DTest&) { EXPECT_GT(ball->transform().Position().x, 1.5f); }},
        CallbackCase{"AddCollider",
                     [](Object& self, const Collision&) {
                         Object* extra = Object::Create("Extra", &self);
                         extra->transform().SetLocalPosition({1.5f, 0, 0});
                         // The child has no body of its own, so its collider joins the ball's
                         // body, as the check confirms.
                         extra->AddComponent<SphereCollider>()->SetRadius(0.5f);
                     },
                     [](Object* ball, Physics3DTest&) {
                         auto* extra =
                             ball->transform().Find("Extra")->object().GetComponent<SphereCollider>();
                         EXPECT_EQ(extra->AttachedBody(), ball->GetComponent<Body>());
                         // The body rests on both spheres.
                         EXPECT_NEAR(extra->transform().Position().y, 0.5f, 0.05f);
                         EXPECT_NEAR(ball->transform().Position().y, 0.5f, 0.05f);
                     }}),
    [](const testing::TestParamInfo<CallbackCase>& info) { return info.param.name; });

class Thrower : public Component {
public:
    void OnCollisionEnter(const Collision&) override { throw std::runtime_error("boom"); }
};

TEST_F(Physics3DTest, AThrowingCallbackIsLoggedAndOthersStillHear) {
    Floor();
    Object* ball = Ball({0, 1, 0});
    // Added ahead of the log, so the exception comes before the log's turn to hear the same enter.
    ball->AddComponent<Thrower>();
    auto* log = ball->AddComponent<ContactLog>();
    // Has to exist before the steps, since the error is logged during them.
    LogCapture capture;
    Step(40);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "boom"));
    EXPECT_EQ(log->Count("collision-enter Floor"), 1);
}

}  // namespace
}  // namespace engine
