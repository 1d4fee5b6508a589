/*
 * Holds BallMath's pure functions to worked values, with no scene or physics running. Most checks
 * are tables: a small struct carries the inputs with the expected answer, and one parameterised
 * body runs for each row. Rows sit at or near the points where a formula changes, so a moved
 * threshold or a lost clamp fails a named case.
 */
#include <gtest/gtest.h>

#include "games/ballvornel/ball/ball_math.h"

namespace ballvornel {
namespace {

struct VolumeCase {
    glm::vec3 velocity;
    bool grounded;
    float volume;
};

class RollingVolumeTest : public testing::TestWithParam<VolumeCase> {};

// The rows fit horizontal speed over 20, capped at 1: {6, 40, 8} has a ground speed of 10 and
// gives 0.5, its vertical 40 counting for nothing.
TEST_P(RollingVolumeTest, FollowsTheGroundSpeedOnlyOnTheGround) {
    EXPECT_NEAR(BallMath::RollingVolume(GetParam().velocity, GetParam().grounded), GetParam().volume, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, RollingVolumeTest,
                         testing::Values(VolumeCase{{10, 0, 0}, true, 0.5f},
                                         VolumeCase{{0, -50, 30}, true, 1},
                                         VolumeCase{{6, 40, 8}, true, 0.5f}, VolumeCase{{30, 0, 0}, false, 0},
                                         VolumeCase{{0, 0, 0}, true, 0}));

// The second argument is half the width, so 405 over 270 less 1 gives 0.5.
TEST(StereoPanTest, RunsFromLeftEdgeToRightEdge) {
    EXPECT_FLOAT_EQ(BallMath::StereoPan(0, 270), -1);
    EXPECT_FLOAT_EQ(BallMath::StereoPan(270, 270), 0);
    EXPECT_FLOAT_EQ(BallMath::StereoPan(540, 270), 1);
    EXPECT_FLOAT_EQ(BallMath::StereoPan(405, 270), 0.5f);
}

struct JoltCase {
    float acceleration;
    std::optional<HapticManager::Type> pulse;
};

class JoltTest : public testing::TestWithParam<JoltCase> {};

TEST_P(JoltTest, HardImpactsPulse) {
    EXPECT_EQ(BallMath::JoltFor(GetParam().acceleration), GetParam().pulse);
}

// Both thresholds belong to the stronger side: 299 gives no pulse, 300 already gives Select and
// 600 already gives Light.
INSTANTIATE_TEST_SUITE_P(Impacts, JoltTest,
                         testing::Values(JoltCase{299, std::nullopt},
                                         JoltCase{300, HapticManager::Type::Select},
                                         JoltCase{450, HapticManager::Type::Select},
                                         JoltCase{600, HapticManager::Type::Light},
                                         JoltCase{5000, HapticManager::Type::Light}));

struct CameraCase {
    const char* name;
    float aspect;
    float shiftShare;  // of the distance; positive moves forward
};

class CameraShiftTest : public testing::TestWithParam<CameraCase> {};

// A narrower screen backs the camera off by reference aspect over own aspect, less one: 0.5634 /
// 0.4618 - 1 is about 0.22 for TallPhone. A wider one leaves it in place.
TEST_P(CameraShiftTest, KeepsTheWholeReferenceScreenVisible) {
    float d = 17.08f;
    EXPECT_NEAR(BallMath::CameraForwardShift(d, 640.0f / 1136.0f, GetParam().aspect) / d,
                GetParam().shiftShare, 0.005f);
}

INSTANTIATE_TEST_SUITE_P(Screens, CameraShiftTest,
                         testing::Values(CameraCase{"Phone", 1080.0f / 1920.0f, -0.0016f},
                                         CameraCase{"TallPhone", 1125.0f / 2436.0f, -0.22f},
                                         CameraCase{"Tablet", 1536.0f / 2048.0f, 0.0f}),
                         [](const testing::TestParamInfo<CameraCase>& info) { return info.param.name; });

struct TrailCase {
    float speed;
    float target, rate;
};

class TrailTest : public testing::TestWithParam<TrailCase> {};

TEST_P(TrailTest, AimsAtAboutFiveUnitsOfTrail) {
    BallMath::TrailAim aim = BallMath::TrailTarget(GetParam().speed);
    EXPECT_NEAR(aim.target, GetParam().target, 1e-5f);
    EXPECT_EQ(aim.rate, GetParam().rate);
}

// The target is 5 over the speed, capped at 1 second, which also covers speed 0.
INSTANTIATE_TEST_SUITE_P(Speeds, TrailTest,
                         testing::Values(TrailCase{0, 1, 0.8f}, TrailCase{25, 0.2f, 3}, TrailCase{5, 1, 0.8f},
                                         TrailCase{10, 0.5f, 3}));

// Each step covers rate times frame time of the gap to the target: from 1.0 towards 0.2 at rate 3
// for 0.1 s gives 0.76. At speed 1000 the target 0.005 lies under the floor, so 0.01 comes back.
TEST(TrailTest, EasesAndStaysBetweenAHundredthAndOneSecond) {
    EXPECT_NEAR(BallMath::NextTrailTime(0.5f, 0, 0.1f), 0.5f + 0.5f * 0.08f, 1e-5f);
    EXPECT_NEAR(BallMath::NextTrailTime(1.0f, 25, 0.1f), 1.0f - 0.8f * 0.3f, 1e-5f);
    EXPECT_EQ(BallMath::NextTrailTime(0.0f, 1000, 1.0f), 0.01f);
}

}  // namespace
}  // namespace ballvornel
