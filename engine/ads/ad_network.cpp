/*
 * Simulates an advertising network on its own clock: commands change advert state under one mutex,
 * Tick moves the time and fires due timers, and the resulting events are posted to a worker
 * thread. A load sets a timer whose answer marks the advert loaded or failed; showing a
 * full-screen advert uses up that load and starts a countdown, after which it can be closed.
 * Adverts live in a map by id, and their handles reach them through that id. The mutex isn't
 * recursive, so code holding it must call only the private helpers, and must not wait for the
 * worker, whose handlers may call back in.
 */
#include "engine/ads/ad_network.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/ads/banner_view.h"
#include "engine/ads/interstitial_ad.h"
#include "engine/ads/rewarded_video_ad.h"
#include "engine/core/call_record.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Far beyond any frame or setting, and far from overflowing the microsecond clock.
constexpr double kLongestSpanSeconds = 1e9;

// The clamp bounds the result to 1e15 microseconds, well inside 64 bits; 0.0166667 s becomes
// 16667. NaN passes through a clamp, so callers filter values with IsSpan first.
std::int64_t ToMicros(double seconds) {
    return std::llround(std::clamp(seconds, 0.0, kLongestSpanSeconds) * 1e6);
}

bool IsSpan(double seconds) {
    return std::isfinite(seconds) && seconds >= 0;
}

}  // namespace

AdNetwork::AdNetwork(const AdNetworkSettings& settings) : random_(settings_.seed) {
    // Configure takes the mutex itself, so it has to run before the lock below. It also reseeds
    // random_, which until then holds the default seed.
    Configure(settings);
    std::lock_guard lock(mutex_);
    Id id = AddAd(AdKind::RewardedVideo, {});
    video_.reset(new RewardedVideoAd(*this, ads_[id].slot, id));
}

AdNetwork::~AdNetwork() {
    {
        std::lock_guard lock(mutex_);
        for (auto& [id, ad] : ads_) ad.slot->Detach();
    }
    // Stopped with the mutex released, because a handler still running on the worker may need it
    // to finish.
    worker_.Stop();
}

// Each setting is checked on its own, so one bad value doesn't discard the rest. Timers already
// set keep their due times; a new latency or countdown applies from the next load or show, while
// the fill rate and reward are read when a load is answered or a reward is paid.
void AdNetwork::Configure(const AdNetworkSettings& settings) {
    std::lock_guard lock(mutex_);
    auto span = [](double value, double& field, const char* name) {
        if (IsSpan(value)) {
            field = value;
        } else {
            Log::Warning(std::string("ads: ignoring invalid ") + name + " " + std::to_string(value));
        }
    };
    span(settings.latencySeconds, settings_.latencySeconds, "latency");
    span(settings.videoSeconds, settings_.videoSeconds, "video length");
    span(settings.interstitialSeconds, settings_.interstitialSeconds, "interstitial countdown");
    if (std::isfinite(settings.fillRate) && settings.fillRate >= 0 && settings.fillRate <= 1) {
        settings_.fillRate = settings.fillRate;
    } else {
        Log::Warning("ads: ignoring fill rate " + std::to_string(settings.fillRate) + "; it must be 0..1");
    }
    if (std::isfinite(settings.reward.amount)) {
        settings_.reward = settings.reward;
    } else {
        Log::Warning("ads: ignoring a reward amount that is not a number");
    }
    settings_.seed = settings.seed;
    random_.seed(settings_.seed);
}

AdNetworkSettings AdNetwork::Settings() const {
    std::lock_guard lock(mutex_);
    return settings_;
}

void AdNetwork::Initialize(std::function<void()> onComplete) {
    std::lock_guard lock(mutex_);
    Record("initialize");
    worker_.Post(std::move(onComplete));
}

void AdNetwork::InitializeMediationAdapter(std::string network) {
    std::lock_guard lock(mutex_);
    Record("initialize-mediation", {}, {}, std::move(network));
}

void AdNetwork::SetPauseAppWhileAdShows(bool pause) {
    std::lock_guard lock(mutex_);
    Record("pause-while-ad-shows", {}, {}, pause ? "on" : "off");
}

std::unique_ptr<BannerView> AdNetwork::CreateBanner(std::string unitId, AdSize size, AdPosition position) {
    std::lock_guard lock(mutex_);
    // The record copies unitId, so it must come before AddAd moves the string away.
    Record("banner.create", unitId, {},
           std::to_string(size.width) + "x" + std::to_string(size.height) +
               (position == AdPosition::Top ? " top" : " bottom"));
    Id id = AddAd(AdKind::Banner, std::move(unitId));
    AdState& ad = ads_[id];
    ad.size = size;
    ad.position = position;
    return std::unique_ptr<BannerView>(new BannerView(*this, ad.slot, id));
}

