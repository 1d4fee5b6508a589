// Cross-promotion over a loopback server: the list, its icons, retries, overlapping downloads, the
// rotation over the apps that are not installed, taps on the panel and the stored state per app.

#include <gtest/gtest.h>

#include <set>

#include "engine/core/object.h"
#include "engine/net/network.h"
#include "engine/net/web_client.h"
#include "engine/platform/installed_apps.h"
#include "engine/platform/url_opener.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "launcher/scenes/launcher_scenes.h"
#include "launcher/services/ads_all.h"
#include "launcher/services/my_ads.h"
#include "launcher/services/my_tip_view.h"
#include "promotion_fixture.h"

namespace launcher::test {
namespace {

// The three icon sides differ, so a texture's width tells whose icon sits in a slot: 8 for record
// 0, 12 for record 1 and 16 for record 2. No slug is given, so icon and store paths come from the
// key, such as /icon/beta=s256.
const std::vector<PromoApp> kApps{PromoApp{"alpha", "Alpha", "com.alpha", 8},
                                  PromoApp{"beta", "Beta", "com.beta", 12},
                                  PromoApp{"gamma", "Gamma", "com.gamma", 16}};

// The list text names its icons with "=s144" while the server routes them under "=s256", so they
// arrive only because the size in the link is rewritten when the list is read.
TEST_F(Promotion, TheListAndItsIconsArriveAndTheIconsAreAskedAtSize256) {
    promo_.Serve(kApps);
    Open();
    ASSERT_TRUE(AllIcons());
    ASSERT_EQ(ads_->NumberAds(), 3);
    EXPECT_EQ(ads_->Record(1)->name, "Beta");
    EXPECT_EQ(ads_->Record(1)->link, promo_.StoreLink(kApps[1]));
    EXPECT_EQ(ads_->Record(2)->packName, "com.gamma");
    for (const PromoApp& app : kApps) EXPECT_EQ(promo_.Http().Requests(promo_.IconPath(app)), 1);
    EXPECT_EQ(ads_->Icon(2)->GetTexture()->Width(), 16);
    // Index 3 is one past the last record and -1 lies before the first; both must read as null.
    EXPECT_EQ(ads_->Record(3), nullptr);
    EXPECT_EQ(ads_->Icon(-1), nullptr);
    // Record 0's icon goes on every panel at once; the names wait for the first switch.
    for (int panel = 0; panel < 3; ++panel) {
        EXPECT_EQ(PanelIcon(panel), ads_->Icon(0));
        EXPECT_EQ(PanelName(panel), "More games");
    }
}

// A frame is 0.125 s and the retry falls due 10 s after the manager's first frame, which Open has
// already run. That frame and the 78 below make 79, or 9.875 s, so the count must still be one;
// the single frame after them reaches 10 s and sends the second request. The waits in between take
// no game time.
TEST_F(Promotion, AFailedListIsAskedForAgainAfterTenSeconds) {
    promo_.Serve(kApps);
    // This has to follow Serve, which routes the same path to a good list.
    promo_.Http().Route(PromoServer::kListPath, {404, "gone"});
    Open();
    ASSERT_TRUE(ListRequests(1));
    ASSERT_TRUE(Idle());
    EXPECT_EQ(ads_->NumberAds(), 0);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "did not arrive"));
    Frames(78);  // 9.875 s since the manager's first frame
    ASSERT_TRUE(Idle());
    EXPECT_EQ(promo_.Http().Requests(PromoServer::kListPath), 1);
    promo_.Serve(kApps);
    Frames(1);
    ASSERT_TRUE(ListRequests(2));
    EXPECT_TRUE(AllIcons());
}

// Both answers arrive with status 200. They differ in what the parser makes of them: a bad record
// is an error, while a text without records is an empty list and logged as a warning.
struct UselessList {
    const char* label;
    bool malformed;  // else without a record separator
    engine::LogLevel level;
    const char* logged;
};

class UselessLists : public Promotion, public ::testing::WithParamInterface<UselessList> {};

