// Thin walls turned far in one step still hold the balls they sweep: the step sees the wall on its way,
// not only where it ends.

#include <cmath>
#include <numbers>
#include <vector>

#include "physics3d_fixture.h"

namespace engine {
namespace {

// Turns its object about z by a fixed angle each step, the other way every `reverseEvery` steps.
class StepTurner : public Component {
public:
    float degreesPerStep = 0;
    int reverseEvery = 0;
    void OnFixedUpdate() override {
        if (reverseEvery > 0 && ++steps_ % reverseEvery == 0) degreesPerStep = -degreesPerStep;
        transform().Rotate({0, 0, degreesPerStep}, Space::World);
    }

private:
    int steps_ = 0;
};

constexpr int kSectors = 8;
constexpr float kHub = 9;
constexpr float kRim = 15;

Object* Wall(Object* parent, float radius, float angle, const glm::vec3& size) {
    Object* wall = Object::Create("Wall", parent);
    const float a = glm::radians(angle);
    wall->transform().SetLocalPosition({radius * std::cos(a), radius * std::sin(a), 0});
    wall->transform().SetLocalEulerAngles({0, 0, angle});
    wall->AddComponent<BoxCollider>()->SetSize(size);
    return wall;
}

// The sector a point lies in, in the rotor's own frame.
int SectorOf(const Object& rotor, const glm::vec3& world) {
    const glm::vec3 local = glm::inverse(rotor.transform().Rotation()) * world;
    float angle = std::atan2(local.y, local.x);
    if (angle < 0) angle += 2 * std::numbers::pi_v<float>;
    return static_cast<int>(angle / (2 * std::numbers::pi_v<float>) * kSectors) % kSectors;
}

struct TurnCase {
    const char* name;
    float degreesPerStep;
    int reverseEvery = 0;
};

class SweptWallsTest : public Physics3DTest, public testing::WithParamInterface<TurnCase> {};

// Spokes 0.4 deep between a hub and a rim: at the rim a 10-degree step moves a spoke 2.6 units, far
// more than a spoke and a ball.
TEST_P(SweptWallsTest, SpokesTurningFastKeepEveryBallInItsSector) {
    Object* rotor = Object::Create("Rotor");
    auto* turner = rotor->AddComponent<StepTurner>();
    turner->degreesPerStep = GetParam().degreesPerStep;
    turner->reverseEvery = GetParam().reverseEvery;
    for (int i = 0; i < kSectors; ++i)
        Wall(rotor, (kHub + kRim) / 2, 360.0f / kSectors * i, {kRim - kHub + 0.4f, 0.4f, 2});
    const int rimPieces = 48;
    for (int i = 0; i < rimPieces; ++i) {
        const float angle = 360.0f / rimPieces * i;
        Wall(rotor, kRim, angle, {0.4f, 2 * kRim * std::tan(std::numbers::pi_v<float> / rimPieces) + 0.1f, 2})
            ->transform()
            .SetLocalEulerAngles({0, 0, angle});
        Wall(rotor, kHub, angle, {0.4f, 2 * kHub * std::tan(std::numbers::pi_v<float> / rimPieces) + 0.1f, 2});
    }
    struct Placed {
        Object* ball;
        int sector;
    };
    std::vector<Placed> balls;
    for (int s = 0; s < kSectors; ++s)
        for (int k = 0; k < 3; ++k) {
            const float a = glm::radians(360.0f / kSectors * (s + 0.5f));
            const float r = kHub + 1.5f + 2.0f * k;
            Object* ball = Ball({r * std::cos(a), r * std::sin(a), 0}, 0.25f);
            ball->GetComponent<Body>()->FreezePosition({false, false, true});
            balls.push_back({ball, s});
        }
    int crossed = 0;
    for (int frame = 0; frame < 300; ++frame) {
        Step();
        for (Placed& p : balls) {
            const int now = SectorOf(*rotor, p.ball->transform().Position());
            if (now != p.sector) ++crossed;
            p.sector = now;
        }
    }
    EXPECT_EQ(crossed, 0);
    for (const Placed& p : balls) {
        const float r = glm::length(glm::vec2(p.ball->transform().Position()));
        EXPECT_GT(r, kHub);
        EXPECT_LT(r, kRim);
    }
}

INSTANTIATE_TEST_SUITE_P(Speeds, SweptWallsTest,
                         testing::Values(TurnCase{"Slow", 1}, TurnCase{"FiveHundredDegreesPerSecond", 10},
                                         TurnCase{"BackAndForth", 10, 25}),
                         [](const testing::TestParamInfo<TurnCase>& info) { return info.param.name; });

}  // namespace
}  // namespace engine
