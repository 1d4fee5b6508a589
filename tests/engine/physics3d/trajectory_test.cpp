// An impulse-launched body follows the analytic path p0 + v0 t + g t^2 / 2 under each gravity.

#include <cmath>

#include "physics3d_fixture.h"

namespace engine {
namespace {

struct LaunchCase {
    const char* name;
    glm::vec3 gravity;
    // When false, the world gravity is still set and the body itself has to ignore it.
    bool useGravity;
};

class LaunchTest : public Physics3DTest, public testing::WithParamInterface<LaunchCase> {};

TEST_P(LaunchTest, MatchesAnalyticTrajectory) {
    const LaunchCase& c = GetParam();
    Physics::SetGravity(c.gravity);
    glm::vec3 start(0, 50, 0);
    Object* ball = Ball(start, 0.25f);
    auto* body = ball->GetComponent<Body>();
    // The mass must be set before the impulse, which is divided by it: (6, 8, -4) / 2 gives a
    // launch velocity of (3, 4, -2).
    body->SetMass(2);
    body->SetUseGravity(c.useGravity);
    body->SetAngularDrag(0);
    const glm::vec3 impulse(6, 8, -4);
    body->AddForce(impulse, ForceMode::Impulse);
    // No step has run yet, so the impulse must change the velocity at once.
    EXPECT_EQ(body->Velocity(), impulse / 2.0f);

    glm::vec3 g = c.useGravity ? c.gravity : glm::vec3(0);
    for (int frame = 1; frame <= 75; ++frame) {
        Step();
        float t = frame * kStep;
        glm::vec3 expected = start + impulse / 2.0f * t + 0.5f * g * t * t;
        // A semi-implicit Euler step is ahead of the curve by g * dt * t / 2.
        float tolerance = glm::length(g) * kStep * t + 1e-3f;
        // The tolerance is twice the expected lead. With Earth gravity at t = 1.5 the lead is
        // about 0.147 and the limit about 0.295; with gravity off only 0.001 remains.
        ASSERT_LE(glm::length(ball->transform().Position() - expected), tolerance) << "at t=" << t;
        // Velocity gets a much tighter limit, because adding g * dt each step gives g * t exactly
        // except for rounding.
        ASSERT_LE(glm::length(body->Velocity() - (impulse / 2.0f + g * t)), 1e-3f + glm::length(g) * 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(Gravities, LaunchTest,
                         testing::Values(LaunchCase{"Earth", {0, -9.81f, 0}, true},
                                         LaunchCase{"Half", {0, -4.905f, 0}, true},
                                         LaunchCase{"Double", {0, -19.62f, 0}, true},
                                         LaunchCase{"Sideways", {3, -2, 1}, true},
                                         LaunchCase{"GravityOff", {0, -9.81f, 0}, false}),
                         [](const testing::TestParamInfo<LaunchCase>& info) { return info.param.name; });

}  // namespace
}  // namespace engine
