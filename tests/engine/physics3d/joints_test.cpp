// Spring and fixed joints: a long chain stays stable, the dead band applies no force, and a joint whose
// connected body leaves stops acting until it is set again.

#include <cmath>

#include "engine/physics3d/fixed_joint.h"
#include "engine/physics3d/spring_joint.h"
#include "physics3d_fixture.h"

namespace engine {
namespace {

struct ChainCase {
    const char* name;
    bool onFloor;  // lying on a floor under gravity and kicked, else released stretched in empty space
};

class SpringChainTest : public Physics3DTest, public testing::WithParamInterface<ChainCase> {};

TEST_P(SpringChainTest, ThreeHundredSpheresStayStableForTenSeconds) {
    const bool onFloor = GetParam().onFloor;
    if (onFloor)
        Floor({400, 1, 20});
    else
        Physics::SetGravity({0, 0, 0});
    const int count = 300;
    const float spacing = onFloor ? 1.0f : 1.5f;  // in space every link starts half a metre too long
    std::vector<Body*> bodies;
    Body* previous = nullptr;
    for (int i = 0; i < count; ++i) {
        Object* ball = Ball({-150 + spacing * i, 0.4f, 0}, 0.4f, "Ball" + std::to_string(i));
        Body* body = ball->GetComponent<Body>();
        if (previous) {
            auto* spring = ball->AddComponent<SpringJoint>();
            spring->SetSpring(300);
            spring->SetDamper(2);
            spring->SetConnectedBody(previous);
            if (!onFloor) {
                spring->SetAutoConfigureConnectedAnchor(false);
                spring->SetMinDistance(1);
                spring->SetMaxDistance(1);
            }
        }
        previous = body;
        bodies.push_back(body);
    }
    if (onFloor) bodies.back()->SetVelocity({0, 0, 15});
    // Kinetic energy plus what the springs hold beyond their slack (a rest length of 1 in space).
    auto energy = [&] {
        float e = 0;
        for (int i = 0; i < count; ++i) {
            e += 0.5f * glm::dot(bodies[i]->Velocity(), bodies[i]->Velocity());
            if (onFloor || i == 0) continue;
            float excess =
                std::max(0.0f, glm::length(bodies[i]->Position() - bodies[i - 1]->Position()) - 1.025f);
            e += 0.5f * 300 * excess * excess;
        }
        return e;
    };
    const float given = energy();
    float fastest = 0, shortest = 1e9f, longest = 0, most = 0;
    for (int frame = 0; frame < 500; ++frame) {
        Step();
        for (int i = 0; i < count; ++i) {
            glm::vec3 p = bodies[i]->Position();
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << "ball " << i;
            fastest = std::max(fastest, glm::length(bodies[i]->Velocity()));
            if (i == 0) continue;
            float link = glm::length(p - bodies[i - 1]->Position());
            shortest = std::min(shortest, link);
            longest = std::max(longest, link);
        }
        most = std::max(most, energy());
    }
    // The step never adds energy; no link tears or folds; nothing outruns the kick or the release.
    EXPECT_LE(most, given * 1.02f);
    EXPECT_LT(energy(), given);
    EXPECT_LT(fastest, 20.0f);
    EXPECT_LT(longest, 2.0f);
    EXPECT_GT(shortest, 0.3f);
}

INSTANTIATE_TEST_SUITE_P(Chains, SpringChainTest,
                         testing::Values(ChainCase{"KickedOnFloor", true},
                                         ChainCase{"ReleasedStretched", false}),
                         [](const testing::TestParamInfo<ChainCase>& info) { return info.param.name; });

class SpringPairTest : public Physics3DTest {
protected:
    void SetUp() override {
        Physics3DTest::SetUp();
        Physics::SetGravity({0, 0, 0});
        a = Ball({0, 0, 0}, 0.2f, "A");
        b = Ball({2, 0, 0}, 0.2f, "B");
        spring = a->AddComponent<SpringJoint>();
        spring->SetAutoConfigureConnectedAnchor(false);
        spring->SetConnectedBody(b->GetComponent<Body>());
        spring->SetMinDistance(1);
        spring->SetMaxDistance(3);
        spring->SetTolerance(0);
        spring->SetSpring(20);
    }
    float SpeedA() const { return glm::length(a->GetComponent<Body>()->Velocity()); }

