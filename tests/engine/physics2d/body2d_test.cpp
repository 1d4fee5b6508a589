// Body motion through the components: impulses, forces, units, teleports, types and moves.

#include <cmath>

#include "engine/core/log.h"
#include "engine/physics2d/physics2d_world.h"
#include "physics2d_fixture.h"

namespace engine::test {
namespace {

class Body2DTest : public Physics2DTest {};

// One ballistic run. The velocity is the wanted launch speed, and the test turns it into an
// impulse.
struct Launch {
    float gravityScale;
    glm::vec2 velocity;
    float mass;
};

class LaunchTest : public Physics2DTest, public ::testing::WithParamInterface<Launch> {};

TEST_P(LaunchTest, ImpulseLaunchFollowsTheAnalyticTrajectory) {
    const Launch& p = GetParam();
    Object* ball = Ball("Ball", {0, 0}, 0.25f);
    auto* body = ball->GetComponent<Body2D>();
    body->SetMass(p.mass);
    body->SetGravityScale(p.gravityScale);
    body->SetAngularDrag(0);
    // An impulse changes velocity by impulse / mass, so multiplying by the mass gives the same
    // launch speed for any mass: {2, 6} at mass 3 needs {6, 18}.
    body->AddForce(p.velocity * p.mass, ForceMode2D::Impulse);

    // A negative scale makes this positive, so that case accelerates upwards.
    float g = -9.81f * p.gravityScale;
    // Fifty steps of 0.02 s make one second, which is why the last velocity check uses g * 1.0.
    for (int n = 1; n <= 50; ++n) {
        Steps(1);
        float t = n * kStep;
        glm::vec2 expected(p.velocity.x * t, p.velocity.y * t + 0.5f * g * t * t);
        // Box2D integrates semi-implicitly: it runs ahead of the curve by g*dt*t/2.
        float tolerance = 0.5f * std::abs(g) * kStep * t + 1e-3f;
        ASSERT_NEAR(body->Position().x, expected.x, 1e-3f) << "step " << n;
        ASSERT_NEAR(body->Position().y, expected.y, tolerance) << "step " << n;
        ASSERT_NEAR(ball->transform().Position().y, body->Position().y, 1e-5f) << "pose written back";
    }
    EXPECT_NEAR(body->Velocity().y, p.velocity.y + g * 1.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(GravityScales, LaunchTest,
                         ::testing::Values(Launch{1, {3, 8}, 1}, Launch{0, {4, 2}, 1},
                                           Launch{0.5f, {2, 6}, 3}, Launch{2, {1, 12}, 0.5f},
                                           Launch{-1, {-3, -4}, 2}));

// A force is used up by the step that follows it: 10 / 2 * 0.02 = 0.1 units per second. Three more
// steps must leave that unchanged, with gravity off so nothing else adds to it.
TEST_F(Body2DTest, ForceActsForOneStepOnly) {
    auto* body = Ball("Ball", {0, 0})->GetComponent<Body2D>();
    body->SetGravityScale(0);
    body->SetMass(2);
    body->AddForce({10, 0});
    Steps(1);
    EXPECT_NEAR(body->Velocity().x, 10.0f / 2.0f * kStep, 1e-5f);
    Steps(3);
    EXPECT_NEAR(body->Velocity().x, 10.0f / 2.0f * kStep, 1e-5f);
}

// Pushes given to a body that is out of the world, or on its way in, are kept for it.
struct EntryPush {
    // Becomes the last part of the test's name, so it may hold just letters and digits.
    const char* name;
    ForceMode2D mode;
    float amount;
    float speed;  // along x once in: mass 2, one step
    float spin;   // degrees per second from the torque
};

class EntryPushTest : public Physics2DTest, public ::testing::WithParamInterface<EntryPush> {
protected:
    // Returns a body that is set up but inactive, thus out of the world. The shards stand 3 units
    // apart with a radius of 0.5, so they don't touch, and without gravity and angular drag their
    // speed comes from the pushes alone.
    Object* Shard(int i) {
        Object* shard = Ball("Shard" + std::to_string(i), {10.0f + 3 * i, 5}, 0.5f);
        auto* body = shard->GetComponent<Body2D>();
        body->SetMass(2);
        body->SetGravityScale(0);
        body->SetAngularDrag(0);
        shard->SetActive(false);
        return shard;
    }
    // Uses the three ways to push. An amount of 20 gives a torque of 0.2, which over an inertia of
    // 0.25 is 0.8 radians or about 45.8 degrees per second.
    static void Push(Body2D& body, const EntryPush& p) {
        body.AddForce({p.amount, 0}, p.mode);
        body.AddTorque(p.amount * 0.01f, p.mode);
        // Off-centre pushes above and below the centre cancel in turn and add along x.
        body.AddForceAtPosition({p.amount * 0.5f, 0}, body.Position() + glm::vec2(0, 0.25f), p.mode);
        // Half the amount acts 0.25 above the centre and half below, so for 20 the turning parts
        // are -2.5 and +2.5, and the sum along x is another 20.
        body.AddForceAtPosition({p.amount * 0.5f, 0}, body.Position() - glm::vec2(0, 0.25f), p.mode);
    }
    // The central push and the two halves give the listed speed once each, hence the factor 2. The
    // tolerances are a thousandth of the expected values, so speed and spin must be positive.
    void ExpectPushed(Body2D& body) {
        const EntryPush& p = GetParam();
        EXPECT_NEAR(body.Velocity().x, 2 * p.speed, 2 * p.speed * 1e-3f) << body.object().Name();
        EXPECT_NEAR(body.AngularVelocity(), p.spin, p.spin * 1e-3f) << body.object().Name();
    }
};

TEST_P(EntryPushTest, IsAppliedWhenABodyActivatedInACallbackEnters) {
    Box("Floor", {0, -0.5f}, {10, 1});
    Object* piece = Ball("Piece", {0, 1});
    std::vector<Object*> shards;
    for (int i = 0; i < 4; ++i) shards.push_back(Shard(i));
    ContactLog* onPiece = Listen(piece);
    bool shattered = false;
    onPiece->action = [&](const ContactRecord& r, Collider2D&) {
        // The flag keeps a later contact from pushing the shards a second time. It also ends the
        // loop that waits for the landing.
        if (r.phase != "enter" || shattered) return;
        shattered = true;
        for (Object* shard : shards) {
            // Activated and pushed from inside a contact callback, so the push comes while the
            // body is still on its way into the world.
            shard->SetActive(true);
            Push(*shard->GetComponent<Body2D>(), GetParam());
        }
    };
    for (int i = 0; i < 60 && !shattered; ++i) Steps(1);
    ASSERT_TRUE(shattered);
    // One step lets the shards enter and applies the stored pushes. For the Force case it must be
    // exactly one, as the listed speed counts a single step.
    Steps(1);
    for (Object* shard : shards) ExpectPushed(*shard->GetComponent<Body2D>());
}

TEST_P(EntryPushTest, IsAppliedWhenABodyThatWasOutEnters) {
    Object* shard = Shard(0);
    auto* body = shard->GetComponent<Body2D>();
    Push(*body, GetParam());
    // Steps without the body must neither move it nor use up the stored push.
    Steps(2);
    EXPECT_EQ(body->Velocity(), glm::vec2(0)) << "nothing moves a body out of the world";
    shard->SetActive(true);
    Steps(1);
    ExpectPushed(*body);
    Steps(3);
    ExpectPushed(*body);  // applied once
}

// Disc of radius 0.5 and mass 2: I = 0.25. Force: one step of 0.02 s. Box2D caps a step's travel at
// 2 units, so the impulse stays below 100 units per second.
INSTANTIATE_TEST_SUITE_P(
    Modes, EntryPushTest,
    ::testing::Values(EntryPush{"Impulse", ForceMode2D::Impulse, 20, 10, 0.2f / 0.25f * 57.29578f},
                      EntryPush{"Force", ForceMode2D::Force, 500, 5, 5.0f / 0.25f * kStep * 57.29578f}),
    [](const ::testing::TestParamInfo<EntryPush>& info) { return info.param.name; });

// 90 degrees per second for 50 steps of 0.02 s is a quarter turn, seen in both the body and the
// transform.
TEST_F(Body2DTest, AngularVelocityIsInDegreesPerSecondAndTurnsTheTransform) {
    Object* ball = Ball("Ball", {0, 0});
    auto* body = ball->GetComponent<Body2D>();
    body->SetGravityScale(0);
    body->SetAngularDrag(0);
    body->SetAngularVelocity(90);
    EXPECT_FLOAT_EQ(body->AngularVelocity(), 90);
    Steps(50);
    EXPECT_NEAR(body->Rotation(), 90, 0.01f);
    EXPECT_NEAR(ball->transform().EulerAngles().z, 90, 0.01f);
}

TEST_F(Body2DTest, TorqueImpulseUsesTheInertiaOfTheExplicitMass) {
    auto* body = Ball("Ball", {0, 0}, 0.5f)->GetComponent<Body2D>();
    body->SetGravityScale(0);
    body->SetMass(4);
    // A solid disc: I = m r^2 / 2.
    body->AddTorque(1.0f, ForceMode2D::Impulse);
    // Mass 4 and radius 0.5 give I = 0.5, so the impulse adds 2 radians, or about 114.6 degrees,
    // per second. It is read without a step because an impulse acts at once.
    EXPECT_NEAR(body->AngularVelocity(), 1.0f / (4 * 0.25f / 2) * 57.29578f, 1e-2f);
}

TEST_F(Body2DTest, AutoMassComesFromDensityAndExplicitMassSurvivesNewColliders) {
    Object* ball = Ball("Ball", {0, 0}, 0.5f);
    auto* body = ball->GetComponent<Body2D>();
    ball->GetComponent<CircleCollider2D>()->SetDensity(2);
    body->SetUseAutoMass(true);
    // Area times density: pi * 0.25 * 2, about 1.571.
    EXPECT_NEAR(body->Mass(), 3.14159265f * 0.25f * 2, 1e-4f);
    body->SetMass(5);
    // Passing the ball as the last argument puts the box under it, so its collider joins the same
    // body. With automatic mass this would change the mass, but the explicit 5 has to stay.
    Box("Extra", {1, 0}, {1, 1}, ball);
    EXPECT_EQ(body->Colliders().size(), 2u);
    EXPECT_FLOAT_EQ(body->Mass(), 5);
}

TEST_F(Body2DTest, TeleportsKeepTheVelocity) {
    Object* ball = Ball("Ball", {0, 0});
    auto* body = ball->GetComponent<Body2D>();
    body->SetGravityScale(0);
    body->SetVelocity({5, 0});

    body->SetPosition({10, 10});
    // The transform shows the new place at once, before a step.
    EXPECT_EQ(XY(ball->transform().Position()), glm::vec2(10, 10));
    Steps(1);
    // One step at the kept velocity adds 5 * 0.02 = 0.1 to the new position.
    EXPECT_NEAR(body->Position().x, 10.1f, 1e-4f);
    EXPECT_EQ(body->Velocity(), glm::vec2(5, 0));

    // A transform write is a teleport too.
    ball->transform().SetPosition({-3, 2, 0});
    Steps(1);
    EXPECT_NEAR(body->Position().x, -2.9f, 1e-4f);
    EXPECT_NEAR(body->Position().y, 2, 1e-4f);
    EXPECT_EQ(body->Velocity(), glm::vec2(5, 0));
}

TEST_F(Body2DTest, TypeSwitchesAtRunTime) {
    auto* body = Ball("Ball", {0, 0})->GetComponent<Body2D>();
    body->SetVelocity({1, 0});
    Steps(5);
    body->SetType(BodyType2D::Kinematic);
    // Five steps of falling have built up a downward speed. The switch keeps it, and it must then
    // stay constant.
    glm::vec2 v = body->Velocity();
    Steps(10);
    EXPECT_NEAR(body->Velocity().y, v.y, 1e-6f) << "gravity does not act on kinematic bodies";
    body->SetType(BodyType2D::Static);
    glm::vec2 at = body->Position();
    Steps(10);
    EXPECT_EQ(body->Position(), at);
    body->SetType(BodyType2D::Dynamic);
    Steps(10);
    // Ten steps are 0.2 s, in which a body falls about 0.2 units from rest, so 0.1 leaves room.
    EXPECT_LT(body->Position().y, at.y - 0.1f);
    EXPECT_FLOAT_EQ(body->Mass(), 1) << "mass comes back with the dynamic type";
}

TEST_F(Body2DTest, KinematicMovePositionArrivesInOneStepAndPushes) {
    Physics2D::SetGravity({0, 0});
    Object* pusher = Box("Pusher", {0, 0}, {1, 1});
    auto* body = pusher->AddComponent<Body2D>();
    body->SetType(BodyType2D::Kinematic);
    auto* crate = Ball("Crate", {1.2f, 0}, 0.5f)->GetComponent<Body2D>();

    // Covering 0.5 units in one step of 0.02 s takes 25 units per second. That speed belongs to
    // the move alone and is gone afterwards. The crate's near edge is at 1.2 - 0.5 = 0.7, in the
    // way of the box.
    body->MovePosition({0.5f, 0});
    body->MoveRotation(30);
    Steps(1);
    EXPECT_NEAR(body->Position().x, 0.5f, 1e-4f);
    EXPECT_NEAR(body->Rotation(), 30, 1e-2f);
    EXPECT_EQ(body->Velocity(), glm::vec2(0)) << "the move lasts one step";
    Steps(1);
    EXPECT_GT(crate->Velocity().x, 0.1f) << "the moving box pushed the crate";
}

TEST_F(Body2DTest, FreezeRotationIgnoresOffCentreImpulses) {
    auto* body = Ball("Ball", {0, 0})->GetComponent<Body2D>();
    body->SetFreezeRotation(true);
    // Acting 0.5 to the side of the centre, this would give a free body an angular impulse of 2.5.
    // A frozen one takes just the straight push.
    body->AddForceAtPosition({0, 5}, {0.5f, 0}, ForceMode2D::Impulse);
    Steps(5);
    EXPECT_EQ(body->AngularVelocity(), 0);
    EXPECT_EQ(body->Rotation(), 0);
    EXPECT_FLOAT_EQ(body->Mass(), 1);
}

TEST_F(Body2DTest, LinearDragFollowsBox2DsDamping) {
    auto* body = Ball("Ball", {0, 0})->GetComponent<Body2D>();
    body->SetGravityScale(0);
    body->SetLinearDrag(2);
    body->SetVelocity({10, 0});
    Steps(1);
    // Damping divides the speed by 1 + dt * drag: 10 / 1.04, about 9.615.
    EXPECT_NEAR(body->Velocity().x, 10 / (1 + kStep * 2), 1e-4f);
}

TEST_F(Body2DTest, NotSimulatedBodiesStandStillAndResumeWithTheirVelocity) {
    auto* body = Ball("Ball", {0, 0})->GetComponent<Body2D>();
    body->SetGravityScale(0);
    body->SetVelocity({2, 0});
    body->SetSimulated(false);
    Steps(10);
    EXPECT_EQ(body->Position(), glm::vec2(0));
    // Out of the simulation also means out of queries.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    body->SetSimulated(true);
    Steps(10);
    // The velocity set before the pause is still there: 2 * 10 * 0.02 = 0.4.
    EXPECT_NEAR(body->Position().x, 0.4f, 1e-4f);
}

TEST_F(Body2DTest, InterpolatedTransformShowsAPoseBetweenSteps) {
    Object* ball = Ball("Ball", {0, 0});
    auto* body = ball->GetComponent<Body2D>();
    body->SetGravityScale(0);
    body->SetInterpolation(Interpolation2D::Interpolate);
    body->SetVelocity({1, 0});
    rt_.Step(kStep);      // one step: at 0.02
    rt_.Step(kStep / 2);  // no step: halfway between the last two steps
    EXPECT_NEAR(body->Position().x, 0.02f, 1e-5f);
    EXPECT_NEAR(ball->transform().Position().x, 0.01f, 1e-5f);
    rt_.Step(kStep / 2);  // a step to 0.04 ends this frame: the transform shows the step before
    EXPECT_NEAR(body->Position().x, 0.04f, 1e-5f);
    EXPECT_NEAR(ball->transform().Position().x, 0.02f, 1e-5f);
    Steps(5);
    // Five steps on from 0.04. Had the blended transform been read back as a teleport, the body
    // would have lost ground to the pose shown.
    EXPECT_NEAR(body->Position().x, 0.14f, 1e-4f) << "interpolated writes are not teleports";
}

TEST_F(Body2DTest, BadValuesAreRefusedAndLogged) {
    auto* body = Ball("Ball", {0, 0})->GetComponent<Body2D>();
    body->SetMass(-1);
    body->SetVelocity({NAN, 0});
    body->SetPosition({INFINITY, 0});
    body->SetLinearDrag(-3);
    body->AddForce({NAN, NAN});
    // Each refused call leaves the earlier value in place and logs one error, which makes five.
    // The steps at the end would spread any NaN that had slipped into the simulation.
    EXPECT_FLOAT_EQ(body->Mass(), 1);
    EXPECT_EQ(body->Velocity(), glm::vec2(0));
    EXPECT_EQ(body->Position(), glm::vec2(0));
    EXPECT_EQ(body->LinearDrag(), 0);
    EXPECT_EQ(capture_.Count(LogLevel::Error), 5u);
    Steps(2);
    EXPECT_TRUE(std::isfinite(body->Position().y));
}

TEST_F(Body2DTest, NonFiniteTransformsAreRefusedAndTheLastPoseStays) {
    Object* ball = Ball("Ball", {0, 0});
    Object* wall = Box("Wall", {3, 0}, {1, 1});
    auto* body = ball->GetComponent<Body2D>();
    Steps(1);
    glm::vec2 at = body->Position();
    ball->transform().SetPosition({NAN, 0, 0});
    wall->transform().SetPosition({INFINITY, 0, 0});
    Steps(3);
    EXPECT_TRUE(std::isfinite(body->Position().x));
    // The ball falls along y, so x can be compared exactly with the last good pose.
    EXPECT_EQ(body->Position().x, at.x);
    EXPECT_TRUE(capture_.Contains(LogLevel::Error, "non-finite pose"));
    EXPECT_NE(Physics2D::OverlapPoint({3, 0}), nullptr) << "the wall stays where it was";
    // A refused pose does not block the body: the next finite write works as a normal teleport.
    ball->transform().SetPosition({1, 1, 0});
    Steps(1);
    EXPECT_NEAR(body->Position().x, 1, 1e-4f);
}

TEST_F(Body2DTest, TimeScaleZeroFreezesEverythingAndOneResumes) {
    Object* floor = Box("Floor", {0, -0.6f}, {10, 0.2f});
    Object* ball = Ball("Ball", {0, 0});
    ContactLog* contacts = Listen(floor);
    auto* body = ball->GetComponent<Body2D>();
    Steps(10);
    // Contacts must be reporting before the freeze, or the silence checked below would prove
    // nothing.
    ASSERT_GT(contacts->Count("stay"), 0u);
    // Set before the freeze, so that the single step after it has an upward motion to resume.
    body->SetVelocity({1, 3});
    glm::vec2 at = body->Position();
    size_t callbacks = contacts->records.size();
    Time::SetTimeScale(0);
    Steps(20);
    EXPECT_EQ(body->Position(), at);
    EXPECT_EQ(contacts->records.size(), callbacks) << "no callbacks while frozen";
    Time::SetTimeScale(1);
    Steps(1);
    EXPECT_GT(body->Position().y, at.y);
}

TEST_F(Body2DTest, GravityChangeWakesASleepingBody) {
    Box("Floor", {0, -1}, {10, 1});
    auto* body = Ball("Ball", {0, 0})->GetComponent<Body2D>();
    // Up to 300 steps, or 6 s, for the resting ball to fall asleep.
    for (int i = 0; i < 300 && !body->IsSleeping(); ++i) Steps(1);
    ASSERT_TRUE(body->IsSleeping());
    Physics2D::SetGravity({0, 9.81f});
    // Gravity now points up. Five steps add about 0.98 units per second, but a body left asleep
    // would not move at all.
    Steps(5);
    EXPECT_FALSE(body->IsSleeping());
    EXPECT_GT(body->Velocity().y, 0.5f);
}

// Makes its own runtimes instead of using the fixture, because it needs two in turn. The checks
// are of the EXPECT kind, so a failure still reaches the lines that restore gravity and logging.
TEST(Physics2DSettingsTest, GravityOutlivesRuntimesAndScenes) {
    Log::SetEnabled(false);
    Physics2D::ResetSettings();
    Physics2D::SetGravity({0, -98.1f});
    {
        // This runtime is gone at the end of the block, before the second one is made, so gravity
        // has to be kept outside both.
        Runtime rt;
        Object::Create("Warm-up")->AddComponent<Body2D>();
        rt.Step(kStep);
    }
    Runtime rt;
    auto* body = Object::Create("Ball")->AddComponent<Body2D>();
    rt.Step(kStep);
    // The first step of the new runtime already uses the setting: -98.1 * 0.02 = -1.962.
    EXPECT_NEAR(body->Velocity().y, -98.1f * kStep, 1e-3f);
    Physics2D::SetGravity({NAN, 0});
    EXPECT_EQ(Physics2D::Gravity(), glm::vec2(0, -98.1f));
    Physics2D::ResetSettings();
    EXPECT_EQ(Physics2D::Gravity(), glm::vec2(0, -9.81f));
    Log::SetEnabled(true);
}

}  // namespace
}  // namespace engine::test
