/*
 * Checks angle helpers that work in degrees: two wrapping functions against a shared table, then
 * plain calls for vector angles and signed distances. Each table row runs both wraps on the same
 * input, so it also shows how the two ranges relate, as when 190 becomes -170 in both but -190
 * becomes 170 in one and stays -190 in the other.
 */
#include "toolkit/utilitieskit/angle_2d_utility.h"

#include <string>

#include <gtest/gtest.h>

namespace UtilitiesKit {
namespace {

// Both ends of the half-turn range are reachable and keep the input's sign: 540 gives 180 and -540
// gives -180.
struct WrapCase {
    float angle;
    float half;  // into [-180, 180]
    float full;  // into (-360, 0]
};

class Wraps : public ::testing::TestWithParam<WrapCase> {};

TEST_P(Wraps, IntoOneTurn) {
    const WrapCase& c = GetParam();
    EXPECT_FLOAT_EQ(Angle2DUtility::ExpressAngleBetween180AndMinus180(c.angle), c.half);
    EXPECT_FLOAT_EQ(Angle2DUtility::ExpressAngleBetween0AndMinus360(c.angle), c.full);
}

INSTANTIATE_TEST_SUITE_P(Angle2DUtility, Wraps,
                         ::testing::Values(WrapCase{190, -170, -170}, WrapCase{-190, 170, -190},
                                           WrapCase{540, 180, -180}, WrapCase{-540, -180, -180},
                                           WrapCase{180, 180, -180}, WrapCase{-90, -90, -90},
                                           WrapCase{270, -90, -90}, WrapCase{0, 0, 0}, WrapCase{720, 0, 0}),
                         [](const ::testing::TestParamInfo<WrapCase>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // sign is spelled out: -190 is named Minus190, distinct from 190.
                             int angle = static_cast<int>(info.param.angle);
                             return (angle < 0 ? "Minus" : "") + std::to_string(angle < 0 ? -angle : angle);
                         });

TEST(Angle2DUtility, AnglesOfVectorsAndSignedDistancesThatAreNotWrappedAgain) {
    EXPECT_FLOAT_EQ(Angle2DUtility::Angle({0, 1}), 90);
    EXPECT_FLOAT_EQ(Angle2DUtility::Angle({-1, 0}), 180);
    // The result is the plain difference, -170 - 170 = -340, not the 20 degrees of the shorter way
    // round.
    EXPECT_FLOAT_EQ(Angle2DUtility::DistanceBetweenAngleSigned(170.0f, -170.0f), -340);
    EXPECT_FLOAT_EQ(Angle2DUtility::DistanceBetweenAngleSigned(350.0f, 20.0f), 30);
    EXPECT_NEAR(Angle2DUtility::DistanceBetweenAngleSigned(glm::vec2{1, 0}, glm::vec2{0, -1}), -90, 1e-4f);
}

}  // namespace
}  // namespace UtilitiesKit
