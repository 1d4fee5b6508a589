// The advertising facade: interstitial pacing, periodic requests, rewarded videos and the reward
// dispatch to the game last started; and the adapter's banner and requests.

#include <gtest/gtest.h>

#include "engine/ads/ad_network.h"
#include "engine/core/object.h"
#include "engine/prefs/prefs.h"
#include "launcher/scenes/launcher_scenes.h"
#include "launcher/services/ads_all.h"
#include "launcher/services/ads_network.h"
#include "launcher/services/inter_my_ads.h"
#include "launcher/services/main_all.h"
#include "launcher/services/my_ads.h"
#include "launcher/services/my_rate.h"
#include "launcher/services/my_tip_view.h"
#include "launcher_fixture.h"
#include "promo_server.h"

namespace launcher::test {
namespace {

using std::chrono::seconds;

class AdsTest : public LauncherTest {
protected:
    // The list is served before the menu starts, so that the first request finds it, and one frame
    // runs before the facade is fetched. With a list it also waits for both icons. A failed ASSERT
    // leaves only this helper; the test itself goes on.
    void Open(bool withList = false) {
        RegisterScenes({0, 1, 2, 3, 4, 5, 6});
        if (withList)
            promo_.Serve({PromoApp{"alpha", "Alpha", "com.alpha"}, PromoApp{"beta", "Beta", "com.beta"}});
        rt_.Start(kMenuScene);
        Frames(1);
        facade_ = AdsAll::Instance();
        if (withList) {
            ASSERT_TRUE(Settle([] { return MyAds::Instance()->Icon(0) && MyAds::Instance()->Icon(1); }));
        }
    }
    // Runs frames until the facade's periodic request has loaded an interstitial.
    bool InterstitialLoaded() {
        // A frame is 1/8 s, so 400 frames are 50 s, well past the 30 s between two periodic
        // requests.
        for (int i = 0; i < 400 && !AdsNetwork::Instance()->CheckInsterstitialAvailable(); ++i) Frames(1);
        return AdsNetwork::Instance()->CheckInsterstitialAvailable();
    }
    // One granted slot 65 s after the last: what it showed.
    std::string Slot() {
        // Counted before the call, so that only a show caused by this slot is seen as "network".
        int shows = NetworkCalls("interstitial.show");
        AdvanceClock(seconds(65));
        facade_->ShowInterstitial();
        std::string shown = "none";
        // The checks run in order and a later match replaces an earlier one.
        if (NetworkCalls("interstitial.show") > shows) shown = "network";
        if (MyRate::Instance()->object().ActiveSelf()) shown = "rate";
        if (InterMyAds::GetInstance()->object().ActiveSelf()) shown = "offer";
        // Everything is closed again before the next slot. A prompt or offer left open would still
        // be active then and be reported for a slot that showed something else.
        if (Network().ShowingAd()) Network().Script("close");
        MyRate::Instance()->CloseRate();
        InterMyAds::GetInstance()->object().SetActive(false);
        Frames(1);
        return shown;
    }
    // Plays the network's part: the ad must be on screen before the scripted reward arrives. The
    // reward is only signalled here; the caller runs the frame in which it is dispatched.
    void ShowVideoAndReward() {
        ASSERT_TRUE(VideoReady());
        facade_->ShowVideo();
        Frames(1);
        ASSERT_TRUE(Network().ShowingAd());
        Network().Script("reward");
    }
    bool VideoReady() {
        // Asking is part of the work, since CheckVideoAvailable also requests a video when there
        // is none, at most every seven seconds. 100 frames are 12.5 s, enough for such a request.
        for (int i = 0; i < 100 && !facade_->CheckVideoAvailable(); ++i) Frames(1);
        return facade_->CheckVideoAvailable();
    }
    PromoServer promo_;
    engine::Ref<AdsAll> facade_;
};

TEST_F(AdsTest, TheFacadeSwitchesTheLogOffAndTheAdapterShowsABannerAndLoadsAVideo) {
    Open();
    EXPECT_FALSE(engine::Log::Enabled());
    EXPECT_EQ(NetworkCalls("initialize"), 1);
    EXPECT_EQ(NetworkCalls("initialize-mediation"), 1);
    EXPECT_EQ(NetworkCalls("banner.load"), 1);
    EXPECT_EQ(NetworkCalls("banner.show"), 1);
    // This load is the adapter's own at its start. Interstitials have none, and the first is
    // requested only after 30 s.
    EXPECT_EQ(NetworkCalls("video.load"), 1);
    EXPECT_EQ(NetworkCalls("interstitial.load"), 0);
}

TEST_F(AdsTest, AnInterstitialIsRequestedEveryThirtySecondsWithTheBuiltRequest) {
    Open();  // one frame of the 30 s
    // 0.125 s from Open and 29.75 s here make 29.875 s, one frame short of the period; the next
    // frame completes it.
    Seconds(29.75f);
    EXPECT_EQ(NetworkCalls("interstitial.load"), 0);
    Frames(1);
    ASSERT_EQ(NetworkCalls("interstitial.load"), 1);
    engine::AdRequest request;
    // Reads the request back from the recorded calls. The ASSERT above makes sure that there is
    // exactly one to find.
    for (const auto& call : Network().Calls())
        if (call.what == "interstitial.load") request = *call.request;
    EXPECT_EQ(request.testDevices, std::vector<std::string>{"SIMULATOR"});
    EXPECT_EQ(request.keywords, std::vector<std::string>{"game"});
    EXPECT_EQ(request.gender, engine::AdGender::Male);
    EXPECT_EQ(request.birthday, std::chrono::year{1985} / std::chrono::January / std::chrono::day{1});
    EXPECT_EQ(request.childDirected, false);
    EXPECT_EQ(request.extras, (std::map<std::string, std::string>{{"color_bg", "9B30FF"}}));
    // A loaded one is not replaced.
    Seconds(30);
    EXPECT_EQ(NetworkCalls("interstitial.load"), 1);
}

TEST_F(AdsTest, OnAFreshInstallTheFirstChanceOnlyStartsTheClockAndTheFirstSlotNeedsNinetySeconds) {
    Open();
    // Nothing is granted by the first chance; the 90 s count from it.
    facade_->ShowInterstitial();
    EXPECT_EQ(facade_->GrantedSlots(), 0);
    AdvanceClock(seconds(89));
    // A refused try does not restart the clock: 89 s and 1 s more add up to the 90 s, and reaching
    // the limit exactly is enough.
    facade_->ShowInterstitial();
    EXPECT_EQ(facade_->GrantedSlots(), 0);
    EXPECT_TRUE(AdsAll::FirstInterstitial());
    AdvanceClock(seconds(1));
    facade_->ShowInterstitial();
    EXPECT_EQ(facade_->GrantedSlots(), 1);
    // The default of -1 tells a stored 0 from a missing key. The first granted slot clears the
    // flag, and from then on 65 s are enough.
    EXPECT_EQ(engine::Prefs::GetInt(AdsAll::kFirstInterstitialKey, -1), 0);
    AdvanceClock(seconds(64));
    facade_->ShowInterstitial();
    EXPECT_EQ(facade_->GrantedSlots(), 1);
    AdvanceClock(seconds(1));
    facade_->ShowInterstitial();
    EXPECT_EQ(facade_->GrantedSlots(), 2);
}

TEST_F(AdsTest, ALaterRunNeedsSixtyFiveSecondsForItsFirstSlot) {
    // Set before Open, so that the facade starts as in a run after the first slot of the install
    // was granted.
    AdsAll::SetFirstInterstitial(false);
    Open();
    facade_->ShowInterstitial();
    AdvanceClock(seconds(64));
    facade_->ShowInterstitial();
    EXPECT_EQ(facade_->GrantedSlots(), 0);
    AdvanceClock(seconds(1));
    facade_->ShowInterstitial();
    EXPECT_EQ(facade_->GrantedSlots(), 1);
}

TEST_F(AdsTest, WithAFrequencyOnlyEveryThirdChanceIsConsidered) {
    Open();
    facade_->SetInterstitialFrequency(3);
    facade_->ShowInterstitial();  // starts the clock; chance 1
    // 200 s is past both the 90 s and the 65 s limit, so from here on only the count of chances
    // decides.
    AdvanceClock(seconds(200));
    facade_->ShowInterstitial();  // chance 2
    EXPECT_EQ(facade_->GrantedSlots(), 0);
    facade_->ShowInterstitial();  // chance 3
    EXPECT_EQ(facade_->GrantedSlots(), 1);
    // The count starts again at the third chance, so the next slot needs three new chances and not
    // just one.
    EXPECT_EQ(facade_->InterstitialChanceCount(), 0);
    AdvanceClock(seconds(200));
    facade_->ShowInterstitial();
    facade_->ShowInterstitial();
    EXPECT_EQ(facade_->GrantedSlots(), 1);
    facade_->ShowInterstitial();
    EXPECT_EQ(facade_->GrantedSlots(), 2);
}

TEST_F(AdsTest, FromAFreshInstallGrantedSlotsGoToTheNetworkTheRatePromptAndTheOwnOfferInTheirOrder) {
    Open(true);
    facade_->ShowInterstitial();  // starts the clock
    // The first slot of an install needs 90 s, the later ones 65 s.
    AdvanceClock(seconds(25));
    std::vector<std::string> shown;
    // The 25 s above and the 65 s that Slot adds make the 90 s of the first slot. An interstitial
    // is loaded before each slot, so "rate" and "offer" come from the order and not from a missing
    // ad.
    for (int slot = 0; slot < 9; ++slot) {
        ASSERT_TRUE(InterstitialLoaded()) << "slot " << slot;
        shown.push_back(Slot());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"network", "rate", "offer", "network", "network", "network",
                                               "network", "rate", "network"}));
}