// A malformed list counts as a failed download; one without a record separator is no list either.
TEST_P(UselessLists, AreLoggedAndAskedForAgainAfterTenSeconds) {
    promo_.Serve(kApps);
    // The malformed text is the good list plus a fourth record of three fields, where eight are
    // needed. One bad record sinks the whole list, so the three good ones ahead of it must show up
    // neither in NumberAds nor as icon requests.
    const std::string text =
        GetParam().malformed ? promo_.ListText(kApps) + "*\n,short,record\n" : "promo list v1\nno records\n";
    promo_.Http().Route(PromoServer::kListPath, {200, text});
    Open();
    ASSERT_TRUE(ListRequests(1));
    ASSERT_TRUE(Idle());
    // A frame of zero length lets the manager take in the answer without moving the clock, so
    // Open's frame and the 79 below still add up to 80 frames, or 10 s.
    Frames(1, 0);
    EXPECT_EQ(ads_->NumberAds(), 0);
    EXPECT_TRUE(log_.Contains(GetParam().level, GetParam().logged));
    for (const PromoApp& app : kApps) EXPECT_EQ(promo_.Http().Requests(promo_.IconPath(app)), 0);
    Frames(79);
    EXPECT_TRUE(ListRequests(2));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, UselessLists,
    ::testing::Values(UselessList{"malformed", true, engine::LogLevel::Error, "malformed"},
                      UselessList{"without_records", false, engine::LogLevel::Warning, "holds no records"}),
    [](const ::testing::TestParamInfo<UselessList>& info) { return std::string(info.param.label); });

// Retries once overlapped under a slow server, up to three at a time.
TEST_F(Promotion, ASlowListIsNotAskedForAgainWhileItIsOnItsWay) {
    promo_.Serve(kApps);
    testing_net::Reply held{200, promo_.ListText(kApps)};
    // The reply is kept back until OpenGate is called with the same name, which makes the server
    // slower than the retry without waiting in real time.
    held.holdUntil = "list";
    promo_.Http().Route(PromoServer::kListPath, held);
    Open();
    ASSERT_TRUE(ListRequests(1));
    Frames(240);  // three 10 s retries
    ads_->InitAds();
    Frames(1);
    EXPECT_EQ(promo_.Http().Requests(PromoServer::kListPath), 1);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Info, "still on its way"));
    promo_.Http().OpenGate("list");
    EXPECT_TRUE(AllIcons());
    ASSERT_TRUE(Idle());
    EXPECT_EQ(ads_->NumberAds(), 3);
    EXPECT_EQ(ads_->Record(2)->name, "Gamma");
    EXPECT_EQ(promo_.Http().Requests(PromoServer::kListPath), 1);
}

// Each list has one app, so both icons aim at slot 0. The old icon is 8 pixels wide and the new
// one 16, hence a width of 16 after the gate opens shows that the late arrival did not overwrite
// its successor.
TEST_F(Promotion, IconsOfAReplacedListAreDropped) {
    std::vector<PromoApp> first{PromoApp{"old", "Old", "com.old", 8}};
    promo_.Serve(first);
    testing_net::Reply heldIcon{200, MakePng(8)};
    heldIcon.holdUntil = "icon";
    promo_.Http().Route(promo_.IconPath(first[0]), heldIcon);
    Open();
    // The old icon's request must be under way before the list is replaced, or there would be
    // nothing to drop.
    ASSERT_TRUE(Settle([&] { return promo_.Http().Requests(promo_.IconPath(first[0])) == 1; }));
    // A new list while the old icon is on its way.
    promo_.Serve({PromoApp{"new", "New", "com.new", 16}});
    ads_->InitAds();
    ASSERT_TRUE(AllIcons());
    EXPECT_EQ(ads_->Record(0)->name, "New");
    promo_.Http().OpenGate("icon");
    ASSERT_TRUE(Idle());
    Frames(1);
    EXPECT_EQ(ads_->Icon(0)->GetTexture()->Width(), 16);
    EXPECT_EQ(PanelIcon(0), ads_->Icon(0));
}

// An icon of 1100 pixels a side comes down to 256, while the one of 16 keeps its size. The scaled
// icon counts as arrived, takes its turn at the first switch 7 s after the count, and is not
// fetched again in the 20 s that follow.
TEST_F(Promotion, AnIconLargerThanThePanelNeedsIsScaledDownAndCountedLikeAnyOther) {
    std::vector<PromoApp> apps = kApps;
    apps[1].iconSide = 1100;
    promo_.Serve(apps);
    Open();
    ASSERT_TRUE(AllIcons());
    Seconds(1.875f);  // the 2 s count
    EXPECT_EQ(ads_->IconsCounted(), 3);
    EXPECT_EQ(ads_->Icon(1)->GetTexture()->Width(), 256);
    EXPECT_EQ(ads_->Icon(2)->GetTexture()->Width(), 16);
    Seconds(7);
    EXPECT_EQ(ads_->IndexAds(), 1);
    EXPECT_EQ(PanelName(0), "Beta");
    Seconds(20);
    EXPECT_EQ(promo_.Http().Requests(promo_.IconPath(apps[1])), 1);
}

