#pragma once
// An in-process advertising network standing in for the phone SDK.
//
// Calls come from the main loop. Loads answer after a latency, full-screen adverts count down, and
// every event is raised on the network's worker thread, as a real network does: a consumer hands
// events to the main loop itself (see MainThreadQueue). The network's time only moves with Tick.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ads/ad_call.h"
#include "engine/ads/ad_format.h"
#include "engine/ads/ad_network_settings.h"
#include "engine/ads/ad_request.h"
#include "engine/ads/ad_screen.h"
#include "engine/ads/ad_slot.h"
#include "engine/ads/ad_worker.h"

namespace engine {

class BannerView;
class InterstitialAd;
class RewardedVideoAd;

class AdNetwork {
public:
    explicit AdNetwork(const AdNetworkSettings& settings = {});
    // Adverts still held elsewhere go inert; events not yet raised are dropped. Destroy it on the
    // main loop, never from one of its own handlers.
    ~AdNetwork();
    AdNetwork(const AdNetwork&) = delete;
    AdNetwork& operator=(const AdNetwork&) = delete;

    // Invalid values are logged and keep the previous value; the seed restarts the fill draws.
    void Configure(const AdNetworkSettings& settings);
    AdNetworkSettings Settings() const;

    // Set-up calls of a phone SDK: recorded, without effect here. onComplete runs on the worker.
    void Initialize(std::function<void()> onComplete);
    void InitializeMediationAdapter(std::string network);
    void SetPauseAppWhileAdShows(bool pause);

    // A banner appears once it has loaded, unless hidden. An empty unit id is logged and its loads fail.
    std::unique_ptr<BannerView> CreateBanner(std::string unitId, AdSize size, AdPosition position);
    std::unique_ptr<InterstitialAd> CreateInterstitial(std::string unitId);
    // The one rewarded-video object, shared by everyone who asks.
    RewardedVideoAd& RewardedVideo() { return *video_; }

    // Once per frame on the main loop, with the real (unscaled) frame time: answers loads and runs
    // countdowns that fall due, in time order, and hands their events to the worker.
    void Tick(double realDeltaSeconds);
    // Blocks until the worker has raised every event handed to it so far.
    void Flush();

    // The player's taps on the full-screen placeholder. PressClose works once the close control is
    // there and reports whether it closed the advert; PressShowingAd taps through to the advertiser.
    bool PressClose();
    void PressShowingAd();

    // One word of a replay's "ad" line:
    //   video-ready, video-none                 every rewarded-video load from now on fills, or fails;
    //   interstitial-ready, interstitial-none   the same for interstitials.
    //   Loads under way answer at once; "none" also expires a loaded advert not yet shown.
    //   reward   the showing video pays out now (unless it already has) and closes.
    //   close    the showing advert closes now, without a reward.
    // An unknown word is logged and ignored (false); a word that finds nothing to act on is logged.
    bool Script(std::string_view word);

    // For the renderer.
    std::optional<FullScreenAd> ShowingAd() const;
    std::vector<BannerStrip> VisibleBanners() const;

    // Every command an app or a script gave, oldest first. Queries (IsLoaded, ...) are not recorded.
    std::vector<AdCall> Calls() const;

private:
    friend class BannerView;
    friend class InterstitialAd;
    friend class RewardedVideoAd;

    using Id = std::uint64_t;
    using Micros = std::int64_t;

    struct AdState {
        std::shared_ptr<AdSlot> slot;
        std::string unitId;
        bool loaded = false;
        bool loadPending = false;
        bool hidden = false;  // banners
        AdSize size;
        AdPosition position = AdPosition::Bottom;
    };
    struct Showing {
        Id id = 0;
        Micros endsAt = 0;
        bool closeAvailable = false;
        bool rewardPaid = false;
    };
    enum class TimerKind { LoadAnswer, CountdownEnd };
    struct Timer {
        Micros dueAt = 0;
        std::uint64_t sequence = 0;  // keeps timers due together in the order they were set
        Id id = 0;
        TimerKind kind = TimerKind::LoadAnswer;
        friend auto operator<=>(const Timer&, const Timer&) = default;
    };

    // Called by the advert handles.
    void Load(Id id, const AdRequest& request, const std::string* unitId);
    bool IsLoaded(Id id) const;
    void Show(Id id);
    void Hide(Id id);
    bool IsVisible(Id id) const;
    void Destroy(Id id);

    // The rest run with mutex_ held.
    Id AddAd(AdKind kind, std::string unitId);
    void Record(std::string what, std::string unitId = {}, std::optional<AdRequest> request = {},
                std::string detail = {});
    void AddTimer(Micros dueAt, Id id, TimerKind kind);
    void CancelTimers(Id id, TimerKind kind);
    void Fire(const Timer& timer);
    void AnswerLoad(Id id);
    bool Fills(AdKind kind);
    void ForceOutcome(AdKind kind, bool fills);
    void PayReward();
    void CloseShowing();
    template <class Raise>
    void Deliver(const AdState& ad, Raise raise) {
        worker_.Post([slot = ad.slot, raise = std::move(raise)] { slot->Deliver(raise); });
    }
    void LogWorkerErrors();

    mutable std::mutex mutex_;
    AdNetworkSettings settings_;
    std::mt19937 random_;
    Micros now_ = 0;
    Id nextId_ = 1;
    std::uint64_t nextSequence_ = 0;
    std::map<Id, AdState> ads_;
    std::set<Timer> timers_;
    std::optional<Showing> showing_;
    std::optional<bool> videoFills_;         // scripted; none: the fill rate decides
    std::optional<bool> interstitialFills_;  // likewise
    std::vector<AdCall> calls_;
    std::unique_ptr<RewardedVideoAd> video_;
    AdWorker worker_;  // last: stopped first, while everything its tasks reach still exists
};

}  // namespace engine
