// BallVornel's screens after a lost ball, which no replay reaches from a fresh start (the first levels'
// shapes are rimmed), checked by the layout check's rules at the three shapes.

#include <gtest/gtest.h>

#include <string>

#include "ballvornel_fixture.h"
#include "games/screen_layout.h"

namespace ballvornel::test {
namespace {

using games_test::LayoutShape;

class ScreensLayout : public BallVornelTest, public ::testing::WithParamInterface<LayoutShape> {
protected:
    ScreensLayout() : BallVornelTest(0, 0, GetParam().size) {
        if (GetParam().safe.width > 0) engine::Screen::SetSafeArea(GetParam().safe);
        games_test::ShowLauncherStrips();
        Step(2);
    }

    std::string Faults() {
        RunSeconds(1);  // what fades in has faded in
        return games_test::LayoutFaults();
    }
};

TEST_P(ScreensLayout, TheContinueOfferAfterALostBall) {
    Ads("video-ready");
    StartPlay();
    LoseBall();
    RunSeconds(1);
    ASSERT_TRUE(IsShown("ResultCanvas/Result/ContinuePanel"));
    EXPECT_EQ(Faults(), "");
}

TEST_P(ScreensLayout, TheResultOfALostBall) {
    Ads("video-none");
    StartPlay();
    LoseBall();
    RunSeconds(1);
    ASSERT_TRUE(Click("btnClose"));
    RunSeconds(0.5f);
    ASSERT_FALSE(IsShown("ResultCanvas/Result/ContinuePanel"));
    ASSERT_TRUE(IsShown("ResultCanvas/Result/PanelB/ProgressGauge"));
    EXPECT_EQ(Faults(), "");
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreensLayout, ::testing::ValuesIn(games_test::kLayoutShapes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ballvornel::test