// A truncated icon was once fetched again every 2 s for the whole run.
TEST_F(Promotion, AnIconThatArrivesUnusableIsAskedForAfterFourEightAndSixteenSecondsThenNeverAgain) {
    promo_.Serve(kApps);
    const std::string beta = promo_.IconPath(kApps[1]);
    // The first 40 bytes of a PNG are the 8-byte signature, the 25-byte header chunk and 7 bytes
    // of the next chunk. The data therefore starts like a PNG of known size but has no pixels to
    // decode.
    promo_.Http().Route(beta, {200, MakePng(12).substr(0, 40)});
    Open();
    ASSERT_TRUE(Settle([&] { return promo_.Http().Requests(beta) == 1; }));
    ASSERT_TRUE(Idle());
    std::vector<int> requests;  // after each 2 s round
    for (int round = 1; round <= 20; ++round) {
        Seconds(2);
        // The download has to end, and a frame of zero length has to pass, before the round is
        // sampled; that way a failure is known before the next 2 s begin to count.
        ASSERT_TRUE(Idle());
        Frames(1, 0);
        requests.push_back(promo_.Http().Requests(beta));
    }
    // The waits of 4, 8 and 16 s follow one another, so the requests fall at 4 s (round 2), 12 s
    // (round 6) and 28 s (round 14). With the first fetch that makes four, and the count stays
    // there up to round 20, at 40 s.
    const std::vector<int> expected{1, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4};
    EXPECT_EQ(requests, expected);
    EXPECT_TRUE(ads_->IconGivenUp(1));
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "it is not asked for again"));
    // The app that cannot be shown is settled and left out of the rotation.
    EXPECT_EQ(ads_->IconsCounted(), 3);
    std::set<int> shown;
    for (int i = 0; i < 4; ++i) {
        Seconds(7);
        shown.insert(ads_->IndexAds());
    }
    EXPECT_EQ(shown, (std::set<int>{0, 2}));
}

// An icon that is missing keeps its 2 s interval, unlike one that arrives broken. Round n brings
// request n + 1, so the fifth round ends at six requests, past the four after which a broken icon
// is given up.
TEST_F(Promotion, AnIconThatDidNotArriveKeepsTheTwoSecondRetry) {
    promo_.Serve(kApps);
    const std::string beta = promo_.IconPath(kApps[1]);
    promo_.Http().Route(beta, {404, "gone"});
    Open();
    ASSERT_TRUE(Settle([&] { return promo_.Http().Requests(beta) == 1; }));
    for (int round = 1; round <= 5; ++round) {
        ASSERT_TRUE(Idle());
        Seconds(2);
        ASSERT_TRUE(Settle([&] { return promo_.Http().Requests(beta) == round + 1; })) << "round " << round;
    }
    EXPECT_FALSE(ads_->IconGivenUp(1));
}

// The icons of the first 50 apps are held, so no transfer can finish and the number in flight
// stays at its ceiling long enough to be read. The other 2950 are routed normally, and as the sum
// below runs over all 3000 apps, a fetch past the cut would show in it.
TEST_F(Promotion, AHugeListIsCutToFiftyRecordsFetchedFourIconsAtATime) {
    std::vector<PromoApp> apps;
    for (int i = 0; i < 3000; ++i) apps.push_back({"app" + std::to_string(i), "App", "com.app" + std::to_string(i)});
    promo_.Serve(apps);
    for (int i = 0; i < MyAds::kMaxRecords; ++i) {
        testing_net::Reply held{200, MakePng(8)};
        held.holdUntil = "icons";
        promo_.Http().Route(promo_.IconPath(apps[i]), held);
    }
    Open();
    ASSERT_TRUE(Settle([&] { return ads_->NumberAds() == MyAds::kMaxRecords; }));
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "holds 3000 records; the first 50 are used"));
    auto iconRequests = [&] {
        int n = 0;
        for (const PromoApp& app : apps) n += promo_.Http().Requests(promo_.IconPath(app));
        return n;
    };
    ASSERT_TRUE(Settle([&] { return iconRequests() == MyAds::kMaxIconTransfers; }));
    // These frames take no game time but give the manager the chance to start a transfer beyond
    // the limit.
    Frames(20, 0);
    EXPECT_EQ(engine::WebClient::InFlight(), static_cast<size_t>(MyAds::kMaxIconTransfers));
    EXPECT_EQ(iconRequests(), MyAds::kMaxIconTransfers);
    promo_.Http().OpenGate("icons");
    EXPECT_TRUE(AllIcons());
    EXPECT_EQ(iconRequests(), MyAds::kMaxRecords);
}

