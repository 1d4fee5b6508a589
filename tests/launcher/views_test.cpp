// The toast, the rate prompts, the full-screen offer, the install reward and the developer page.

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/net/network.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/platform/device_info.h"
#include "engine/platform/installed_apps.h"
#include "engine/platform/url_opener.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "engine/ui/text.h"
#include "launcher/scenes/launcher_scenes.h"
#include "launcher/scenes/more_game.h"
#include "launcher/services/ads_all.h"
#include "launcher/services/data_game.h"
#include "launcher/services/inter_my_ads.h"
#include "launcher/services/my_ads.h"
#include "launcher/services/my_rate.h"
#include "launcher/services/my_tip_view.h"
#include "launcher/services/rate.h"
#include "launcher/services/remove_ads_by_install_game.h"
#include "launcher_fixture.h"
#include "promo_server.h"

namespace launcher::test {
namespace {

// Fixture for the views of the running menu. A test calls Open first, since that starts the menu
// whose views the Instance and GetInstance calls return. promo_ belongs to the fixture, so the
// server outlives Open and can still give the store links the tests expect.
class Views : public LauncherTest {
protected:
    // With no apps nothing is served, which gives the tests a menu without a promotion list. With
    // apps the list is served before Start, so that it is there when the menu comes up. A failed
    // ASSERT in here ends Open, not the test that called it.
    void Open(const std::vector<PromoApp>& apps = {}) {
        RegisterScenes();
        if (!apps.empty()) promo_.Serve(apps);
        rt_.Start(kMenuScene);
        Frames(1);
        if (!apps.empty()) {
            // The offer and install tests count on the whole list, so this waits until each index
            // from 0 to n - 1 has its icon, not just the first.
            ASSERT_TRUE(Settle([n = apps.size()] {
                MyAds* ads = MyAds::Instance();
                for (size_t i = 0; i < n; ++i)
                    if (!ads->Icon(static_cast<int>(i))) return false;
                return true;
            }));
        }
    }
    bool ToastShown() { return MyTipView::Instance()->object().ActiveSelf(); }
    PromoServer promo_;
};

// The order matters: the offer tests expect alpha at index 0 and beta at 1, and the install reward
// looks at alpha. The package names must match those passed to SetInstalled.
const std::vector<PromoApp> kTwo{PromoApp{"alpha", "Alpha", "com.alpha"},
                                 PromoApp{"beta", "Beta", "com.beta"}};

TEST_F(Views, ASecondToastReplacesTheTextAndGoesWithTheFirstToastsTimer) {
    Open();
    MyTipView::ShowTips("first");
    EXPECT_TRUE(ToastShown());
    Seconds(1);
    MyTipView::ShowTips("second");
    EXPECT_EQ(MyTipView::Instance()->Shown(), "second");
    // 1 + 0.875 = 1.875 s after the first toast, but 0.875 s after the second. The next frame
    // completes the first toast's 2 s and hides the view, though "second" has been up for about 1
    // s. These fractions are exact in binary, so adding them brings no rounding near the limit.
    Seconds(0.875f);
    EXPECT_TRUE(ToastShown());
    Frames(1);
    EXPECT_FALSE(ToastShown());
    // The second timer ended with the hidden object; the next toast gets its full 2 s.
    MyTipView::ShowTips("third");
    // The second toast's 2 s would have run out about 1 s into this wait, so a leftover timer
    // would have hidden "third" by now.
    Seconds(1.875f);
    EXPECT_TRUE(ToastShown());
}

TEST_F(Views, TheToastCountsScaledTime) {
    Open();
    engine::Time::SetTimeScale(0.5f);
    MyTipView::ShowTips("slow");
    // At half speed 3.875 s count as 1.9375 s, just under the toast's 2 s. One more frame brings
    // it to the limit, after about 4 s of unscaled time.
    Seconds(3.875f);
    EXPECT_TRUE(ToastShown());
    Frames(1);
    EXPECT_FALSE(ToastShown());
}

TEST_F(Views, TheToastDrawsOverItsSiblings) {
    Open();
    engine::Object* toast = &MyTipView::Instance()->object();
    // Index 0 is drawn first, under the other children. ShowTips has to move the toast to the last
    // index itself, wherever it stood before.
    toast->transform().SetSiblingIndex(0);
    MyTipView::ShowTips("on top");
    EXPECT_EQ(toast->transform().SiblingIndex(), toast->Parent()->transform().ChildCount() - 1);
}

// Uses the plain fixture and starts no menu, so there is no instance and ShowTips has to cope with
// a null one.
TEST_F(LauncherTest, AToastWithoutAToastViewDoesNothing) {
    MyTipView::ShowTips("nobody listens");
    EXPECT_EQ(MyTipView::Instance(), nullptr);
}

TEST_F(Views, TheRatePromptOpensTheStorePageOrCloses) {
    Open();
    MyRate* rate = MyRate::GetInstance();
    ASSERT_NE(rate, nullptr);
    EXPECT_FALSE(rate->object().ActiveSelf());
    rate->Show();
    // A second Show on an open prompt must change nothing: one press of Later still closes it.
    rate->Show();
    EXPECT_TRUE(rate->object().ActiveSelf());
    ASSERT_TRUE(Click("Later"));
    EXPECT_FALSE(rate->object().ActiveSelf());
    rate->Show();
    rate->Rate();
    EXPECT_FALSE(rate->object().ActiveSelf());
    // The whole list is compared, so this also proves that the Shows and Later opened no page.
    EXPECT_EQ(engine::UrlOpener::Opened(), std::vector<std::string>{DataGame::StoreAppPage()});
}

TEST_F(Views, TheOffersCloseButtonWorksOnlyOnceTheCountdownShowsX) {
    Open(kTwo);
    InterMyAds* offer = InterMyAds::GetInstance();
    offer->ShowInterstitial();
    ASSERT_TRUE(offer->object().ActiveSelf());
    // A path that is not found gives "(missing)", so a renamed child fails with a readable
    // comparison instead of a null dereference.
    auto text = [offer](const char* path) {
        engine::Transform* at = offer->transform().Find(path);
        return at ? at->object().GetComponent<engine::ui::Text>()->GetText() : std::string("(missing)");
    };
    auto label = [&] { return text("Card/Close/Label"); };
    auto name = [&] { return text("Card/Name"); };
    EXPECT_EQ(name(), "Alpha");
    EXPECT_EQ(label(), "3");
    std::vector<std::string> seen;
    // CloseAds is tried before each frame and must do nothing. As it closes the offer once X
    // shows, X has to arrive in the 25th frame: one frame sooner and the last try inside the loop
    // would close the offer.
    for (int frame = 1; frame <= 25; ++frame) {
        offer->CloseAds();
        ASSERT_TRUE(offer->object().ActiveSelf()) << "frame " << frame;
        Frames(1);
        // Records a label when it differs from the last one recorded. The first entry is read
        // after one frame and is expected to be "2", so the "3" checked above is gone as soon as
        // time moves.
        if (seen.empty() || seen.back() != label()) seen.push_back(label());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"2", "1", "0", "X"}));
    offer->CloseAds();
    EXPECT_FALSE(offer->object().ActiveSelf());
}