TEST_F(AdsTest, WithoutALoadedInterstitialTheOwnOfferStandsInAndWithoutAListNothingShows) {
    AdsAll::SetFirstInterstitial(false);
    Open(true);
    // From here on no interstitial loads. The first and third slots both end as the own offer,
    // while the rate prompt keeps its second place.
    Network().Script("interstitial-none");
    facade_->ShowInterstitial();
    EXPECT_EQ(Slot(), "offer");
    EXPECT_EQ(Slot(), "rate");
    EXPECT_EQ(Slot(), "offer");
}

TEST_F(AdsTest, AnEmptyListSendsTheOwnOffersSlotToTheNetwork) {
    AdsAll::SetFirstInterstitial(false);
    // Opened without a list, so the third slot, which would be the own offer, falls to the
    // network.
    Open();
    facade_->ShowInterstitial();
    std::vector<std::string> shown;
    for (int slot = 0; slot < 3; ++slot) {
        ASSERT_TRUE(InterstitialLoaded());
        shown.push_back(Slot());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"network", "rate", "network"}));
    // With neither an interstitial nor a list, nothing is left to stand in.
    Network().Script("interstitial-none");
    EXPECT_EQ(Slot(), "none");
}

TEST_F(AdsTest, AfterTheInstallRewardOnlyTheRatePromptSlotsShowAndNoInterstitialIsRequested) {
    AdsAll::SetFirstInterstitial(false);
    Open(true);
    facade_->SetRemoveFullScreenIn1Section(true);
    facade_->ShowInterstitial();
    std::vector<std::string> shown;
    for (int slot = 0; slot < 9; ++slot) {
        // 31 s is longer than the period of the interstitial requests, so each round would bring
        // one if they were still made.
        Seconds(31);
        shown.push_back(Slot());
    }
    // The rate prompt keeps the second and eighth places it has in the full order; the slots of
    // the network and of the own offer stay empty.
    EXPECT_EQ(shown, (std::vector<std::string>{"none", "rate", "none", "none", "none", "none", "none", "rate",
                                               "none"}));
    EXPECT_EQ(NetworkCalls("interstitial.load"), 0);
    // The banner is not affected by the removal.
    EXPECT_TRUE(Network().VisibleBanners().size() == 1);
}

