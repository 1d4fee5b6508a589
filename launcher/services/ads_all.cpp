/*
 * Decides when a full-screen slot is granted and what fills it, and passes rewarded videos between
 * the games and the AdsNetwork adapter. A game's call runs through the chance count and the delay;
 * a granted slot then goes to the rate prompt, the own offer or the network. OnUpdate feeds two
 * timers, one that requests interstitials periodically and one that throttles video requests. The
 * adapter and the prompts are looked up at each use and may be absent. A reward comes back from
 * the adapter as a routine that ends in the current game's registry entry.
 */
#include "launcher/services/ads_all.h"

#include "engine/core/log.h"
#include "engine/platform/url_opener.h"
#include "engine/prefs/prefs.h"
#include "engine/time/clock.h"
#include "engine/time/time.h"
#include "launcher/services/ads_network.h"
#include "launcher/services/ads_pump.h"
#include "launcher/services/data_game.h"
#include "launcher/services/game_registry.h"
#include "launcher/services/inter_my_ads.h"
#include "launcher/services/main_all.h"
#include "launcher/services/my_rate.h"
#include "launcher/services/my_tip_view.h"

namespace launcher {
namespace {

// Slots counted from 0: the 2nd and 8th go to the rate prompt, the 3rd to the own offer.
constexpr int kRateSlotA = 1;
constexpr int kRateSlotB = 7;
constexpr int kOwnOfferSlot = 2;

bool NetworkHasInterstitial() {
    AdsNetwork* adapter = AdsNetwork::Instance();
    return adapter && adapter->CheckInsterstitialAvailable();
}

bool OwnOfferHasApps() {
    InterMyAds* offer = InterMyAds::GetInstance();
    return offer && offer->CheckInsterstitialAvailable();
}

void ShowOwnOffer() {
    if (InterMyAds* offer = InterMyAds::GetInstance()) offer->ShowInterstitial();
}

}  // namespace

void AdsAll::OnCreate() {
    ClaimInstance(engine::kNewestWins);
    engine::Log::SetEnabled(false);
    AdsPump::Current().Network().InitializeMediationAdapter("partner-network");
}

void AdsAll::OnStart() {
    removeFullScreenIn1Section_ = false;
}

void AdsAll::OnUpdate() {
    float dt = engine::Time::DeltaTime();
    // Counted before the early return below, because removing full-screen ads must not stop
    // rewarded videos from being requested.
    timeRequestVideo_ += dt;
    if (removeFullScreenIn1Section_) return;
    timeRequestIntern_ += dt;
    if (timeRequestIntern_ < maxTimeRequestIntern_) return;
    // Cleared before the availability test, so a loaded interstitial is left alone and looked at
    // again 30 s later.
    timeRequestIntern_ = 0;
    if (NetworkHasInterstitial()) return;
    if (AdsNetwork* adapter = AdsNetwork::Instance()) adapter->RequestInterstitial();
}

bool AdsAll::FirstimeToPlayGame() {
    // A missing key reads as 1, so a fresh install counts as the first time without anything being
    // written.
    return engine::Prefs::GetInt(kFirstTimeToPlayKey, 1) == 1;
}
void AdsAll::SetFirstimeToPlayGame(bool first) {
    engine::Prefs::SetInt(kFirstTimeToPlayKey, first ? 1 : 0);
}
bool AdsAll::FirstInterstitial() {
    return engine::Prefs::GetInt(kFirstInterstitialKey, 1) == 1;
}
void AdsAll::SetFirstInterstitial(bool first) {
    engine::Prefs::SetInt(kFirstInterstitialKey, first ? 1 : 0);
}

float AdsAll::DelayBetweenInterstitial() const {
    // 90 s until the install's first slot has been granted, 65 s from then on, in later runs too,
    // since the flag is a stored preference.
    return FirstInterstitial() ? firstDelayBetweenInterstitial_ : delayBetweenInterstitial_;
}

void AdsAll::SaveLastInterstitialTime() {
    lastInterstitialTime_ = engine::Clock::Now();
}

float AdsAll::GetElapsedTimeSinceLastInterstitial() const {
    return std::chrono::duration<float>(engine::Clock::Now() - lastInterstitialTime_).count();
}

void AdsAll::ShowInterstitial() {
    // The first call of a run only starts the clock. Without this the stored time would still be
    // the epoch and the delay would pass at once. Called first at 10 s on a fresh install, it is
    // refused with about 0 s elapsed; a call at 100 s has the 90 s and gets slot 0.
    if (isFirestTimeCheck_) {
        SaveLastInterstitialTime();
        isFirestTimeCheck_ = false;
    }
    ++interstitialChanceCount_;
    float elapsed = GetElapsedTimeSinceLastInterstitial();
    float delay = DelayBetweenInterstitial();
    // Refused calls keep their chance, since the count is cleared only on a grant. With a
    // frequency of 3 the third call is the first that can pass; with the default 0 only the delay
    // matters.
    if (interstitialChanceCount_ < interstitialFrequency_) return;
    if (elapsed < delay) return;

    // The slot is spent here, before anything is known to be showable: the delay restarts and the
    // slot number advances even when no branch below finds something to show.
    SetFirstInterstitial(false);
    SaveLastInterstitialTime();
    interstitialChanceCount_ = 0;
    int slot = countToShowMyAds_++;
    if (slot == kRateSlotA || slot == kRateSlotB) {
        if (MyRate* rate = MyRate::Instance()) rate->Show();
        return;
    }
    // Placed after the rate slots, so the rate prompt still appears when full-screen ads are
    // removed, while the own offer and the network's ad do not.
    if (removeFullScreenIn1Section_) return;
    if (slot == kOwnOfferSlot && OwnOfferHasApps()) {
        ShowOwnOffer();
        return;
    }
    if (NetworkHasInterstitial()) {
        AdsNetwork::Instance()->ShowInterstitial();
        return;
    }
    // Fallback for slots where the network has nothing loaded; with no promoted apps either, the
    // slot passes silently.
    if (OwnOfferHasApps()) ShowOwnOffer();
}

void AdsAll::ShowInterstitialNoDelay() {
    ShowInterstitial();
}

bool AdsAll::CheckVideoAvailable() {
    AdsNetwork* adapter = AdsNetwork::Instance();
    if (adapter && adapter->CheckVideoAvailable()) return true;
    // Asking is also what triggers a reload, so a game that polls this keeps requests going, at
    // the pace RequestVideo allows.
    RequestVideo();
    return false;
}

void AdsAll::ShowVideo() {
    if (!CheckVideoAvailable()) {
        MyTipView::ShowTips(kNoVideoMessage);
        return;
    }
    // The adapter needs no null test here: CheckVideoAvailable returns true only when it exists.
    AdsNetwork::Instance()->ShowVideo();
}

void AdsAll::RequestVideo() {
    // At most one request per 7 s. The timer starts at 0, so calls in the first 7 s do nothing;
    // the adapter's own OnStart loads the first video.
    if (timeRequestVideo_ < maxTimeRequestVideo_) return;
    timeRequestVideo_ = 0;
    if (AdsNetwork* adapter = AdsNetwork::Instance()) adapter->RequestVideo();
}

void AdsAll::GoToStore() {
    engine::UrlOpener::Open(DataGame::StoreAppPage());
}

void AdsAll::DispatchReward() {
    const GameEntry* entry = GameRegistry::Find(MainAll::IndexGame());
    // Both tests are needed: a game may be unregistered, and calling an empty std::function
    // throws.
    if (entry && entry->continueEntry) entry->continueEntry();
}

engine::Routine AdsAll::ReWardVideoDelay() {
    co_await engine::WaitEndOfFrame();
    DispatchReward();
}

engine::Routine AdsAll::ReWardVideoFailDelay() {
    co_await engine::WaitEndOfFrame();
}

void AdsAll::ReWardVideo() {
    StartRoutine(ReWardVideoDelay());
}
void AdsAll::ReWardVideoFail() {
    StartRoutine(ReWardVideoFailDelay());
}

}  // namespace launcher
