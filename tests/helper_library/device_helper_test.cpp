/*
 * Feeds window sizes to DeviceHelper and checks the tall-screen flag and the ratio it derives from
 * them. The window size and the helper's results are shared static state, and a new size counts
 * only after Init, so the fixture sets the size first, then calls Init, and resets the screen when
 * a test ends.
 */
#include "helper_library/input/device_helper.h"

#include <gtest/gtest.h>

#include "engine/render/screen.h"

namespace helper {
namespace {

class DeviceHelperTest : public ::testing::Test {
protected:
    ~DeviceHelperTest() override { engine::Screen::Reset(); }
    static void Screen(int width, int height) {
        engine::Screen::SetWindowSize(width, height);
        DeviceHelper::Init();
    }
};

struct ScreenCase {
    int width;
    int height;
    bool tall;
    float ratio;
};

class Screens : public DeviceHelperTest, public ::testing::WithParamInterface<ScreenCase> {};

// Height over width is cut to whole hundredths before the division: 1920 / 1080 = 1.777 becomes
// 177, and 177 / 216 is about 0.819. A landscape window goes through the same sum, 1125 / 2436
// giving 46.
TEST_P(Screens, CompareTheirShapeWithTheReferenceInWholeHundredths) {
    const ScreenCase& c = GetParam();
    Screen(c.width, c.height);
    EXPECT_EQ(DeviceHelper::IsIPhoneX(), c.tall);
    EXPECT_NEAR(DeviceHelper::GetActualRatioToIPhoneX(), c.ratio, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(DeviceHelper, Screens,
                         ::testing::Values(ScreenCase{1125, 2436, true, 1.0f},
                                           // 216.67 hundredths cut to 216, as the reference's.
                                           ScreenCase{1080, 2340, true, 1.0f},
                                           ScreenCase{1080, 2160, false, 200.0f / 216},
                                           ScreenCase{1080, 1920, false, 177.0f / 216},
                                           ScreenCase{2436, 1125, false, 46.0f / 216}));

TEST_F(DeviceHelperTest, ComputesOnFirstUseAndKeepsThatUntilInitAgain) {
    Screen(1125, 2436);
    // The resize comes after Init and before the first query, so a true answer shows that the old
    // size still counts.
    engine::Screen::SetWindowSize(1080, 1920);
    EXPECT_TRUE(DeviceHelper::IsIPhoneX()) << "the values of the first use stay";
    DeviceHelper::Init();
    EXPECT_FALSE(DeviceHelper::IsIPhoneX());
}

}  // namespace
}  // namespace helper
