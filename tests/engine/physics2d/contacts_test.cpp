// Contact and trigger callbacks: order, receivers, normals, removal exits, changes made inside them.

#include <map>
#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "physics2d_fixture.h"

namespace engine::test {
namespace {

// Checks what colliders and their bodies are told when they touch, overlap, separate or leave the
// world. A test attaches a ContactLog with Listen before the steps it wants to observe, runs
// Steps, then reads the records, which keep the phase, the step number, the other collider's name
// and the contact points in order of delivery. Several tests give the recorder an action, which
// runs inside the callback and changes the world while events are still being delivered. Derived
// fixtures add a hoop or a table of cases. The shared log_ can still be read once a recorder has
// been destroyed.
class ContactsTest : public Physics2DTest {
protected:
    // A floor from x -5 to 5 with its top at y 0.
    Object* Floor() { return Box("Floor", {0, -0.5f}, {10, 1}); }
};

TEST_F(ContactsTest, EnterComesOnceAndStayBeginsTheStepAfter) {
    ContactLog* floor = Listen(Floor());
    ContactLog* ball = Listen(Ball("Ball", {0, 1}));
    Steps(60);
    // These must be fatal checks, because front() on an empty record list below would be
    // undefined.
    ASSERT_EQ(ball->Count("enter"), 1u);
    ASSERT_EQ(floor->Count("enter"), 1u);
    const ContactRecord& enter = ball->records.front();
    EXPECT_EQ(enter.phase, "enter");
    // More than two records are needed: enter, the first stay, and at least one more so that the
    // loop below compares something.
    ASSERT_GT(ball->records.size(), 2u);
    EXPECT_EQ(ball->records[1].phase, "stay");
    EXPECT_EQ(ball->records[1].step, enter.step + 1);
    // Record 1 was already compared with the enter, so the loop starts at 2. A gap in the step
    // numbers would be a lost stay, and an equal number a repeated one.
    for (size_t i = 2; i < ball->records.size(); ++i)
        EXPECT_EQ(ball->records[i].step, ball->records[i - 1].step + 1) << "stay every step while touching";
    EXPECT_EQ(ball->Count("exit"), 0u);
}

TEST_F(ContactsTest, NormalsPointFromTheOtherColliderTowardTheReceiver) {
    ContactLog* floor = Listen(Floor());
    ContactLog* ball = Listen(Ball("Ball", {0, 1}));
    Steps(40);
    ASSERT_EQ(ball->Count("enter"), 1u);
    const ContactRecord& onBall = ball->records.front();
    const ContactRecord& onFloor = floor->records.front();
    ASSERT_FALSE(onBall.contacts.empty());
    EXPECT_NEAR(onBall.contacts[0].normal.y, 1, 1e-4f);
    EXPECT_NEAR(onFloor.contacts[0].normal.y, -1, 1e-4f);
    EXPECT_NEAR(onBall.contacts[0].point.y, 0, 0.05f);
    // Measured before the impact: the floor comes up at the ball, the ball goes down at the floor.
    EXPECT_GT(onBall.relativeVelocity.y, 2);
    // The relative velocity is the other collider's velocity minus the receiver's. For a ball
    // falling at v the ball reads 0 - (-v) = +v and the floor reads -v, so the two records must
    // cancel.
    EXPECT_NEAR(onFloor.relativeVelocity.y, -onBall.relativeVelocity.y, 1e-5f);

    // A ball meeting a block's underside gives the block an upward normal.
    Physics2D::SetGravity({0, 0});
    ContactLog* block = Listen(Box("Block", {0, 5}, {1, 1}));
    // The shot has radius 0.25 and the block's underside is at 4.5, so they meet when the shot's
    // centre reaches 4.25.
    auto* shot = Ball("Shot", {0, 3}, 0.25f)->GetComponent<Body2D>();
    shot->SetVelocity({0, 10});
    Steps(20);
    ASSERT_EQ(block->Count("enter", "Shot"), 1u);
    // The floor heard -1 from a ball above it, while the block hears +1 from a ball below. The
    // sign follows which side the other collider is on, not which shape is the box.
    EXPECT_NEAR(block->records.front().contacts[0].normal.y, 1, 1e-4f);
}

TEST_F(ContactsTest, EveryComponentOfTheColliderAndBodyObjectsHearsIt) {
    Floor();
    Object* ball = Object::Create("Ball");
    ball->transform().SetPosition({0, 1, 0});
    // The body sits on the parent and the circle on the child, so the collider's object and the
    // body's object are different receivers.
    ball->AddComponent<Body2D>();
    Object* shell = Object::Create("Shell", ball);
    shell->AddComponent<CircleCollider2D>();
    ContactLog* onBody = Listen(ball);
    ContactLog* onCollider = Listen(shell);
    // Added directly, not through Listen, so that it gets its own name in the log beside the first
    // recorder on the same object.
    ContactLog* second = shell->AddComponent<ContactLog>(log_, "second");
    second->SetEnabled(false);  // disabled components hear it too
    Steps(40);
    EXPECT_EQ(onBody->Count("enter", "Floor"), 1u);
    EXPECT_EQ(onCollider->Count("enter", "Floor"), 1u);
    EXPECT_EQ(second->Count("enter", "Floor"), 1u);
}

// Contact points are only worked out for pairs that someone hears: one that starts listening while
// its collider rests on the floor gets the stays, with their points, from the next step on; on the
// body's object, as on the collider's own.
TEST_F(ContactsTest, AListenerAddedToARestingPairHearsItWithItsPoints) {
    Floor();
    Object* ball = Object::Create("Ball");
    ball->transform().SetPosition({0, 1, 0});
    ball->AddComponent<Body2D>();
    Object* shell = Object::Create("Shell", ball);
    shell->AddComponent<CircleCollider2D>();
    // Nobody listens while the ball lands and comes to rest, so the enter has passed before the
    // first recorder exists.
    Steps(60);
    for (Object* receiver : {shell, ball}) {
        SCOPED_TRACE(receiver->Name());
        ContactLog* late = Listen(receiver);
        // The step count is taken before stepping, so the first stay is expected exactly one step
        // later.
        unsigned long long added = StepCount();
        Steps(3);
        // Three steps give three stays, so not even the first step after the recorder was added is
        // missed.
        ASSERT_EQ(late->Count("stay", "Floor"), 3u);
        EXPECT_EQ(late->records.front().step, added + 1);
        for (const ContactRecord& r : late->records) {
            ASSERT_FALSE(r.contacts.empty());
            EXPECT_NEAR(r.contacts[0].normal.y, 1, 1e-4f);
        }
        // Removing the recorder puts the pair back to having no listener, so the second pass
        // starts from the same state as the first.
        DestroyImmediate(late);
    }
}

// One ball meets four colliders of a single body. The panels' inner faces are at -0.5 and 0.5, a
// gap of 1, and the ball is 1.1 wide, so it overlaps each panel by 0.05 while lying across both
// triggers.
TEST_F(ContactsTest, CallbacksComePerColliderPairNotPerBody) {
    Object* hoop = Object::Create("Hoop");
    hoop->AddComponent<Body2D>()->SetType(BodyType2D::Kinematic);
    Box("PanelLeft", {-0.6f, 0}, {0.2f, 2}, hoop);
    Box("PanelRight", {0.6f, 0}, {0.2f, 2}, hoop);
    Box("Mouth", {0, 0}, {1, 0.1f}, hoop)->GetComponent<BoxCollider2D>()->SetTrigger(true);
    Box("Zone", {0, 0}, {1, 2}, hoop)->GetComponent<BoxCollider2D>()->SetTrigger(true);
    ContactLog* onHoop = Listen(hoop);
    Physics2D::SetGravity({0, 0});
    ContactLog* ball = Listen(Ball("Ball", {0, 0}, 0.55f));  // wider than the gap: touches both panels
    Steps(2);
    EXPECT_EQ(ball->Count("enter", "PanelLeft"), 1u);
    EXPECT_EQ(ball->Count("enter", "PanelRight"), 1u);
    EXPECT_EQ(ball->Count("trigger-enter", "Mouth"), 1u);
    EXPECT_EQ(ball->Count("trigger-enter", "Zone"), 1u);
    // The hoop's object has no collider of its own. It hears one event for each child collider,
    // two solid and two trigger, even though only two bodies are involved.
    EXPECT_EQ(onHoop->Count("enter"), 2u);
    EXPECT_EQ(onHoop->Count("trigger-enter"), 2u);
}

// A hoop like the flapping game's: a wide outer zone, a thin sensor across the mouth, solid rims.
class HoopTest : public ContactsTest {
protected:
    void SetUp() override {
        Object* hoop = Object::Create("Hoop");
        hoop->AddComponent<Body2D>()->SetType(BodyType2D::Kinematic);
        Box("Zone", {0, 0}, {3, 2}, hoop)->GetComponent<BoxCollider2D>()->SetTrigger(true);
        Box("Mouth", {0, 0}, {1.6f, 0.05f}, hoop)->GetComponent<BoxCollider2D>()->SetTrigger(true);
        // The rims cover 0.8 to 1.0 on either side, starting exactly where the 1.6 wide mouth
        // ends, and the zone reaches beyond them to 1.5.
        for (float x : {-0.9f, 0.9f}) {
            Object* rim = Object::Create(x < 0 ? "RimLeft" : "RimRight", hoop);
            rim->transform().SetLocalPosition({x, 0, 0});
            rim->AddComponent<CircleCollider2D>()->SetRadius(0.1f);
        }
    }
};

TEST_F(HoopTest, ABallDroppedThroughTheMiddleCrossesZoneMouthZone) {
    // With radius 0.2 the ball enters the zone at centre height 1.2, the mouth at 0.225, and
    // leaves them at -0.225 and -1.2, which gives the nested order expected below. At x 0 it stays
    // clear of the rims.
    ContactLog* ball = Listen(Ball("Ball", {0, 3}, 0.2f));
    Steps(80);
    std::vector<std::string> expected{"trigger-enter:Zone", "trigger-enter:Mouth", "trigger-exit:Mouth",
                                      "trigger-exit:Zone"};
    // Stays are filtered out because their number depends on how fast the ball falls; only the
    // order of enters and exits matters.
    std::vector<std::string> seen;
    for (const std::string& p : ball->Phases())
        if (p.find("stay") == std::string::npos) seen.push_back(p);
    EXPECT_EQ(seen, expected);
}

TEST_F(HoopTest, ABallDroppedOnTheRimHitsItInsideTheZone) {
    // At x 0.95 the ball comes down almost centred on the right rim at 0.9. It enters the zone at
    // centre height 1.2 and meets the rim near 0.3, well inside.
    ContactLog* ball = Listen(Ball("Ball", {0.95f, 3}, 0.2f));
    Steps(60);
    std::vector<std::string> seen = ball->Phases();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), "trigger-enter:Zone");
    auto rim = std::find(seen.begin(), seen.end(), "enter:RimRight");
    ASSERT_NE(rim, seen.end());
    // Only the events before the rim hit are counted, since the ball may bounce out of the zone
    // afterwards.
    EXPECT_EQ(std::count(seen.begin(), rim, "trigger-exit:Zone"), 0) << "the rim is hit inside the zone";
}