    Object* a = nullptr;
    Object* b = nullptr;
    SpringJoint* spring = nullptr;
};

TEST_F(SpringPairTest, AppliesNoForceInsideItsRangeAndPullsOrPushesOutside) {
    struct Case {
        float x;
        float direction;  // sign of A's resulting x velocity
    };
    for (Case c : {Case{2, 0}, Case{5, 1}, Case{0.5f, -1}}) {
        a->GetComponent<Body>()->SetPosition({0, 0, 0});
        a->GetComponent<Body>()->SetVelocity({0, 0, 0});
        b->GetComponent<Body>()->SetPosition({c.x, 0, 0});
        b->GetComponent<Body>()->SetVelocity({0, 0, 0});
        Step(3);
        float vx = a->GetComponent<Body>()->Velocity().x;
        if (c.direction == 0)
            EXPECT_EQ(vx, 0.0f) << "at " << c.x;
        else
            EXPECT_GT(vx * c.direction, 0.05f) << "at " << c.x;
        EXPECT_NEAR(b->GetComponent<Body>()->Velocity().x, -vx, 1e-4f);  // equal and opposite
    }
}

TEST_F(SpringPairTest, StopsWhenTheConnectedBodyIsSwitchedOffAndReArmsWhenSetAgain) {
    b->GetComponent<Body>()->SetPosition({6, 0, 0});
    b->SetActive(false);
    Step(10);
    EXPECT_EQ(SpeedA(), 0.0f);
    b->SetActive(true);
    Step(3);
    EXPECT_GT(SpeedA(), 0.05f);

    DestroyImmediate(b);
    a->GetComponent<Body>()->SetVelocity({0, 0, 0});
    Step(10);
    EXPECT_EQ(SpeedA(), 0.0f);
    Object* c = Ball({0, 6, 0}, 0.2f, "C");
    spring->SetConnectedBody(c->GetComponent<Body>());
    Step(3);
    EXPECT_GT(a->GetComponent<Body>()->Velocity().y, 0.05f);
}

TEST_F(Physics3DTest, SpringWithoutConnectedBodyHoldsToItsWorldPoint) {
    Object* ball = Ball({0, 5, 0}, 0.2f);
    auto* spring = ball->AddComponent<SpringJoint>();
    spring->SetSpring(200);
    spring->SetDamper(5);
    Step(300);
    // Sags by m g / k beyond the slack of its tolerance below the point it started at.
    EXPECT_NEAR(ball->transform().Position().y, 5 - spring->Tolerance() - 9.81f / 200, 0.005f);
}

TEST_F(Physics3DTest, FixedJointKeepsTheRelativePose) {
    Physics::SetGravity({0, 0, 0});
    Object* a = Ball({0, 0, 0}, 0.3f, "A");
    Object* b = Ball({1, 0, 0}, 0.3f, "B");
    b->AddComponent<FixedJoint>()->SetConnectedBody(a->GetComponent<Body>());
    Step();
    a->GetComponent<Body>()->SetVelocity({0, 2, 0});
    Step(50);
    // The pair moves and turns as one rigid piece.
    EXPECT_NEAR(glm::length(b->transform().Position() - a->transform().Position()), 1, 0.01f);
    EXPECT_GT(b->transform().Position().y, 0.3f);
}

TEST_F(Physics3DTest, FixedJointToTheWorldHoldsAgainstGravityUntilDisabled) {
    Object* ball = Ball({0, 5, 0});
    auto* joint = ball->AddComponent<FixedJoint>();
    Step(50);
    EXPECT_NEAR(ball->transform().Position().y, 5, 0.05f);
    joint->SetEnabled(false);
    Step(50);
    EXPECT_LT(ball->transform().Position().y, 4.0f);
}

}  // namespace
}  // namespace engine
