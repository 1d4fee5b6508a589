// The camera's field of view keeps the width a 9:16 screen shows, and never narrows it.

#include <gtest/gtest.h>

#include <cmath>

#include <glm/glm.hpp>

#include "games/twistpath/play/camera_fit.h"

namespace twistpath::test {
namespace {

struct FitCase {
    const char* name;
    float aspect;
    float fieldOfView;
};

float HalfWidthAtUnitDistance(float fieldOfView, float aspect) {
    return std::tan(glm::radians(fieldOfView) / 2) * aspect;
}

class CameraFitTest : public testing::TestWithParam<FitCase> {};

TEST_P(CameraFitTest, ShowsAtLeastTheReferenceWidth) {
    const float fov = CameraFit::FieldOfViewFor(62, GetParam().aspect);
    EXPECT_NEAR(fov, GetParam().fieldOfView, 0.05f);
    if (GetParam().aspect <= 0) return;  // no screen yet: the field of view given
    EXPECT_GE(HalfWidthAtUnitDistance(fov, GetParam().aspect) + 1e-5f,
              HalfWidthAtUnitDistance(62, CameraFit::kReferenceAspect));
}

INSTANTIATE_TEST_SUITE_P(Screens, CameraFitTest,
                         testing::Values(FitCase{"Phone", 9.0f / 16.0f, 62},
                                         FitCase{"TallPhone", 9.0f / 19.5f, 72.43f},
                                         FitCase{"Tablet", 3.0f / 4.0f, 62},
                                         FitCase{"NoScreenYet", 0.0f, 62}),
                         [](const testing::TestParamInfo<FitCase>& info) { return info.param.name; });

}  // namespace
}  // namespace twistpath::test