struct FastCase {
    float speed;
    float start;  // where the ball starts below the sensor, so each speed meets it at another phase
};

class FastBallTest : public ContactsTest, public ::testing::WithParamInterface<FastCase> {};

// The ball touches the sensor over just 0.02 + 2 * 0.05 = 0.12 of travel. A step that moves it
// further than that can start before the sensor and end past it, so checking overlap only at step
// ends could miss it.
TEST_P(FastBallTest, AContinuousBallThroughAThinSensorEntersThenExits) {
    Physics2D::SetGravity({0, 0});
    Box("Sensor", {0, 0}, {4, 0.02f})->GetComponent<BoxCollider2D>()->SetTrigger(true);
    // The start is given as a positive distance and negated here, which puts the ball below the
    // sensor and moving up.
    Object* ball = Ball("Ball", {0, -GetParam().start}, 0.05f);
    auto* body = ball->GetComponent<Body2D>();
    body->SetContinuousCollision(true);
    body->SetVelocity({0, GetParam().speed});
    ContactLog* contacts = Listen(ball);
    Steps(20);
    // A trigger must not stop or hold the ball, even with continuous collision on, so it has to be
    // well past the sensor before the events are judged.
    ASSERT_GT(body->Position().y, 1) << "passed the sensor";
    std::vector<std::string> seen;
    for (const std::string& p : contacts->Phases())
        if (p.find("stay") == std::string::npos) seen.push_back(p);
    EXPECT_EQ(seen, (std::vector<std::string>{"trigger-enter:Sensor", "trigger-exit:Sensor"}));
}

