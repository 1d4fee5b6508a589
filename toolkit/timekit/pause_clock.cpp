/*
 * Keeps a stack of pause names and turns it into a time scale, an event and a frame delta. The
 * static pause calls and reads go through TryCreateInstanceIfNeeded, so even a read may build the
 * clock. DoPause edits the stack and OnPause applies and announces the result. OnUpdate measures
 * the frame, and DeltaTime hands that value out when the host's delta is 0.
 */
#include "toolkit/timekit/pause_clock.h"

#include <algorithm>

#include "engine/core/object_host.h"
#include "engine/time/time.h"
#include "toolkit/editorkit/component_builder_utility.h"

namespace TimeKit {

PauseClock* PauseClock::TryCreateInstanceIfNeeded() {
    if (PauseClock* clock = Instance()) return clock;
    if (ms_bApplicationEnd || !engine::ObjectHost::TryCurrent()) return nullptr;
    EditorKit::ComponentBuilderUtility::BuildComponent<PauseClock>();
    // Read back from the slot because the new clock registers itself in OnCreate.
    return Instance();
}

float PauseClock::DeltaTime() {
    float hostDelta = engine::Time::DeltaTime();
    PauseClock* clock = TryCreateInstanceIfNeeded();
    return clock && hostDelta == 0 ? clock->deltaTime_ : hostDelta;
}

bool PauseClock::Paused() {
    PauseClock* clock = TryCreateInstanceIfNeeded();
    return clock && clock->paused_;
}

void PauseClock::SetPaused(bool paused) {
    Pause(mc_oDefaultPauseName, paused, false);
}

void PauseClock::Pause(bool a_bPause, bool a_bStackUpSamePause) {
    Pause(mc_oDefaultPauseName, a_bPause, a_bStackUpSamePause);
}

void PauseClock::Pause(const std::string& a_rPauseName, bool a_bPause, bool a_bStackUpSamePause) {
    if (PauseClock* clock = TryCreateInstanceIfNeeded()) clock->DoPause(a_rPauseName, a_bPause, a_bStackUpSamePause);
}

bool PauseClock::IsTheCurrentPauseName(const std::string& a_rPauseName) {
    PauseClock* clock = TryCreateInstanceIfNeeded();
    return clock && clock->paused_ && clock->GetCurrentPauseName() == a_rPauseName;
}

bool PauseClock::ContainsTheCurrentPauseName(const std::vector<std::string>& a_rPauseNames) {
    PauseClock* clock = TryCreateInstanceIfNeeded();
    if (!clock || !clock->paused_) return false;
    return std::find(a_rPauseNames.begin(), a_rPauseNames.end(), clock->GetCurrentPauseName()) !=
           a_rPauseNames.end();
}

std::string PauseClock::GetCurrentPauseName() const {
    return pauseNamesStack_.empty() ? std::string() : pauseNamesStack_.back();
}

void PauseClock::DoPause(const std::string& name, bool pause, bool stackUpSamePause) {
    auto removeLast = [&] {
        auto last = std::find(pauseNamesStack_.rbegin(), pauseNamesStack_.rend(), name);
        if (last == pauseNamesStack_.rend()) return false;
        // A reverse iterator's base() points one past its element, hence the step before
        // converting. Releasing A from A, B, A erases the last entry and leaves A, B.
        pauseNamesStack_.erase(std::next(last).base());
        return true;
    };
    if (pause) {
        if (!stackUpSamePause) removeLast();
        pauseNamesStack_.push_back(name);
        paused_ = true;
        OnPause(true);
        return;
    }
    bool removed = removeLast();
    if (!pauseNamesStack_.empty()) {
        // Other names still hold the pause, so paused_ is still true and listeners are told true
        // again.
        if (removed) OnPause(paused_);
        return;
    }
    paused_ = false;
    if (removed) OnPause(false);
}

void PauseClock::OnPause(bool pause) {
    // Set before the event, so listeners run with the new scale already requested.
    engine::Time::SetTimeScale(pause ? 0.0f : 1.0f);
    onPause.Invoke(pause);
}

void PauseClock::OnCreate() {
    ClaimInstance(engine::kFirstWinsWarned);
}

void PauseClock::OnUpdate() {
    float now = engine::Time::RealtimeSinceStartup();
    float raw = engine::Time::DeltaTime();
    if (paused_) {
        engine::Time::SetTimeScale(0);
        raw = now - lastUpdateRealTime_;
    }
    // The cap also covers a clock paused before its first update: lastUpdateRealTime_ is still 0
    // then, so 12 seconds of run time would count as one frame instead of 0.1.
    deltaTime_ = std::min(raw, maxDeltaTime);
    // Stored on unpaused frames too, so the first paused frame measures one frame and not the time
    // since an earlier pause.
    lastUpdateRealTime_ = now;
}

void PauseClock::OnDestroy() {
    // A duplicate that lost the claim must not lift a pause held by the registered clock.
    if (IsInstance()) engine::Time::SetTimeScale(1);
}

void PauseClock::OnApplicationQuit() {
    ms_bApplicationEnd = true;
}

}  // namespace TimeKit
