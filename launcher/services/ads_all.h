#pragma once
// The advertising facade every game calls through AdsAll::Instance(): paced interstitials (or the
// rate prompt or the own full-screen offer in their place), the periodic interstitial request, and
// rewarded videos whose reward goes, one end of frame after the payout, to the continue entry of the
// game last started. Every call returns at once and takes no callback.

#include <chrono>
#include <string>

#include "engine/core/single_instance.h"
#include "engine/time/routine.h"

namespace launcher {

class AdsAll : public engine::SingleInstance<AdsAll> {
public:
    static constexpr const char* kFirstTimeToPlayKey = "FIRSTTIMETOPLAYZZZ";
    static constexpr const char* kFirstInterstitialKey = "AdsManager_FirstInterstitial8";
    static constexpr const char* kNoVideoMessage = "No Video available! Check Wifi";

    void ShowInterstitial();
    void ShowInterstitialNoDelay();
    bool CheckVideoAvailable();
    void ShowVideo();
    void RequestVideo();

    // True on a fresh install until the loading screen's first hand-over (stored as 1 or 0).
    static bool FirstimeToPlayGame();
    static void SetFirstimeToPlayGame(bool first);
    // True until the first interstitial slot of the install has been granted.
    static bool FirstInterstitial();
    static void SetFirstInterstitial(bool first);
    float DelayBetweenInterstitial() const;

    // Set by the install reward: no full-screen ads for the rest of the run.
    bool RemoveFullScreenIn1Section() const { return removeFullScreenIn1Section_; }
    void SetRemoveFullScreenIn1Section(bool removed) { removeFullScreenIn1Section_ = removed; }
    // Starts the 30 s count towards the next interstitial request again.
    void RestartInterstitialRequestCount() { timeRequestIntern_ = 0; }

    // Scene settings.
    int InterstitialFrequency() const { return interstitialFrequency_; }
    void SetInterstitialFrequency(int chances) { interstitialFrequency_ = chances; }
    float FirstDelayBetweenInterstitial() const { return firstDelayBetweenInterstitial_; }
    float LaterDelayBetweenInterstitial() const { return delayBetweenInterstitial_; }

    // Pacing state, read by tests and the scene dump.
    int InterstitialChanceCount() const { return interstitialChanceCount_; }
    int GrantedSlots() const { return countToShowMyAds_; }

    void SaveLastInterstitialTime();
    float GetElapsedTimeSinceLastInterstitial() const;
    void ClearInterstitialCounter() { interstitialChanceCount_ = 0; }
    void GoToStore();

    // Started by the adapter on the main loop when the network reports a reward or a close without one.
    engine::Routine ReWardVideoDelay();
    engine::Routine ReWardVideoFailDelay();
    void ReWardVideo();
    void ReWardVideoFail();

    // Calls the continue entry of the game in MainAll::IndexGame(), when it has one.
    static void DispatchReward();

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    bool removeFullScreenIn1Section_ = false;
    float timeRequestIntern_ = 0;
    float maxTimeRequestIntern_ = 30;
    std::chrono::system_clock::time_point lastInterstitialTime_{};
    float firstDelayBetweenInterstitial_ = 90;
    float delayBetweenInterstitial_ = 65;
    int interstitialFrequency_ = 0;
    int interstitialChanceCount_ = 0;
    bool isFirestTimeCheck_ = true;
    int countToShowMyAds_ = 0;
    float timeRequestVideo_ = 0;
    float maxTimeRequestVideo_ = 7;
};

}  // namespace launcher