INSTANTIATE_TEST_SUITE_P(Speeds, FastBallTest,
                         ::testing::Values(FastCase{20, 0.77f}, FastCase{35, 1.13f}, FastCase{60, 0.5f},
                                           FastCase{90, 1.9f}, FastCase{99, 0.31f}),
                         [](const ::testing::TestParamInfo<FastCase>& info) {
                             // The cast drops any fraction, so two cases whose speeds share a
                             // whole part would get the same test name, which gtest rejects.
                             return "Speed" + std::to_string(static_cast<int>(info.param.speed));
                         });

struct RemovalCase {
    const char* name;
    std::function<void(Object* ball)> remove;
};

class RemovalTest : public ContactsTest, public ::testing::WithParamInterface<RemovalCase> {};

// The removal happens between steps, while the ball touches the solid floor and overlaps a
// trigger, so both kinds of exit are checked against the same removal.
TEST_P(RemovalTest, LeavingTheWorldMidContactGivesOneMarkedExit) {
    ContactLog* floor = Listen(Floor());
    Object* ball = Ball("Ball", {0, 0.5f});
    // Other rests on the floor outside the sensor, which ends at x 1. Its stay in the next step is
    // what the ball's exit is ordered against.
    Ball("Other", {3, 0.5f});
    Object* sensor = Box("Sensor", {0, 0.5f}, {2, 2});
    sensor->GetComponent<BoxCollider2D>()->SetTrigger(true);
    ContactLog* zone = Listen(sensor);
    Steps(5);
    // Stays must have arrived before the removal; otherwise there would be no running contact to
    // end.
    ASSERT_EQ(floor->Count("stay", "Ball") > 0, true);
    ASSERT_EQ(zone->Count("trigger-stay", "Ball") > 0, true);

    GetParam().remove(ball);
    EXPECT_EQ(floor->Count("exit", "Ball"), 0u) << "never raised from inside the call";
    EXPECT_EQ(zone->Count("trigger-exit", "Ball"), 0u);
    // Cleared so that the phases compared below come from the next step alone.
    floor->records.clear();
    Steps(1);
    EXPECT_EQ(floor->Count("exit", "Ball"), 1u) << "delivered with the next step";
    EXPECT_EQ(zone->Count("trigger-exit", "Ball"), 1u);
    EXPECT_EQ(floor->Phases(), (std::vector<std::string>{"stay:Other", "exit:Ball"}))
        << "after the step's own callbacks";
    const ContactRecord& exit = floor->records.back();
    EXPECT_TRUE(exit.removed);
    // The flag tells a receiver that the other collider has left the world, which is different
    // from two colliders that merely moved apart.
    EXPECT_FALSE(exit.otherInWorld);
    EXPECT_FALSE(zone->records.back().otherInWorld);
    floor->records.clear();
    Steps(5);
    for (const ContactRecord& r : floor->records)
        EXPECT_NE(r.other, "Ball") << r.phase << ": nothing more for a collider out of the world";
}