std::unique_ptr<InterstitialAd> AdNetwork::CreateInterstitial(std::string unitId) {
    std::lock_guard lock(mutex_);
    Record("interstitial.create", unitId);
    Id id = AddAd(AdKind::Interstitial, std::move(unitId));
    return std::unique_ptr<InterstitialAd>(new InterstitialAd(*this, ads_[id].slot, id));
}

// Time steps from timer to timer rather than jumping to the end. With now_ at 0, timers at 10000
// and 30000 and a 33 ms frame, now_ reads 10000, then 30000 as they fire, and ends at 33000. A
// zero frame time still fires timers due right now, such as a load with zero latency.
void AdNetwork::Tick(double realDeltaSeconds) {
    LogWorkerErrors();
    if (!IsSpan(realDeltaSeconds)) {
        Log::Warning("ads: ignoring frame time " + std::to_string(realDeltaSeconds));
        return;
    }
    std::lock_guard lock(mutex_);
    const Micros target = now_ + ToMicros(realDeltaSeconds);
    // A timer that fires may set another that is due within this same tick.
    while (!timers_.empty() && timers_.begin()->dueAt <= target) {
        Timer timer = *timers_.begin();
        timers_.erase(timers_.begin());
        now_ = std::max(now_, timer.dueAt);
        Fire(timer);
    }
    now_ = target;
}

void AdNetwork::Flush() {
    // Waits without the mutex, since the handlers being waited for may call into the network.
    worker_.Flush();
    LogWorkerErrors();
}

bool AdNetwork::PressClose() {
    std::lock_guard lock(mutex_);
    Record("player.close");
    // For a video the reward is already posted by the time closing becomes available, because Fire
    // does both under one lock.
    if (!showing_ || !showing_->closeAvailable) return false;
    CloseShowing();
    return true;
}

void AdNetwork::PressShowingAd() {
    std::lock_guard lock(mutex_);
    Record("player.press");
    if (!showing_) return;
    Deliver(ads_.at(showing_->id), [](RewardedVideoEvents& e) { e.leftApplication.Raise(); });
}

bool AdNetwork::Script(std::string_view word) {
    std::lock_guard lock(mutex_);
    Record("script", {}, {}, std::string(word));
    if (word == "video-ready" || word == "video-none") {
        ForceOutcome(AdKind::RewardedVideo, word == "video-ready");
    } else if (word == "interstitial-ready" || word == "interstitial-none") {
        ForceOutcome(AdKind::Interstitial, word == "interstitial-ready");
    } else if (word == "reward") {
        // showing_ always names an advert still in ads_, as Destroy clears it before erasing, so
        // at() can't throw. Paying before closing posts the reward ahead of the closed event.
        if (showing_ && ads_.at(showing_->id).slot->Kind() == AdKind::RewardedVideo) {
            PayReward();
            CloseShowing();
        } else {
            Log::Warning("ads: scripted reward, but no rewarded video is showing");
        }
    } else if (word == "close") {
        // Unlike PressClose, this doesn't wait for the countdown.
        if (showing_) {
            CloseShowing();
        } else {
            Log::Warning("ads: scripted close, but no advert is showing");
        }
    } else {
        Log::Warning("ads: ignoring unknown script word '" + std::string(word) + "'");
        return false;
    }
    return true;
}

std::optional<FullScreenAd> AdNetwork::ShowingAd() const {
    std::lock_guard lock(mutex_);
    if (!showing_) return std::nullopt;
    const AdState& ad = ads_.at(showing_->id);
    // An advert stays up after its countdown until something closes it, so now_ can pass endsAt;
    // the maximum keeps the remaining time at 0 instead of negative.
    return FullScreenAd{ad.slot->Kind(), ad.unitId, std::max<Micros>(0, showing_->endsAt - now_) / 1e6,
                        showing_->closeAvailable, showing_->rewardPaid};
}

std::vector<BannerStrip> AdNetwork::VisibleBanners() const {
    std::lock_guard lock(mutex_);
    std::vector<BannerStrip> strips;
    for (const auto& [id, ad] : ads_) {
        if (ad.slot->Kind() == AdKind::Banner && ad.loaded && !ad.hidden) {
            strips.push_back({ad.unitId, ad.size, ad.position});
        }
    }
    return strips;
}

