// BallVornel's screens after a lost ball, which no replay reaches from a fresh start (the first levels'
// shapes are rimmed), under the launcher's top-right promotion panel and its banner, checked by the
// layout check's rules at the three shapes every screen must work at.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/ui_dump.h"
#include "ballvornel_fixture.h"
#include "engine/core/object.h"
#include "engine/render/screen.h"
#include "launcher/services/my_ads.h"
#include "launcher/services/views/ad_overlay.h"
#include "launcher/services/views/service_views.h"
#include "support/layout_rules.h"

namespace ballvornel::test {
namespace {

struct Shape {
    const char* name;
    glm::ivec2 size;
    engine::Rect safe;  // empty: the whole screen
};

const Shape kShapes[] = {
    {"9x16", {720, 1280}, {}},
    {"9x19_5", {720, 1560}, {0, 64, 720, 1412}},
    {"3x4", {960, 1280}, {}},
};

class ScreensLayout : public BallVornelTest, public ::testing::WithParamInterface<Shape> {
protected:
    ScreensLayout() : BallVornelTest(0, 0, GetParam().size) {
        if (GetParam().safe.width > 0) engine::Screen::SetSafeArea(GetParam().safe);
        auto* promotion = engine::Object::Create("Promotion")->AddComponent<launcher::MyAds>();
        launcher::BuildServiceViews(*promotion);
        launcher::AdOverlay::Build();
        promotion->Show(launcher::MyAds::kShowTopRight);
        Step(2);
    }

    std::string Faults() {
        RunSeconds(1);  // what fades in has faded in
        std::ostringstream dump;
        app::DumpUi(dump);
        std::string error;
        auto screen = layout_rules::ParseDump(dump.str(), &error);
        if (!screen) return "unreadable dump: " + error;
        std::string faults;
        for (const std::string& fault : layout_rules::FindFaults(*screen)) faults += "\n  " + fault;
        return faults;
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

INSTANTIATE_TEST_SUITE_P(Shapes, ScreensLayout, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ballvornel::test
