// Static and kinematic colliders moved by transform writes push with the velocity of their motion,
// except bodies carried by the same moving ancestor, and except jumps.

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
                                         JumpCase{"LargeJump", 12, false, false}),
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

}  // namespace
}  // namespace engine
