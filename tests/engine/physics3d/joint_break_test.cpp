// A spring joint with a break distance lets go for good once its ends are pulled farther apart, and is
// mended only by connecting a body again.

#include <cmath>

#include "engine/core/log.h"
#include "engine/physics3d/spring_joint.h"
#include "physics3d_fixture.h"

namespace engine {
namespace {

class SpringBreakTest : public Physics3DTest {
protected:
    void SetUp() override {
        Physics3DTest::SetUp();
        Physics::SetGravity({0, 0, 0});
        a = Ball({0, 0, 0}, 0.2f, "A")->GetComponent<Body>();
        b = Ball({2, 0, 0}, 0.2f, "B")->GetComponent<Body>();
        spring = a->object().AddComponent<SpringJoint>();
        spring->SetAutoConfigureConnectedAnchor(false);
        spring->SetConnectedBody(b);
        spring->SetMaxDistance(1);
        spring->SetTolerance(0);
        spring->SetSpring(50);
        spring->SetBreakDistance(3);
    }
    // Both still, B at `x`, then `steps` steps; A's speed after them.
    float PullAt(float x, int steps = 3) {
        a->SetPosition({0, 0, 0});
        a->SetVelocity({0, 0, 0});
        b->SetPosition({x, 0, 0});
        b->SetVelocity({0, 0, 0});
        Step(steps);
        return glm::length(a->Velocity());
    }

    Body* a = nullptr;
    Body* b = nullptr;
    SpringJoint* spring = nullptr;
};

TEST_F(SpringBreakTest, PullsUpToItsBreakDistanceAndLetsGoForGoodBeyondIt) {
    EXPECT_GT(PullAt(2.9f), 0.05f);
    EXPECT_FALSE(spring->Broken());
    PullAt(3.2f, 1);
    EXPECT_TRUE(spring->Broken());
    // Broken, it pulls no more, even back within its break distance.
    EXPECT_EQ(PullAt(3.2f), 0.0f);
    EXPECT_EQ(PullAt(2.5f), 0.0f);
    EXPECT_TRUE(spring->Broken());
    spring->SetConnectedBody(b);
    EXPECT_FALSE(spring->Broken());
    EXPECT_GT(PullAt(2.5f), 0.05f);
}

TEST_F(SpringBreakTest, ANegativeOrUndefinedBreakDistanceIsRefused) {
    LogCapture capture;
    spring->SetBreakDistance(-1);
    spring->SetBreakDistance(std::nanf(""));
    EXPECT_EQ(spring->BreakDistance(), 3.0f);
    EXPECT_EQ(capture.Count(LogLevel::Error), 2u);
}

}  // namespace
}  // namespace engine