// The key is also the name under which an app's state is stored, so it must come through whole.
// Neither key suits a URL path, hence the separate slugs "long" and "wide".
TEST_F(Promotion, AnyKeyTheStoreCanHoldKeepsTheListAndNamesTheStoredState) {
    const std::string longKey(300, 'k');
    const std::string wideKey = "caf\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac";
    std::vector<PromoApp> apps{kApps[0], PromoApp{longKey, "Long", "com.long", 8, "long"},
                               PromoApp{wideKey, "Wide", "com.wide", 8, "wide"}};
    engine::InstalledApps::SetInstalled({"com.long", "com.wide"});
    promo_.Serve(apps);
    Open();
    ASSERT_TRUE(AllIcons());
    ASSERT_EQ(ads_->NumberAds(), 3);
    EXPECT_EQ(ads_->Record(1)->dbName, longKey);
    ads_->CheckAppInstall(1);
    ads_->CheckAppInstall(2);
    EXPECT_EQ(engine::Prefs::GetInt(longKey), 1);
    EXPECT_EQ(engine::Prefs::GetInt(wideKey), 1);
}

// Both lists hold three records, so a full count left over from the first would pass for the
// second. The count drops to 0 with the new list, and the rotation waits until it is full again.
TEST_F(Promotion, ANewerListOfTheSameLengthWaitsForItsOwnIconsBeforeTheRotation) {
    promo_.Serve(kApps);
    Open();
    ASSERT_TRUE(AllIcons());
    Seconds(1.875f);
    ASSERT_EQ(ads_->IconsCounted(), 3);
    std::vector<PromoApp> newer{PromoApp{"delta", "Delta", "com.delta", 8},
                                PromoApp{"eps", "Eps", "com.eps", 8},
                                PromoApp{"zeta", "Zeta", "com.zeta", 8}};
    promo_.Serve(newer);
    testing_net::Reply heldIcon{200, MakePng(8)};
    heldIcon.holdUntil = "icon";
    promo_.Http().Route(promo_.IconPath(newer[1]), heldIcon);
    ads_->InitAds();
    ASSERT_TRUE(Settle([&] { return ads_->Record(0) && ads_->Record(0)->name == "Delta"; }));
    EXPECT_EQ(ads_->IconsCounted(), 0);
    // Eight seconds outlast a 7 s switch, so a rotation still running from the old list would have
    // moved on by now.
    Seconds(8);
    EXPECT_EQ(ads_->IndexAds(), 0);
    EXPECT_EQ(PanelName(0), "More games");
    promo_.Http().OpenGate("icon");
    ASSERT_TRUE(AllIcons());
    // The count falls somewhere within these 2 s. Seven more seconds then take in the switch 7 s
    // after it but not the one at 14 s, which makes one step, from 0 to 1.
    Seconds(2);
    EXPECT_EQ(ads_->IconsCounted(), 3);
    Seconds(7);
    EXPECT_EQ(ads_->IndexAds(), 1);
    EXPECT_EQ(PanelName(0), "Eps");
}

struct RotationCase {
    const char* label;
    std::vector<std::string> installed;
    std::vector<int> shown;  // the record on the panels after each 7 s switch
};

class Rotation : public Promotion, public ::testing::WithParamInterface<RotationCase> {};