std::vector<AdCall> AdNetwork::Calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

// A null unitId keeps the current one. An earlier loaded advert stays loaded, and a banner
// visible, until the new answer overwrites that state. loadPending limits each advert to one
// answer timer.
void AdNetwork::Load(Id id, const AdRequest& request, const std::string* unitId) {
    std::lock_guard lock(mutex_);
    auto it = ads_.find(id);
    if (it == ads_.end()) return;
    AdState& ad = it->second;
    if (unitId) ad.unitId = *unitId;
    Record(std::string(AdKindName(ad.slot->Kind())) + ".load", ad.unitId, request);
    if (ad.loadPending) {
        Log::Info(std::string("ads: ") + AdKindName(ad.slot->Kind()) + " " + ad.unitId +
                  " is already loading; request ignored");
        return;
    }
    ad.loadPending = true;
    AddTimer(now_ + ToMicros(settings_.latencySeconds), id, TimerKind::LoadAnswer);
}

bool AdNetwork::IsLoaded(Id id) const {
    std::lock_guard lock(mutex_);
    auto it = ads_.find(id);
    return it != ads_.end() && it->second.loaded;
}

void AdNetwork::Show(Id id) {
    std::lock_guard lock(mutex_);
    auto it = ads_.find(id);
    if (it == ads_.end()) return;
    AdState& ad = it->second;
    const AdKind kind = ad.slot->Kind();
    Record(std::string(AdKindName(kind)) + ".show", ad.unitId);
    if (kind == AdKind::Banner) {
        ad.hidden = false;
        return;
    }
    if (!ad.loaded) {
        Log::Info(std::string("ads: ") + AdKindName(kind) + " " + ad.unitId +
                  " is not loaded; nothing shown");
        return;
    }
    // Checked before the load is used up, so a refused advert stays loaded and can be shown later.
    if (showing_) {
        Log::Warning(std::string("ads: ") + AdKindName(kind) + " " + ad.unitId +
                     " not shown: another advert covers the screen");
        return;
    }
    ad.loaded = false;
    const double countdown =
        kind == AdKind::RewardedVideo ? settings_.videoSeconds : settings_.interstitialSeconds;
    showing_ = Showing{id, now_ + ToMicros(countdown)};
    AddTimer(showing_->endsAt, id, TimerKind::CountdownEnd);
    // Both events go in one task, so no other posted event can fall between opening and started.
    Deliver(ad, [kind](RewardedVideoEvents& e) {
        e.opening.Raise();
        if (kind == AdKind::RewardedVideo) e.started.Raise();
    });
}

void AdNetwork::Hide(Id id) {
    std::lock_guard lock(mutex_);
    auto it = ads_.find(id);
    if (it == ads_.end()) return;
    Record("banner.hide", it->second.unitId);
    it->second.hidden = true;
}

bool AdNetwork::IsVisible(Id id) const {
    std::lock_guard lock(mutex_);
    auto it = ads_.find(id);
    return it != ads_.end() && it->second.loaded && !it->second.hidden;
}

// No closed event is raised, even if the advert is showing. Its timers must go along with its map
// entry, since AnswerLoad looks the id up with at() and would throw. The local slot pointer
// outlives the erase for the final Close.
void AdNetwork::Destroy(Id id) {
    std::shared_ptr<AdSlot> slot;
    {
        std::lock_guard lock(mutex_);
        auto it = ads_.find(id);
        if (it == ads_.end()) return;
        slot = it->second.slot;
        Record(std::string(AdKindName(slot->Kind())) + ".destroy", it->second.unitId);
        if (showing_ && showing_->id == id) showing_.reset();
        CancelTimers(id, TimerKind::LoadAnswer);
        CancelTimers(id, TimerKind::CountdownEnd);
        ads_.erase(it);
        slot->Detach();
    }
    // Outside the lock: a handler running on the worker may be calling into the network.
    slot->Close();
}

AdNetwork::Id AdNetwork::AddAd(AdKind kind, std::string unitId) {
    if (kind != AdKind::RewardedVideo && unitId.empty()) {
        Log::Warning(std::string("ads: ") + AdKindName(kind) +
                     " created without a unit id; its loads will fail");
    }
    // Ids only grow and are never reused, so a handle left over from a destroyed advert can't
    // reach a newer one.
    Id id = nextId_++;
    AdState& ad = ads_[id];
    ad.slot = std::make_shared<AdSlot>(kind);
    ad.unitId = std::move(unitId);
    return id;
}