TEST_F(AdsTest, AskingForAVideoEveryFrameRequestsOneAtMostEverySevenSeconds) {
    // Set up by hand instead of through Open, because the script has to be in place before the
    // first frame, in which the adapter asks for its video.
    RegisterScenes();
    rt_.Start(kMenuScene);
    Network().Script("video-none");
    Frames(1);
    facade_ = AdsAll::Instance();
    EXPECT_EQ(NetworkCalls("video.load"), 1);
    // 160 frames of 1/8 s are 20 s, which ends before a further request would be due at 21 s.
    for (int i = 0; i < 8 * 20; ++i) {
        EXPECT_FALSE(facade_->CheckVideoAvailable());
        Frames(1);
    }
    // The adapter's own at start, then the facade's at 7 s and 14 s.
    EXPECT_EQ(NetworkCalls("video.load"), 3);
}

TEST_F(AdsTest, ShowingAVideoThatIsNotThereSaysSo) {
    RegisterScenes();
    rt_.Start(kMenuScene);
    Network().Script("video-none");
    Frames(2);
    // The missing video is answered with a message to the player instead of silence.
    AdsAll::Instance()->ShowVideo();
    EXPECT_EQ(MyTipView::Instance()->Shown(), AdsAll::kNoVideoMessage);
    EXPECT_TRUE(MyTipView::Instance()->object().ActiveSelf());
}