// The ball object survives four of these ways but not DestroyImmediate, so after the removal the
// test reads only the floor's and the sensor's records and never touches the ball pointer.
INSTANTIATE_TEST_SUITE_P(
    Ways, RemovalTest,
    ::testing::Values(
        RemovalCase{"Disable", [](Object* b) { b->GetComponent<CircleCollider2D>()->SetEnabled(false); }},
        RemovalCase{"Deactivate", [](Object* b) { b->SetActive(false); }},
        RemovalCase{"DestroyImmediate", [](Object* b) { DestroyImmediate(b); }},
        RemovalCase{"DestroyCollider",
                    [](Object* b) { DestroyImmediate(b->GetComponent<CircleCollider2D>()); }},
        RemovalCase{"StopSimulating", [](Object* b) { b->GetComponent<Body2D>()->SetSimulated(false); }}),
    [](const ::testing::TestParamInfo<RemovalCase>& info) { return std::string(info.param.name); });

TEST_F(ContactsTest, ARemovalInAFrameWithoutAStepIsDeliveredAtItsEnd) {
    ContactLog* floor = Listen(Floor());
    Object* ball = Ball("Ball", {0, 0.5f});
    Steps(3);
    bool exitHeardInTheFrame = false;
    Probe* remover = MakeProbe("Remover");
    remover->On("update", [&] {
        // The hook runs on every update, so this guard keeps the removal to the first one.
        if (!ball->ActiveSelf()) return;
        ball->SetActive(false);
        // Read immediately after SetActive and inside the same hook, so it would catch an exit
        // raised from within the call.
        exitHeardInTheFrame = floor->Count("exit", "Ball") > 0;
    });
    rt_.Step(0);  // no step runs in this frame
    EXPECT_FALSE(exitHeardInTheFrame) << "never raised from inside SetActive";
    // With no step to carry it, the exit still has to arrive before Step returns.
    EXPECT_EQ(floor->Count("exit", "Ball"), 1u);
    EXPECT_TRUE(floor->records.back().removed);
}

