// Static and kinematic colliders moved by transform writes push with the velocity of their motion,
// except bodies carried by the same moving ancestor, and except jumps.

#include <algorithm>
#include <cmath>

#include "engine/physics3d/mesh_collider.h"
#include "physics3d_fixture.h"

namespace engine {
namespace {

// Turns its object about z at a fixed rate, one write per step.
class Turner : public Component {
public:
    float degreesPerSecond = 0;
    float until = 1e9f;
    void OnFixedUpdate() override {
        if (Time::TimeSinceStartup() > until) return;
        transform().Rotate({0, 0, degreesPerSecond * Time::FixedDeltaTime()}, Space::World);
    }
};

// Moves its object along a fixed velocity, one write per step.
class Mover : public Component {
public:
    glm::vec3 velocity{0};
    void OnFixedUpdate() override { transform().Translate(velocity * Time::FixedDeltaTime(), Space::World); }
};

TEST_F(Physics3DTest, BallUnderAParentTurning500DegreesPerSecondStaysInsideItsRing) {
    Object* maze = Object::Create("Maze");
    maze->AddComponent<Turner>()->degreesPerSecond = 500;
    const int walls = 24;
    const float radius = 3;
    for (int i = 0; i < walls; ++i) {
        float angle = 360.0f / walls * i;
        Object* wall = Object::Create("Wall" + std::to_string(i), maze);
        wall->transform().SetLocalPosition(
            {radius * std::cos(glm::radians(angle)), radius * std::sin(glm::radians(angle)), 0});
        wall->transform().SetLocalEulerAngles({0, 0, angle});
        wall->AddComponent<BoxCollider>()->SetSize({0.4f, 0.9f, 2});
    }
    Object* ball = Ball({0, -2, 0}, 0.4f, "Ball", maze);
    auto* body = ball->GetComponent<Body>();
    body->FreezePosition({false, false, true});
    body->SetContinuousCollision(true);
    float worst = 0, fastest = 0;
    for (int frame = 0; frame < 500; ++frame) {
        Step();
        glm::vec3 p = ball->transform().Position();
        worst = std::max(worst, std::hypot(p.x, p.y));
        fastest = std::max(fastest, glm::length(body->Velocity()));
    }
    EXPECT_LT(worst, radius - 0.2f);
    // Not flung around by the walls: no faster than falling across the ring would make it.
    EXPECT_LT(fastest, 15.0f);
}

// A carried ball moves with its parent and gets no push; a ball outside it is pushed.
TEST_F(Physics3DTest, MovingWallsPushOnlyBodiesOutsideTheirAncestor) {
    Physics::SetGravity({0, 0, 0});
    Object* cart = Object::Create("Cart");
    cart->AddComponent<Mover>()->velocity = {2, 0, 0};
    for (float z : {0.0f, 5.0f}) {
        Object* wall = Object::Create("Wall", cart);
        wall->transform().SetLocalPosition({0, 0, z});
        wall->AddComponent<BoxCollider>()->SetSize({1, 2, 2});
    }
    Object* rider = Ball({1, 0, 0}, 0.5f, "Rider", cart);
    Object* outsider = Ball({1, 0, 5}, 0.5f, "Outsider");
    Step(50);
    EXPECT_LT(glm::length(rider->GetComponent<Body>()->Velocity()), 0.05f);
    EXPECT_NEAR(rider->transform().Position().x, 1 + 2 * 50 * kStep, 0.05f);  // carried along by teleport
    EXPECT_GT(outsider->GetComponent<Body>()->Velocity().x, 1.5f);
    EXPECT_GT(outsider->transform().Position().x, 2.0f);
}

struct JumpCase {
    const char* name;
    float distance;
    bool mark;
    bool pushes;
    bool query = false;  // a query between the write and the step syncs without taking the motion
};

class JumpTest : public Physics3DTest, public testing::WithParamInterface<JumpCase> {};

TEST_P(JumpTest, OnlyPerStepMotionPushes) {
    Physics::SetGravity({0, 0, 0});
    const JumpCase& c = GetParam();
    Object* block = Object::Create("Block");
    block->transform().SetPosition({-c.distance, 0, 0});
    block->AddComponent<BoxCollider>();
    Object* ball = Ball({0.95f, 0, 0}, 0.5f);  // the block's new place touches it
    Step(5);
    block->transform().SetPosition({0, 0, 0});
    if (c.mark) Physics::MarkTeleported(*block);
    if (c.query) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, &hit));
        EXPECT_EQ(hit.collider, block->GetComponent<BoxCollider>());
    }
    Step(3);
    float speed = ball->GetComponent<Body>()->Velocity().x;
    if (c.pushes)
        EXPECT_GT(speed, 10.0f);
    else
        EXPECT_LT(speed, 3.0f);
}

INSTANTIATE_TEST_SUITE_P(Moves, JumpTest,
                         testing::Values(JumpCase{"StepMotion", 0.5f, false, true},
                                         JumpCase{"MarkedTeleport", 0.5f, true, false},
                                         JumpCase{"LargeJump", 12, false, false},
                                         JumpCase{"StepMotionSeenByAQuery", 0.5f, false, true, true},
                                         JumpCase{"MarkedTeleportSeenByAQuery", 0.5f, true, false, true}),
                         [](const testing::TestParamInfo<JumpCase>& info) { return info.param.name; });

TEST_F(Physics3DTest, NewlyActivatedShapeUnderTheBallPushesNothing) {
    Physics::SetGravity({0, 0, 0});
    Object* ball = Ball({0, 0, 0}, 0.5f);
    Step(2);
    Object* block = Object::Create("Block");
    block->transform().SetPosition({0, -0.9f, 0});
    block->AddComponent<BoxCollider>();
    Step(3);
    EXPECT_LT(glm::length(ball->GetComponent<Body>()->Velocity()), 3.0f);
}