TEST_F(Views, SuccessiveOffersWalkThroughTheAppsNotInstalled) {
    Open(kTwo);
    InterMyAds* offer = InterMyAds::GetInstance();
    offer->ShowInterstitial();
    EXPECT_EQ(offer->CurrentAdsShow(), 0);
    offer->ClickAds();
    EXPECT_FALSE(offer->object().ActiveSelf());
    EXPECT_EQ(engine::UrlOpener::Opened(), std::vector<std::string>{promo_.StoreLink(kTwo[0])});
    // The click closed the first offer, and this new one must go on to the next index instead of
    // starting over at 0.
    offer->ShowInterstitial();
    EXPECT_EQ(offer->CurrentAdsShow(), 1);
}

TEST_F(Views, WithEveryAppInstalledTheOfferShowsTheFirstOne) {
    // Set before Open, so the apps already count as installed when the list arrives. With none
    // left to offer, index 0 is the fallback, and it must not move on at the second offer.
    engine::InstalledApps::SetInstalled({"com.alpha", "com.beta"});
    Open(kTwo);
    InterMyAds* offer = InterMyAds::GetInstance();
    offer->ShowInterstitial();
    EXPECT_EQ(offer->CurrentAdsShow(), 0);
    // Hidden directly, because CloseAds does nothing until the countdown has reached X.
    offer->object().SetActive(false);
    offer->ShowInterstitial();
    EXPECT_EQ(offer->CurrentAdsShow(), 0);
}

TEST_F(Views, TheInstallRewardChecksOnlyTheFirstAppOfTheList) {
    engine::InstalledApps::SetInstalled({"com.beta"});
    Open(kTwo);
    RemoveAdsByInstallGame* reward = RemoveAdsByInstallGame::Instance();
    reward->Show();
    // Beta is installed but stands second in the list, so the check must refuse, and must leave
    // the full-screen ads on.
    reward->CheckAppInstall();
    EXPECT_EQ(MyTipView::Instance()->Shown(), RemoveAdsByInstallGame::kNotInstalledMessage);
    EXPECT_FALSE(AdsAll::Instance()->RemoveFullScreenIn1Section());
    reward->EnterLink();
    EXPECT_EQ(engine::UrlOpener::Opened(), std::vector<std::string>{promo_.StoreLink(kTwo[0])});
    engine::InstalledApps::SetInstalled({"com.alpha"});
    // The same open dialog is asked again, so the check must read the installed apps afresh at
    // each press. This time it grants the reward and closes the dialog.
    reward->CheckAppInstall();
    EXPECT_EQ(MyTipView::Instance()->Shown(), RemoveAdsByInstallGame::kGrantedMessage);
    EXPECT_TRUE(AdsAll::Instance()->RemoveFullScreenIn1Section());
    EXPECT_FALSE(reward->object().ActiveSelf());
}

