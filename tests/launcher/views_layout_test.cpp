// The launcher's own dialogs over its menu, which no replay reaches (they wait on a promotion list or
// on the pacing clock), checked by the layout check's rules at the three shapes every screen must
// work at: nothing hidden, cut or overflowing.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/ui_dump.h"
#include "engine/render/screen.h"
#include "launcher/scenes/launcher_scenes.h"
#include "launcher/services/inter_my_ads.h"
#include "launcher/services/my_ads.h"
#include "launcher/services/my_rate.h"
#include "launcher/services/my_tip_view.h"
#include "launcher/services/remove_ads_by_install_game.h"
#include "launcher_fixture.h"
#include "promo_server.h"
#include "support/layout_rules.h"

namespace launcher::test {
namespace {

struct Shape {
    const char* name;
    int width, height;
};

struct View {
    const char* name;
    void (*show)();
    // The panels show over games, which keep their slots free; the dialogs over anything.
    bool overAGame = false;
};

const Shape kShapes[] = {{"9x16", 720, 1280}, {"9x19_5", 720, 1560}, {"3x4", 960, 1280}};
const View kViews[] = {
    {"Offer", [] { InterMyAds::GetInstance()->ShowInterstitial(); }},
    {"InstallReward", [] { RemoveAdsByInstallGame::Instance()->Show(); }},
    {"RatePrompt", [] { MyRate::GetInstance()->Show(); }},
    {"Toast", [] { MyTipView::ShowTips("No Video available! Check Wifi"); }},
    {"NetworkWarning", [] { MyAds::Instance()->AppearWarningNetwork(true); }},
    {"TopRightPanel", [] { MyAds::Instance()->Show(MyAds::kShowTopRight); }, true},
    {"MiddleRightPanel", [] { MyAds::Instance()->Show(MyAds::kShowMidleRight); }, true},
};

class ViewsLayout : public LauncherTest, public ::testing::WithParamInterface<std::tuple<View, Shape>> {};

TEST_P(ViewsLayout, NothingHiddenCutOrOverflowing) {
    const auto& [view, shape] = GetParam();
    engine::Screen::SetWindowSize(shape.width, shape.height);
    PromoServer promo;
    // A long name, as a list may send: it must keep to its box on the panels and the offer.
    promo.Serve({PromoApp{"alpha", "Alpha Adventure Deluxe Edition", "com.alpha"}});
    RegisterScenes({1});
    rt_.Start(view.overAGame ? Game(1).scene : kMenuScene);
    Frames(1);
    ASSERT_TRUE(Settle([] { return MyAds::Instance()->Icon(0) != nullptr; }));
    Seconds(8);  // the panels have switched to the app's name
    view.show();
    Frames(4);
    std::ostringstream dump;
    app::DumpUi(dump);
    std::string error;
    auto screen = layout_rules::ParseDump(dump.str(), &error);
    ASSERT_TRUE(screen) << error;
    std::string faults;
    for (const std::string& fault : layout_rules::FindFaults(*screen)) faults += "\n  " + fault;
    EXPECT_TRUE(faults.empty()) << faults;
}

INSTANTIATE_TEST_SUITE_P(Launcher, ViewsLayout,
                         ::testing::Combine(::testing::ValuesIn(kViews), ::testing::ValuesIn(kShapes)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace launcher::test