// The parameter is the index of a game, and the suite runs once for each index below kGameCount.
class RewardDispatch : public AdsTest, public ::testing::WithParamInterface<int> {};

TEST_P(RewardDispatch, APaidVideoContinuesTheGameLastStartedOneEndOfFrameLater) {
    int index = GetParam();
    Open();
    MainAll::Play(index);
    Frames(1);
    ASSERT_EQ(ActiveScene(), MainAll::SceneOf(index));
    int loads = NetworkCalls("video.load");
    ShowVideoAndReward();
    // The reward has been signalled but no frame has ended since, so no game may have been
    // continued yet.
    for (const StubGame& game : games_) EXPECT_EQ(game.continuesCalled, 0);
    Frames(1);
    // All games are checked, so a reward that went to the wrong one would fail too. Twistpath is
    // the exception and is never continued by a video. The call has to come on the main thread,
    // wherever the network raised the reward.
    for (const StubGame& game : games_) {
        int expected = game.index == index && index != MainAll::kPlayTwistpath ? 1 : 0;
        EXPECT_EQ(game.continues, expected) << "game " << game.index;
        EXPECT_FALSE(game.calledOffMainThread);
    }
    // The close asks for the next video at once.
    EXPECT_EQ(NetworkCalls("video.load"), loads + 1);
    Frames(20);
    // Twenty further frames must not bring a second dispatch of the same reward.
    EXPECT_EQ(Game(index).continuesCalled, index == MainAll::kPlayTwistpath ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(EveryGame, RewardDispatch, ::testing::Range(0, MainAll::kGameCount),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // The game's name takes the place of the index in the test's name, so
                             // a failure tells which game it was.
                             return std::string(MainAll::GameName(info.param));
                         });

TEST_F(AdsTest, ALateRewardAfterTheGameIsGoneReachesItsEntryWhichFindsNoReceiver) {
    Open();
    MainAll::PlayFloatara();
    Frames(1);
    ASSERT_TRUE(VideoReady());
    facade_->ShowVideo();
    Frames(1);
    // The player leaves while the video is still showing, so the reward arrives after the game's
    // scene is gone.
    MainAll::BackMM();
    Frames(1);
    ASSERT_EQ(ActiveScene(), kBackScene);
    Network().Script("reward");
    Frames(1);
    // continuesCalled counts calls of the game's entry, while continues counts those that found a
    // running game. An entry must therefore cope with having no receiver.
    EXPECT_EQ(Game(MainAll::kPlayFloatara).continuesCalled, 1);
    EXPECT_EQ(Game(MainAll::kPlayFloatara).continues, 0);
    EXPECT_EQ(ActiveScene(), kBackScene);
}

TEST_F(AdsTest, AVideoClosedBeforeItsRewardContinuesNothingAndAsksForTheNext) {
    Open();
    MainAll::PlaySnake();
    Frames(1);
    ASSERT_TRUE(VideoReady());
    // Taken after the video has loaded and before it shows, so the one extra load is the request
    // made on closing.
    int loads = NetworkCalls("video.load");
    facade_->ShowVideo();
    Frames(1);
    Network().Script("close");
    Frames(2);
    EXPECT_EQ(Game(MainAll::kPlaySnake).continuesCalled, 0);
    EXPECT_EQ(NetworkCalls("video.load"), loads + 1);
}

TEST_F(AdsTest, RepeatedVideoRequestsStillDispatchOneRewardOnce) {
    Open();
    MainAll::PlaySwishbolt();
    Frames(1);
    // If each request added another handler for the reward, the game would be continued several
    // times by the one video.
    for (int i = 0; i < 3; ++i) AdsNetwork::Instance()->RequestVideo();
    ShowVideoAndReward();
    Frames(2);
    EXPECT_EQ(Game(MainAll::kPlaySwishbolt).continuesCalled, 1);
}

TEST_F(AdsTest, AGameWithoutARegisteredEntryGetsNothing) {
    // No indices are given, so no game has an entry and playing one opens its coming-soon scene.
    // The reward then has nobody to go to and must leave that scene as it is.
    RegisterScenes();
    rt_.Start(kMenuScene);
    Frames(1);
    facade_ = AdsAll::Instance();
    MainAll::PlaySkyhoop();
    Frames(1);
    ShowVideoAndReward();
    Frames(2);
    EXPECT_EQ(ActiveScene(), "ComingSoonSkyhoop");
}

}  // namespace
}  // namespace launcher::test