TEST_F(Views, WithoutAListOrANetworkTheInstallRewardAsksForOne) {
    Open();
    RemoveAdsByInstallGame* reward = RemoveAdsByInstallGame::Instance();
    reward->CheckAppInstall();
    EXPECT_EQ(MyTipView::Instance()->Shown(), MyAds::kNoNetworkMessage);
    engine::Network::SetReachable(false);
    // Without a network no page may be opened; the check above covers the message for the missing
    // list.
    reward->EnterLink();
    EXPECT_TRUE(engine::UrlOpener::Opened().empty());
}

// Undoes %XX escapes.
std::string Unescape(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // Both digits must be there: for "%20" at 0, 0 + 2 < 3 holds, while a cut "%2" is copied
        // as it stands. A '+' is copied too, not turned into a space.
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            // Passes the two digits; the loop's own step passes the percent sign.
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

TEST_F(LauncherTest, TheFeedbackMailKeepsItsSubjectAndSpaces) {
    engine::DeviceInfo::SetModel("Test Phone 3");
    engine::DeviceInfo::SetOperatingSystem("Linux 6.1");
    std::string url = Rate::FeedbackMailUrl();
    std::string prefix = "mailto:" + DataGame::FeedbackMail() + "?subject=";
    ASSERT_EQ(url.rfind(prefix, 0), 0u) << url;
    size_t body = url.find("&body=");
    ASSERT_NE(body, std::string::npos);
    EXPECT_EQ(Unescape(url.substr(prefix.size(), body - prefix.size())), "FEEDBACK/SUGGESTION");
    // In a mailto link a '+' stands for itself, so spaces have to be written as %20 or the reader
    // would see plus signs.
    EXPECT_EQ(url.find('+'), std::string::npos);
    EXPECT_EQ(url.find(' '), std::string::npos);
    // The 6 is the length of "&body=".
    EXPECT_EQ(Unescape(url.substr(body + 6)),
              "Please Enter your message here\n\n\n\n________\n\nPlease Do Not Modify This\n\nModel: Test "
              "Phone 3\n\n"
              "OS: Linux 6.1\n\n________");
    EXPECT_EQ(Rate::MyEscapeURL("a+b c"), "a%2Bb%20c");
    // The device values are set through static calls, so they are put back for the tests that
    // follow.
    engine::DeviceInfo::ResetToDefaults();
}

TEST_F(LauncherTest, TheOlderRatePopUpReactsToTapsOnItsNamedShapes) {
    engine::Object* eye = engine::Object::Create("Camera");
    eye->SetTag("MainCamera");
    eye->transform().SetPosition({0, 0, -10});
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    engine::Object* popup = engine::Object::Create("RatePopUp");
    Rate* rate = popup->AddComponent<Rate>();
    engine::Object* yes = engine::Object::Create("Rate", popup);
    yes->transform().SetLocalPosition({0, 0, 0});
    yes->AddComponent<engine::BoxCollider2D>()->SetSize({2, 2});
    Frames(1);
    // Nothing in the test hides the pop-up, so the component must do so itself in its first frame.
    // Show comes after that frame.
    ASSERT_FALSE(popup->ActiveSelf());
    rate->Show();
    Frames(1);
    // The touch point is worked out through the camera from the middle of the 2 x 2 collider, so
    // the test does not depend on the window size.
    glm::vec3 screen = camera->WorldToScreenPoint(yes->transform().Position());
    engine::Input::PushTouch(0, engine::TouchAction::Down, screen.x, screen.y);
    Frames(1);
    EXPECT_EQ(engine::UrlOpener::Opened(), std::vector<std::string>{DataGame::StoreAppPage()});
    // The page opens in the frame of the touch, but the pop-up stays up for a moment and is gone
    // within the next half second.
    EXPECT_TRUE(popup->ActiveSelf());
    Seconds(0.5f);
    EXPECT_FALSE(popup->ActiveSelf());
}

TEST_F(LauncherTest, MoreGamesOpensTheDevelopersStorePage) {
    engine::Object* o = engine::Object::Create("More");
    o->AddComponent<MoreGame>()->OpenDeveloperPage();
    EXPECT_EQ(engine::UrlOpener::Opened(),
              std::vector<std::string>{"https://store.example.com/store/apps/developer?id=arcade-games"});
}

}  // namespace
}  // namespace launcher::test
