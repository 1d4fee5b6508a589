// A collider that leaves the world mid-contact ends each of its contacts with exactly one exit, marked
// as removed, and the collider reads as out of the world inside it.

#include <functional>

#include "physics3d_fixture.h"

namespace engine {
namespace {

// One way of taking the ball out of the world. A false flag only skips that side's checks; it
// doesn't assert that the side heard nothing.
struct RemovalCase {
    const char* name;
    std::function<void(Object& ball, Object& floor, Object& zone)> remove;
    bool ballSideHears;  // the ball's own object is still active to hear its exits
    bool floorSideHears;
};

class RemovalTest : public Physics3DTest, public testing::WithParamInterface<RemovalCase> {};

// The zone encloses the ball and also overlaps the floor, so the checks count entries by the other
// object's name to single out the contacts that end.
TEST_P(RemovalTest, EndsEachContactWithOneMarkedExit) {
    Object* floor = Floor();
    Object* zone = Object::Create("Zone");
    auto* zoneBox = zone->AddComponent<BoxCollider>();
    zoneBox->SetSize({4, 4, 4});
    zoneBox->SetTrigger(true);
    Object* ball = Ball({0, 0.5f, 0});
    auto* ballLog = ball->AddComponent<ContactLog>();
    auto* floorLog = floor->AddComponent<ContactLog>();
    auto* zoneLog = zone->AddComponent<ContactLog>();
    Step(30);
    ASSERT_EQ(ballLog->Count("collision-enter Floor"), 1);
    ASSERT_EQ(ballLog->Count("trigger-enter Zone"), 1);

    // Some removals destroy the ball together with its log. The Ref then reads as empty, while the
    // raw ballLog may be used afterwards only where ballSideHears is true.
    Ref<ContactLog> ballRef(ballLog);
    GetParam().remove(*ball, *floor, *zone);
    // Runs well past the removal, so that an exit delivered a second time would show up in the
    // counts.
    Step(10);

    if (GetParam().floorSideHears) {
        EXPECT_EQ(floorLog->Count("collision-exit Ball"), 1);
        const ContactLog::Entry* exit = floorLog->Find("collision-exit Ball");
        ASSERT_NE(exit, nullptr);
        EXPECT_TRUE(exit->collision.colliderRemoved);
        EXPECT_EQ(zoneLog->Count("trigger-exit Ball"), 1);
    }
    if (GetParam().ballSideHears) {
        EXPECT_EQ(ballLog->Count("collision-exit Floor"), 1);
        EXPECT_EQ(ballLog->Count("trigger-exit Zone"), 1);
    }
    // Exactly one exit in all, and the collider that left read as out of the world in it.
    for (Ref<ContactLog> log :
         {Ref<ContactLog>(ballRef), Ref<ContactLog>(floorLog), Ref<ContactLog>(zoneLog)}) {
        if (!log) continue;
        for (auto& e : log->entries) {
            // Matches both collision-exit and trigger-exit entries. Only the floor's and the
            // zone's logs can name the ball; in the ball's own log the other collider is one that
            // stayed in the world.
            if (e.text.find("exit Ball") != std::string::npos) {
                EXPECT_FALSE(e.otherInWorld);
            }
        }
        // A log holds only one of the two names, the ball's side or the floor's, so the sum is
        // that side's collision exits. The zone's is 0, hence at most 1.
        EXPECT_LE(log->Count("collision-exit Ball") + log->Count("collision-exit Floor"), 1);
    }
}

// Disabling or destroying just the collider leaves the ball's object active, so its log still
// hears the exits. Deactivating or destroying the object silences that log as well, which is why
// ballSideHears is false there.
INSTANTIATE_TEST_SUITE_P(
    Ways, RemovalTest,
    testing::Values(
        RemovalCase{"DisableBallCollider",
                    [](Object& b, Object&, Object&) { b.GetComponent<SphereCollider>()->SetEnabled(false); },
                    true, true},
        RemovalCase{"DeactivateBall", [](Object& b, Object&, Object&) { b.SetActive(false); }, false, true},
        RemovalCase{"DestroyBall", [](Object& b, Object&, Object&) { Destroy(&b); }, false, true},
        RemovalCase{"DestroyBallNow", [](Object& b, Object&, Object&) { DestroyImmediate(&b); }, false, true},
        RemovalCase{"DestroyBallCollider",
                    [](Object& b, Object&, Object&) { Destroy(b.GetComponent<SphereCollider>()); }, true,
                    true}),
    [](const testing::TestParamInfo<RemovalCase>& info) { return info.param.name; });

TEST_F(Physics3DTest, DisablingTheOtherColliderGivesTheBallOneExitItCanIgnore) {
    Object* floor = Floor();
    Object* ball = Ball({0, 0.5f, 0});
    auto* log = ball->AddComponent<ContactLog>();
    Step(30);
    floor->GetComponent<BoxCollider>()->SetEnabled(false);
    Step(20);
    ASSERT_EQ(log->Count("collision-exit Floor"), 1);
    const ContactLog::Entry* exit = log->Find("collision-exit Floor");
    EXPECT_TRUE(exit->collision.colliderRemoved);
    EXPECT_FALSE(exit->otherInWorld);
    EXPECT_FALSE(exit->collision.collider->IsActiveAndEnabled());
    // Twenty steps are 0.4 s, in which free fall covers about 0.78, far more than the 0.1 asked
    // for.
    EXPECT_LT(ball->transform().Position().y, 0.4f);  // the floor is gone: it falls
}

// Removed in a per-step hook, the exit comes after that step's own callbacks; removed in a per-frame
// hook, at the frame's end. Never inside the call itself.
class Remover : public Component {
public:
    // A Ref, so that a target destroyed before the remover reads as empty in Remove.
    Ref<Object> target;
    bool armed = false;
    bool inFixedStep = true;
    // Has to be set before `armed`, because Remove calls it without a check and an empty
    // std::function throws.
    std::function<bool()> exitHeard;
    bool heardInsideTheCall = false;
    void OnFixedUpdate() override {
        if (inFixedStep) Remove();
    }
    void OnUpdate() override {
        if (!inFixedStep) Remove();
    }
    void Remove() {
        // The ActiveSelf test makes the removal happen once. Without it a later hook would run
        // exitHeard again after the exit had rightly arrived and overwrite the answer taken inside
        // the call.
        if (!armed || !target || !target->ActiveSelf()) return;
        target->SetActive(false);
        heardInsideTheCall = exitHeard();
    }
};

// A ball removed in the per-step hook is gone before that step's contacts are reported, so the
// floor hears no stay from it. Removed in the per-frame hook, it has already had its stay for the
// step. In both cases the exit comes last.
TEST_F(Physics3DTest, RemovalExitsComeAtTheNextDeliveryPoint) {
    struct Case {
        bool inFixedStep;
        std::vector<std::string> heard;  // by the floor in the frame of the removal
    };
    for (const Case& c :
         {Case{true, {"collision-stay Other", "collision-exit Ball"}},
          Case{false, {"collision-stay Ball", "collision-stay Other", "collision-exit Ball"}}}) {
        SCOPED_TRACE(c.inFixedStep ? "removed in a per-step hook" : "removed in a per-frame hook");
        Object* floor = Floor();
        Object* ball = Ball({-2, 0.5f, 0});
        Object* other = Ball({2, 0.5f, 0}, 0.5f, "Other");
        auto* log = floor->AddComponent<ContactLog>();
        auto* remover = Object::Create("Remover")->AddComponent<Remover>();
        remover->target = ball;
        remover->inFixedStep = c.inFixedStep;
        remover->exitHeard = [&] { return log->Count("collision-exit Ball") > 0; };
        Step(30);
        // Drops the enters and stays of the settling steps, so the log then holds just the one
        // frame in which the removal happens.
        log->entries.clear();
        remover->armed = true;
        Step();
        EXPECT_FALSE(remover->heardInsideTheCall);
        std::vector<std::string> heard = log->Texts();
        // The two stays of one step may come in either order, so they are sorted to match the
        // expected list. The exit isn't touched and must still be third.
        if (!c.inFixedStep && heard.size() == 3 && heard[0] > heard[1]) std::swap(heard[0], heard[1]);
        EXPECT_EQ(heard, c.heard);
        DestroyImmediate(floor);
        DestroyImmediate(ball);
        DestroyImmediate(other);
        // The second pass builds the same names in the same runtime, so everything goes now. The
        // remover must go before the next Step too, as its exitHeard refers to this pass's log.
        DestroyImmediate(&remover->object());
        Step();
    }
}

TEST_F(Physics3DTest, StayBeginsTheStepAfterEnter) {
    Floor();
    Object* ball = Ball({0, 2, 0});
    auto* log = ball->AddComponent<ContactLog>();
    // The ball falls 1.5 before touching, about 0.55 s or 28 steps, so 80 steps leave ample time
    // for the enter and the stay after it.
    Step(80);
    const ContactLog::Entry* enter = log->Find("collision-enter Floor");
    const ContactLog::Entry* stay = log->Find("collision-stay Floor");
    ASSERT_TRUE(enter && stay);
    EXPECT_EQ(stay->step, enter->step + 1);
    for (auto& e : log->entries) EXPECT_FALSE(e.text == "collision-stay Floor" && e.step == enter->step);
}

TEST_F(Physics3DTest, OffAndOnInOneFrameGivesOneExitThenOneEnter) {
    Floor();
    Object* ball = Ball({0, 0.5f, 0});
    auto* log = ball->AddComponent<ContactLog>();
    Step(30);
    auto* collider = ball->GetComponent<SphereCollider>();
    collider->SetEnabled(false);
    collider->SetEnabled(true);
    // Cleared after the toggling, not before: an exit delivered inside SetEnabled would be lost
    // here and the count below would be 0, so the test also shows that delivery waits for the
    // step.
    log->entries.clear();
    Step(3);
    EXPECT_EQ(log->Count("collision-exit Floor"), 1);
    EXPECT_EQ(log->Count("collision-enter Floor"), 1);
    const ContactLog::Entry* exit = log->Find("collision-exit Floor");
    const ContactLog::Entry* enter = log->Find("collision-enter Floor");
    // Both may fall in the same step, so equal step numbers are allowed; only an enter in an
    // earlier step than the exit fails.
    EXPECT_LE(exit->step, enter->step);
}

}  // namespace
}  // namespace engine