enum class Plate { KinematicBody, StaticCollider };

class TiltingPlateTest : public Physics3DTest, public testing::WithParamInterface<Plate> {};

TEST_P(TiltingPlateTest, BallRollsOffTheLowSide) {
    Object* plate = Object::Create("Plate");
    auto* mesh = plate->AddComponent<MeshCollider>();
    // A 6 x 6 plate of triangles, 0.5 apart.
    std::vector<glm::vec3> v;
    std::vector<std::uint32_t> idx;
    const int n = 12;
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j) v.push_back({-3 + 0.5f * i, 0, -3 + 0.5f * j});
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            std::uint32_t a = i * (n + 1) + j, b = a + 1, c = a + n + 1, d = c + 1;
            idx.insert(idx.end(), {a, b, d, a, d, c});
        }
    mesh->SetMesh(v, idx);
    if (GetParam() == Plate::KinematicBody) plate->AddComponent<Body>()->SetKinematic(true);
    auto* turner = plate->AddComponent<Turner>();
    turner->degreesPerSecond = 45;
    turner->until = 1.0f;
    Object* ball = Ball({0, 0.5f, 0}, 0.5f);
    auto* log = ball->AddComponent<ContactLog>();
    Step(250);
    // Turned +45 about z, the +x edge is high: the ball leaves over the -x edge and falls.
    glm::vec3 p = ball->transform().Position();
    EXPECT_LT(p.x, -2.0f);
    EXPECT_LT(p.y, -3.0f);
    // It may hop over triangle edges on the way; it ends off the plate.
    ASSERT_FALSE(log->entries.empty());
    EXPECT_EQ(log->entries.front().text, "collision-enter Plate");
    EXPECT_EQ(log->entries.back().text, "collision-exit Plate");
}

INSTANTIATE_TEST_SUITE_P(Kinds, TiltingPlateTest,
                         testing::Values(Plate::KinematicBody, Plate::StaticCollider),
                         [](const testing::TestParamInfo<Plate>& info) {
                             return info.param == Plate::KinematicBody ? "KinematicBody" : "StaticCollider";
                         });

// Turns its object about a point by a fixed angle per step up to a limit, as the tilt input does.
class PivotTilter : public Component {
public:
    Ref<Object> pivot;
    glm::vec3 axis{0, 0, 1};
    float degreesPerStep = 0;
    float limit = 0;
    float turned = 0;
    void OnFixedUpdate() override {
        float turn = std::clamp(limit - turned, -std::fabs(degreesPerStep), std::fabs(degreesPerStep));
        if (turn == 0 || !pivot) return;
        transform().RotateAround(pivot->transform().Position(), axis, turn);
        turned += turn;
    }
};

// The tilting-shape game's numbers: a ball of radius 0.5 under ten times earth gravity, steps of
// 0.005 s, its shape turned about the ball's centre by up to 4.7 degrees a step, so the surface under
// the ball slides by at 8 m/s. What the ball does: the turning surface only slides under it, so it is
// neither flung nor pushed through; it sinks into the shape by about a centimetre while it turns, gets
// below 1 m/s of drift and a spin of about 500 degrees per second from friction, and once the tilt holds
// at 45 degrees it rolls down the low side (about 12 m/s after 0.2 s), still touching the shape.
TEST_P(TiltingPlateTest, AtFullTiltSpeedAboutTheBallsCentreTheBallStaysOnAndRollsDown) {
    Time::SetFixedDeltaTime(0.005f);
    Physics::SetGravity({0, -98.1f, 0});
    Object* plate = Object::Create("Plate");
    plate->AddComponent<BoxCollider>()->SetSize({8, 0.5f, 8});
    plate->transform().SetPosition({0, -0.25f, 0});
    if (GetParam() == Plate::KinematicBody) plate->AddComponent<Body>()->SetKinematic(true);
    Object* ball = Ball({0, 0.5f, 0}, 0.5f);
    auto* body = ball->GetComponent<Body>();
    for (int i = 0; i < 40; ++i) rt.RunFrames(1, 0.005f);
    auto* tilter = plate->AddComponent<PivotTilter>();
    tilter->pivot = ball;
    tilter->degreesPerStep = 4.7f;
    tilter->limit = 45;
    // Height of the ball's centre over the plate's top face, and its speed, while the shape turns.
    auto gap = [&] {
        glm::vec3 up = plate->transform().Up();
        glm::vec3 top = plate->transform().Position() + up * 0.25f;
        return glm::dot(ball->transform().Position() - top, up);
    };
    float lowest = 1e9f, highest = -1e9f, fastest = 0;
    for (int i = 0; i < 12; ++i) {  // the tilt takes 10 steps
        rt.RunFrames(1, 0.005f);
        lowest = std::min(lowest, gap());
        highest = std::max(highest, gap());
        fastest = std::max(fastest, glm::length(body->Velocity()));
    }
    EXPECT_GT(lowest, 0.48f) << "it sank into the shape";
    EXPECT_LT(highest, 0.51f) << "it was thrown off the shape";
    EXPECT_LT(fastest, 2.0f) << "the sliding surface pushed it";
    for (int i = 0; i < 40; ++i) rt.RunFrames(1, 0.005f);
    glm::vec3 p = ball->transform().Position();
    // Turned +45 about z, the -x side is low: it rolls that way, still on the plate.
    EXPECT_LT(p.x, -0.5f);
    EXPECT_LT(p.y, 0);
    EXPECT_NEAR(gap(), 0.5f, 0.02f);
    EXPECT_GT(glm::length(body->Velocity()), 8.0f);
}

}  // namespace
}  // namespace engine