// The search starts after the shown app and wraps round. With gamma installed it goes from 0 to 1,
// then skips 2 and returns to 0. With beta and gamma installed it comes back to alpha itself, and
// with all three installed the index stays at 0.
TEST_P(Rotation, EverySevenSecondsThePanelsMoveToTheNextAppThatIsNotInstalled) {
    engine::InstalledApps::SetInstalled(GetParam().installed);
    promo_.Serve(kApps);
    Open();
    ASSERT_TRUE(AllIcons());
    Seconds(1.875f);  // the 2 s count finds every icon
    ASSERT_EQ(ads_->IconsCounted(), 3);
    std::vector<int> shown;
    for (size_t i = 0; i < GetParam().shown.size(); ++i) {
        Seconds(6.875f);
        // Checking on both sides of the last frame pins the switch to 7 s: 6.875 s and then 0.125
        // s. Before the first switch the index is 0 even if record 0 is installed, as in
        // first_one.
        EXPECT_EQ(ads_->IndexAds(), shown.empty() ? 0 : shown.back()) << "just before switch " << i;
        Frames(1);
        shown.push_back(ads_->IndexAds());
    }
    EXPECT_EQ(shown, GetParam().shown);
    int last = shown.back();
    for (int panel = 0; panel < 3; ++panel) {
        // A switch that ends on the same record still fills the panels: in later_ones the index
        // stays at 0, yet the name goes from "More games" to "Alpha".
        EXPECT_EQ(PanelName(panel), kApps[last].name);
        EXPECT_EQ(PanelIcon(panel), ads_->Icon(last));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Installs, Rotation,
    ::testing::Values(RotationCase{"none", {}, {1, 2, 0, 1}},
                      RotationCase{"later_ones", {"com.beta", "com.gamma"}, {0, 0, 0}},
                      RotationCase{"last_one", {"com.gamma"}, {1, 0, 1, 0}},
                      RotationCase{"every_one", {"com.alpha", "com.beta", "com.gamma"}, {0, 0}},
                      RotationCase{"first_one", {"com.alpha"}, {1, 2, 1, 2}}),
    [](const ::testing::TestParamInfo<RotationCase>& info) { return std::string(info.param.label); });

TEST_F(Promotion, ATapOpensTheShownAppsLinkOrAsksForANetwork) {
    Open();
    ads_->ClickMyads();
    EXPECT_EQ(MyTipView::Instance()->Shown(), MyAds::kNoNetworkMessage);
    ASSERT_TRUE(Idle()) << "the first list answered before the second is asked for";
    promo_.Serve(kApps);
    // InitAds sends no request while a list is on its way, which is why the first attempt had to
    // be over.
    ads_->InitAds();
    ASSERT_TRUE(AllIcons());
    ads_->ClickMyads();
    EXPECT_EQ(engine::UrlOpener::Opened(), std::vector<std::string>{promo_.StoreLink(kApps[0])});
    engine::Network::SetReachable(false);
    // The first tap left the tip on screen. It is hidden by hand, so finding it active again
    // proves that this tap raised it.
    MyTipView::Instance()->object().SetActive(false);
    ads_->ClickMyads();
    EXPECT_EQ(engine::UrlOpener::Opened().size(), 1u);
    EXPECT_TRUE(MyTipView::Instance()->object().ActiveSelf());
}

TEST_F(Promotion, LaunchingAnInstalledAppStoresItsStateUnderTheListsKey) {
    // The value is stored before the list loads, and record 2 picks it up in stateSave; the parser
    // alone leaves that field at 0.
    engine::Prefs::SetInt("gamma", 1);
    engine::InstalledApps::SetInstalled({"com.beta"});
    promo_.Serve(kApps);
    Open();
    ASSERT_TRUE(AllIcons());
    EXPECT_EQ(ads_->Record(2)->stateSave, 1);
    ads_->CheckAppInstall(0);
    EXPECT_FALSE(engine::Prefs::HasKey("alpha"));
    ads_->CheckAppInstall(1);
    EXPECT_EQ(engine::InstalledApps::Started(), std::vector<std::string>{"com.beta"});
    EXPECT_EQ(engine::Prefs::GetInt("beta"), 1);
    EXPECT_EQ(ads_->Record(1)->stateSave, 1);
    ads_->CheckAppInstall(7);
    EXPECT_EQ(engine::InstalledApps::Started().size(), 1u);
}

// The level in the hierarchy decides the action: a direct child of the list opens the store link,
// even for beta, which is installed, while the icon below it launches the app. Null and the list
// itself do nothing.
TEST_F(Promotion, TheListsButtonsOpenALinkOrLaunchTheInstalledAppAndStoreIt) {
    engine::InstalledApps::SetInstalled({"com.beta"});
    promo_.Serve(kApps);
    Open();
    ASSERT_TRUE(AllIcons());
    engine::Object* list = engine::Object::Create("ListGame");
    std::vector<engine::Object*> buttons, icons;
    for (int i = 0; i < 3; ++i) {
        buttons.push_back(engine::Object::Create("App" + std::to_string(i), list));
        icons.push_back(engine::Object::Create("Icon", buttons.back()));
    }
    ads_->SetListGame(list);
    ads_->checkObject(nullptr);
    ads_->checkObject(list);
    EXPECT_TRUE(engine::UrlOpener::Opened().empty());
    ads_->checkObject(buttons[1]);
    EXPECT_EQ(engine::UrlOpener::Opened(), std::vector<std::string>{promo_.StoreLink(kApps[1])});
    ads_->checkObject(icons[0]);  // not installed: nothing to launch
    EXPECT_TRUE(engine::InstalledApps::Started().empty());
    EXPECT_FALSE(engine::Prefs::HasKey("alpha"));
    ads_->checkObject(icons[1]);
    EXPECT_EQ(engine::InstalledApps::Started(), std::vector<std::string>{"com.beta"});
    EXPECT_EQ(engine::Prefs::GetInt("beta"), 1);
    EXPECT_EQ(engine::UrlOpener::Opened().size(), 1u);
}

// The handler goes by the object's name, so objects made here stand in for the scene's buttons.
// The video button hides the offer handed to SetVideoAdsObject; the close button deactivates the
// manager's own object.
TEST_F(Promotion, TheVideoButtonHidesItsOfferAndAsksForAVideoAndTheCloseButtonStopsThePromotion) {
    Open();
    engine::Object* offer = engine::Object::Create("VideoOffer");
    engine::Object* video = engine::Object::Create(MyAds::kVideoButtonName, offer);
    ads_->SetVideoAdsObject(offer);
    ads_->checkObject(video);
    EXPECT_FALSE(offer->ActiveSelf());
    // No video is loaded, so the facade answers with its toast.
    EXPECT_EQ(MyTipView::Instance()->Shown(), AdsAll::kNoVideoMessage);
    EXPECT_TRUE(ads_->object().ActiveSelf());
    ads_->checkObject(engine::Object::Create(MyAds::kCloseButtonName));
    EXPECT_FALSE(ads_->object().ActiveSelf());
}

// The hiding is done by the routine, 5 s after it is started. The checks at 4.875 s and 5.125 s
// lie one frame to either side of that.
TEST_F(Promotion, TheNetworkWarningShowsAndHidesFiveSecondsLater) {
    Open();
    ASSERT_NE(ads_->Warning(), nullptr);
    engine::Object& warning = ads_->Warning()->object();
    EXPECT_FALSE(warning.ActiveSelf());
    ads_->AppearWarningNetwork(true);
    EXPECT_TRUE(warning.ActiveSelf());
    ads_->StartRoutine(ads_->HideWarningNetwork());
    Seconds(4.875f);
    EXPECT_TRUE(warning.ActiveSelf());
    Seconds(0.25f);
    EXPECT_FALSE(warning.ActiveSelf());
    ads_->AppearWarningNetwork(false);
    EXPECT_FALSE(warning.ActiveSelf());
}

// Only x and y follow the camera: y is 3 + 1.5 = 4.5, while the depth is 1 in place of the
// camera's -10.
TEST_F(Promotion, TheCameraPositionIsTheMainCamerasRaisedByYAtDepthOne) {
    Open();
    EXPECT_EQ(ads_->GetCameraPosition(1.5f), glm::vec3(0, 1.5f, 1)) << "no camera reads as the origin";
    engine::Object* o = engine::Object::Create("Camera");
    o->SetTag("MainCamera");
    o->AddComponent<engine::Camera>();
    o->transform().SetPosition({2, 3, -10});
    ASSERT_EQ(engine::Camera::Main(), o->GetComponent<engine::Camera>());
    EXPECT_EQ(ads_->GetCameraPosition(1.5f), glm::vec3(2, 4.5f, 1));
}

// Show leaves one panel visible and Hide turns one off and the others on. ShowDelay(1) takes
// effect with the next frame, but ShowDelay(3), past the last panel, hides all three at once.
TEST_F(Promotion, ShowAndShowDelaySwitchThePanels) {
    Open();
    ads_->Show(2);
    EXPECT_EQ(PanelsShown(), (std::vector<bool>{false, false, true}));
    ads_->Hide(0);
    EXPECT_EQ(PanelsShown(), (std::vector<bool>{false, true, true}));
    ads_->ShowDelay(1);
    EXPECT_EQ(PanelsShown(), (std::vector<bool>{false, true, true}));
    Frames(1);
    EXPECT_EQ(PanelsShown(), (std::vector<bool>{false, true, false}));
    ads_->ShowDelay(3);
    EXPECT_EQ(PanelsShown(), (std::vector<bool>{false, false, false}));
}

}  // namespace
}  // namespace launcher::test
