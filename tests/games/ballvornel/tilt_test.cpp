/*
 * Checks the arithmetic from finger travel to shape rotation, with no scene or physics running.
 * Travel is added up into a value, the value becomes limited target angles, and each step turns
 * the shape part of the way to them. The first suite covers travel to target, the later tests
 * cover the turn.
 */
#include <gtest/gtest.h>

#include "engine/core/math.h"
#include "games/ballvornel/input/tilt.h"

namespace ballvornel {
namespace {

// With these two numbers a pixel adds 0.1 * 0.005 = 0.0005 to the value. At 90 degrees per unit
// that is 0.045 degrees, the first row of the aim table.
constexpr float kStep = 0.005f;
constexpr float kSensitivity = 0.1f;

// The accumulated value after a swipe of `pixels` taken in pieces of 10, each its own physics step.
glm::vec3 Swipe(glm::vec3 value, glm::vec2 pixels) {
    glm::vec2 piece = pixels / 10.0f;
    for (int i = 0; i < 10; ++i) value = Tilt::Accumulate(value, piece, kSensitivity, kStep);
    return value;
}

struct AimCase {
    const char* name;
    glm::vec2 swipe;
    glm::vec2 back;  // a second swipe after the first
    glm::vec3 angles;
};

// Both swipes go through the same running value, so the second starts from wherever the first left
// it, even beyond the limit.
class TiltAimTest : public testing::TestWithParam<AimCase> {};

TEST_P(TiltAimTest, FingerTravelAimsTheTiltWithinFortyFiveDegrees) {
    const AimCase& c = GetParam();
    glm::vec3 target = Tilt::TargetAngles(Swipe(Swipe(glm::vec3(0), c.swipe), c.back));
    EXPECT_NEAR(target.x, c.angles.x, 1e-3f);
    EXPECT_EQ(target.y, 0);
    EXPECT_NEAR(target.z, c.angles.z, 1e-3f);
}

// The limit acts on the angle and not on the stored value. 1200 pixels store 0.6, which would be
// 54 degrees and is held at 45. Coming back 200 leaves 0.5, still 45; coming back 400 leaves 0.4,
// which is 36. Right turns z negative and up turns x positive.
INSTANTIATE_TEST_SUITE_P(
    Swipes, TiltAimTest,
    testing::Values(AimCase{"OnePixelRight", {1, 0}, {0, 0}, {0, 0, -0.045f}},
                    AimCase{"HundredUp", {0, 100}, {0, 0}, {4.5f, 0, 0}},
                    AimCase{"ThousandLeftReachesTheLimit", {-1000, 0}, {0, 0}, {0, 0, 45}},
                    AimCase{"PastTheLimitIsClamped", {1200, 0}, {0, 0}, {0, 0, -45}},
                    AimCase{"ComingBackInsideTheOvershootChangesNothing", {1200, 0}, {-200, 0}, {0, 0, -45}},
                    AimCase{"ComingBackFurtherTurnsAgain", {1200, 0}, {-400, 0}, {0, 0, -36}},
                    AimCase{"Diagonal", {200, -200}, {0, 0}, {-9, 0, -9}}),
    [](const testing::TestParamInfo<AimCase>& info) { return info.param.name; });

struct TurnCase {
    const char* name;
    float offset;  // degrees about x between the shape and its target
    float turned;  // degrees one step turns it
};

class TiltTurnTest : public testing::TestWithParam<TurnCase> {};

TEST_P(TiltTurnTest, EachStepTurnsPartOfTheWayAtMostThreeDegreesAnAxis) {
    glm::quat current = engine::EulerToQuat({0, 0, 0});
    glm::quat target = engine::EulerToQuat({GetParam().offset, 0, 0});
    glm::vec3 turn = Tilt::StepTurn(current, target, kStep);
    // Only the size of the turn is compared, so this test does not fix its direction.
    EXPECT_NEAR(glm::length(turn), GetParam().turned, 1e-3f);
    EXPECT_NEAR(turn.y, 0, 1e-4f);
}

// A step first limits the offset to 3 degrees and then takes nine tenths: 2 gives 1.8, and 40
// gives 3 * 0.9 = 2.7.
INSTANTIATE_TEST_SUITE_P(Offsets, TiltTurnTest,
                         testing::Values(TurnCase{"NearTurnsNineTenths", 2, 1.8f},
                                         TurnCase{"FarIsCapped", 40, 2.7f},
                                         TurnCase{"AtTheTargetStays", 0, 0}),
                         [](const testing::TestParamInfo<TurnCase>& info) { return info.param.name; });

TEST(TiltTurnTest, ACornerTargetTurnsAtMostAboutFourPointSevenDegrees) {
    glm::quat target = engine::EulerToQuat({40, 0, 40});
    glm::vec3 turn = Tilt::StepTurn(glm::quat(1, 0, 0, 0), target, kStep);
    // The cap holds per axis, so three full axes give 3 * 1.732 * 0.9, about 4.68. The lower bound
    // of 3.7 exceeds the 2.7 of a single axis, so more than one must be turning.
    EXPECT_LE(glm::length(turn), 3 * std::sqrt(3.0f) * 0.9f + 1e-3f);
    EXPECT_GT(glm::length(turn), 3.7f);
}

}  // namespace
}  // namespace ballvornel