void AdNetwork::Record(std::string what, std::string unitId, std::optional<AdRequest> request,
                       std::string detail) {
    AppendRecord(calls_, AdCall{std::move(what), std::move(unitId), std::move(request), std::move(detail)});
}

void AdNetwork::AddTimer(Micros dueAt, Id id, TimerKind kind) {
    // The unique sequence also keeps the set from dropping a timer as a duplicate.
    timers_.insert(Timer{dueAt, nextSequence_++, id, kind});
}

void AdNetwork::CancelTimers(Id id, TimerKind kind) {
    std::erase_if(timers_, [&](const Timer& t) { return t.id == id && t.kind == kind; });
}

void AdNetwork::Fire(const Timer& timer) {
    if (timer.kind == TimerKind::LoadAnswer) {
        AnswerLoad(timer.id);
        return;
    }
    // The end of a countdown only unlocks closing and pays a video's reward; the advert keeps
    // covering the screen.
    if (!showing_ || showing_->id != timer.id) return;
    showing_->closeAvailable = true;
    if (ads_.at(timer.id).slot->Kind() == AdKind::RewardedVideo) PayReward();
}

// Reached from a due timer or from ForceOutcome, which cancels the timer first so that a load
// isn't answered twice. A missing unit id is tested before Fills, so it fails even when a script
// forces fills, and it uses up no random draw.
void AdNetwork::AnswerLoad(Id id) {
    AdState& ad = ads_.at(id);
    ad.loadPending = false;
    std::string failure;
    if (ad.unitId.empty()) {
        failure = "Invalid request: no ad unit id";
    } else if (!Fills(ad.slot->Kind())) {
        failure = "No fill";
    }
    ad.loaded = failure.empty();
    if (ad.loaded) {
        Deliver(ad, [](RewardedVideoEvents& e) { e.loaded.Raise(); });
    } else {
        Deliver(ad, [failure](RewardedVideoEvents& e) { e.failedToLoad.Raise(failure); });
    }
}

// A scripted outcome wins over the fill rate; banners have none. Rates of 0 and 1 are settled
// without a draw, so only rates in between advance the seeded sequence, which all kinds share.
bool AdNetwork::Fills(AdKind kind) {
    if (kind == AdKind::RewardedVideo && videoFills_) return *videoFills_;
    if (kind == AdKind::Interstitial && interstitialFills_) return *interstitialFills_;
    if (settings_.fillRate >= 1) return true;
    if (settings_.fillRate <= 0) return false;
    return std::bernoulli_distribution(settings_.fillRate)(random_);
}

// The outcome is stored first because AnswerLoad reads it back through Fills, and it stays in
// force for later loads. Expiring a loaded advert raises no event, and forcing fills doesn't load
// an advert that has no request pending.
void AdNetwork::ForceOutcome(AdKind kind, bool fills) {
    (kind == AdKind::RewardedVideo ? videoFills_ : interstitialFills_) = fills;
    for (auto& [id, ad] : ads_) {
        if (ad.slot->Kind() != kind) continue;
        if (ad.loadPending) {
            CancelTimers(id, TimerKind::LoadAnswer);
            AnswerLoad(id);
        } else if (!fills) {
            ad.loaded = false;
        }
    }
}

// Needs an advert showing. The flag limits payment to one per showing: a scripted reward after the
// countdown has paid just closes the video. The amount is copied now, so a later Configure can't
// change it.
void AdNetwork::PayReward() {
    if (showing_->rewardPaid) return;
    showing_->rewardPaid = true;
    Deliver(ads_.at(showing_->id),
            [reward = settings_.reward](RewardedVideoEvents& e) { e.rewarded.Raise(reward); });
}

void AdNetwork::CloseShowing() {
    // Without this, a 30 s video closed by script at 5 s and shown again at 10 s would meet the
    // old timer at 30 s, matching its id, and pay out after only 20 s.
    CancelTimers(showing_->id, TimerKind::CountdownEnd);
    Deliver(ads_.at(showing_->id), [](RewardedVideoEvents& e) { e.closed.Raise(); });
    showing_.reset();
}

// Tick and Flush call this without holding mutex_; handler failures are therefore logged on the
// calling thread, not on the worker.
void AdNetwork::LogWorkerErrors() {
    for (const std::string& error : worker_.TakeErrors())
        Log::Error("ads: an event handler failed: " + error);
}

}  // namespace engine