TEST_F(ContactsTest, ADeferredDestroyEndsContactsAtTheFramesEnd) {
    ContactLog* floor = Listen(Floor());
    Object* ball = Ball("Ball", {0, 0.5f});
    Steps(3);
    Destroy(ball);
    // Destroy only queues the object, so nothing has been raised yet and the ball is still in
    // contact at this point.
    EXPECT_EQ(floor->Count("exit"), 0u);
    Steps(1);
    EXPECT_EQ(floor->Count("exit", "Ball"), 1u);
    EXPECT_TRUE(floor->records.back().removed);
}

// One change made from inside a callback, with the check that follows it. The check receives the
// ball and its recorder even when the change has destroyed them, so the DestroyImmediate case uses
// an empty check that touches neither.
struct ChangeCase {
    const char* name;
    // Runs in the floor's enter callback; check runs once that step is over.
    std::function<void(Object* ball, Object* floor)> change;
    std::function<void(Object* ball, ContactLog* onBall)> check;
    bool ballHearsEnter = true;  // not when the ball was destroyed or deactivated
};

class ChangeInCallbackTest : public ContactsTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(ChangeInCallbackTest, AppliesAfterTheCallbacksWithoutACrash) {
    Object* floor = Floor();
    ContactLog* onFloor = Listen(floor);  // the floor was made first: it hears each event first
    Object* ball = Ball("Ball", {0, 1});
    ContactLog* onBall = Listen(ball);
    bool done = false;
    onFloor->action = [&](const ContactRecord& r, Collider2D&) {
        // Only the first enter triggers the change; stays and any later enter pass straight
        // through.
        if (r.phase != "enter" || done) return;
        // Set before the change, so a callback raised from within it would return at the guard
        // instead of applying the change twice.
        done = true;
        GetParam().change(ball, floor);
        EXPECT_EQ(onBall->Count("enter"), 0u) << "the ball hears its enter after this";
    };
    // Stepping one at a time stops the loop straight after the step in which the change ran, so
    // the checks see the world before another step alters it.
    for (int i = 0; i < 40 && !done; ++i) Steps(1);
    ASSERT_TRUE(done);
    // Read from the log: the ball's recorder may be gone.
    EXPECT_EQ(log_.Count("Ball.enter:Floor"), GetParam().ballHearsEnter ? 1u : 0u)
        << "delivered after the change";
    GetParam().check(ball, onBall);
    // Running on with the changed world brings out a crash that would only show in later steps.
    Steps(5);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ChangeInCallbackTest,
    ::testing::Values(
        ChangeCase{"DisableCollider",
                   [](Object* b, Object*) { b->GetComponent<CircleCollider2D>()->SetEnabled(false); },
                   [](Object* b, ContactLog* log) {
                       EXPECT_FALSE(b->GetComponent<CircleCollider2D>()->IsInWorld());
                       // The ball hears its enter after the collider was disabled, and the exit
                       // follows in that same step, so the pair stays balanced for the receiver.
                       EXPECT_EQ(log->Count("exit"), 1u);
                       EXPECT_EQ(log->records.back().step, log->records.front().step) << "same step, after";
                   }},
        ChangeCase{"DestroyImmediate", [](Object* b, Object*) { DestroyImmediate(b); },
                   [](Object*, ContactLog*) {}, false},
        ChangeCase{"DestroyFloor", [](Object*, Object* f) { DestroyImmediate(f); },
                   [](Object* b, ContactLog* log) {
                       // Here the floor is destroyed from its own recorder's callback. The ball
                       // still gets the floor's name with the exit, although the object is gone.
                       EXPECT_EQ(log->Count("exit", "Floor"), 1u);
                       EXPECT_TRUE(log->records.back().removed);
                       EXPECT_NE(b->GetComponent<Body2D>(), nullptr);
                   }},
        ChangeCase{"Teleport",
                   [](Object* b, Object*) {
                       // The check runs before any further step, so the ball must be at 8 within
                       // 1e-4; a fall or a position overwritten by the running step would show.
                       b->GetComponent<Body2D>()->SetPosition({0, 8});
                   },
                   [](Object* b, ContactLog*) { EXPECT_NEAR(b->transform().Position().y, 8, 1e-4f); }},
        ChangeCase{
            "MakeStatic", [](Object* b, Object*) { b->GetComponent<Body2D>()->SetType(BodyType2D::Static); },
            [](Object* b, ContactLog*) { EXPECT_EQ(b->GetComponent<Body2D>()->Velocity(), glm::vec2(0)); }},
        ChangeCase{
            "Deactivate", [](Object* b, Object*) { b->SetActive(false); },
            [](Object* b, ContactLog*) { EXPECT_FALSE(b->GetComponent<CircleCollider2D>()->IsInWorld()); },
            false},
        ChangeCase{
            "AddCollider",
            [](Object* b, Object*) {
                // The new box joins the body from inside the callback, which makes two colliders
                // together with the ball's circle.
                b->AddComponent<BoxCollider2D>()->SetSize({3, 0.1f});
            },
            [](Object* b, ContactLog*) { EXPECT_EQ(b->GetComponent<Body2D>()->Colliders().size(), 2u); }}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

// Re-enabling a sensor from its own exit could loop within one step. The rule kept here is that
// the new overlap waits for the next step, so a step holds at most one enter and one exit for the
// pair.
TEST_F(ContactsTest, EnterAndExitNeverComeTwiceForAPairInOneStep) {
    Physics2D::SetGravity({0, 0});
    Object* zone = Box("Zone", {0, 0}, {2, 2});
    auto* sensor = zone->GetComponent<BoxCollider2D>();
    sensor->SetTrigger(true);
    ContactLog* onZone = Listen(zone);
    int toggles = 0;
    // Off on enter, straight back on from the exit that raises.
    onZone->action = [&](const ContactRecord& r, Collider2D&) {
        // The counter goes up with each enter, so enters one to three switch the sensor off and
        // the fourth leaves it on. That gives four enters, three exits and a sensor that ends up
        // in the world.
        if (r.phase == "trigger-enter" && toggles++ < 3) sensor->SetEnabled(false);
        if (r.phase == "trigger-exit") sensor->SetEnabled(true);
    };
    Ball("Ball", {0, 0});
    Steps(6);
    // Grouping by step number separates a repeat within one step, which is not allowed, from the
    // repeats across steps that this test provokes.
    std::map<unsigned long long, std::vector<std::string>> byStep;
    for (const ContactRecord& r : onZone->records) byStep[r.step].push_back(r.phase);
    for (auto& [step, phases] : byStep) {
        EXPECT_LE(std::count(phases.begin(), phases.end(), "trigger-enter"), 1) << "step " << step;
        EXPECT_LE(std::count(phases.begin(), phases.end(), "trigger-exit"), 1) << "step " << step;
    }
    EXPECT_EQ(onZone->Count("trigger-enter"), 4u) << "back in the step after each toggle";
    EXPECT_EQ(onZone->Count("trigger-exit"), 3u);
    EXPECT_TRUE(sensor->IsInWorld());
}

TEST_F(ContactsTest, TurningATriggerSolidWhileTouchingSwapsTheKind) {
    Physics2D::SetGravity({0, 0});
    auto* zone = Box("Zone", {0, 0}, {2, 2})->GetComponent<BoxCollider2D>();
    zone->SetTrigger(true);
    // The ball reaches down to 0.4 and the zone's top is at 1, so they overlap by 0.6 when the
    // zone turns solid.
    ContactLog* ball = Listen(Ball("Ball", {0, 0.9f}, 0.5f));
    Steps(2);
    zone->SetTrigger(false);
    Steps(2);
    std::vector<std::string> seen;
    for (const std::string& p : ball->Phases())
        if (p.find("stay") == std::string::npos) seen.push_back(p);
    // The trigger overlap is closed with its own exit before the solid contact opens, so a
    // receiver never has both kinds running for one pair.
    EXPECT_EQ(seen, (std::vector<std::string>{"trigger-enter:Zone", "trigger-exit:Zone", "enter:Zone"}));
}

TEST_F(ContactsTest, AThrowingCallbackIsLoggedAndOthersStillHearIt) {
    ContactLog* floor = Listen(Floor());
    // The floor was made first and so hears the enter before the ball does. Its exception
    // therefore falls in the middle of delivery, and the ball's record shows that the remaining
    // receivers are still called.
    floor->action = [](const ContactRecord& r, Collider2D&) {
        if (r.phase == "enter") throw std::runtime_error("boom");
    };
    ContactLog* ball = Listen(Ball("Ball", {0, 1}));
    Steps(40);
    EXPECT_EQ(ball->Count("enter", "Floor"), 1u);
    // The logged error names the hook that threw, and the next check finds the exception's own
    // message as well.
    EXPECT_TRUE(capture_.Contains(LogLevel::Error, "OnCollisionEnter2D"));
    EXPECT_TRUE(capture_.Contains(LogLevel::Error, "boom"));
}

}  // namespace
}  // namespace engine::test
