/*
 * Stores curves and timed events and maps unwrapped play time onto them. Every change to either
 * recomputes the automatic length, which sets the cycle for ClipTime and EventsBetween unless a
 * length was set by hand. Events stay sorted, so EventsBetween can collect them in playing order.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {
namespace {

// A very short looping clip under a long frame would otherwise fire its events without bound.
constexpr long kMaxEventCycles = 64;

}  // namespace

void AnimationClip::SetCurve(const std::string& path, const std::string& property, AnimationCurve curve) {
    auto same = [&](const CurveBinding& b) { return b.path == path && b.property == property; };
    auto it = std::find_if(curves_.begin(), curves_.end(), same);
    if (it != curves_.end()) {
        it->curve = std::move(curve);
    } else {
        curves_.push_back({path, property, std::move(curve)});
    }
    RefreshLength();
}

void AnimationClip::ClearCurves() {
    curves_.clear();
    RefreshLength();
}

void AnimationClip::AddEvent(float time, std::string function, std::any argument) {
    // Negated so that NaN, which fails every comparison, also becomes 0 and cannot upset the sort
    // order.
    if (!(time >= 0)) {
        Log::Warning("AnimationClip '" + name_ + "': event '" + function + "' at a negative time moved to 0");
        time = 0;
    }
    // The upper bound places an event after those already at the same time, so ties keep the order
    // they were added in.
    auto at = std::upper_bound(events_.begin(), events_.end(), time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(at, {time, std::move(function), std::move(argument)});
    RefreshLength();
}

void AnimationClip::RefreshLength() {
    float length = 0;
    for (const CurveBinding& b : curves_) length = std::max(length, b.curve.EndTime());
    for (const AnimationEvent& e : events_) length = std::max(length, e.time);
    autoLength_ = length;
}

float AnimationClip::ClipTime(float elapsed, ClipWrap wrap) const {
    float length = Length();
    if (length <= 0 || std::isnan(elapsed)) return 0;
    // An infinite time has no phase, so looping clips clamp it to an end as well.
    if (wrap == ClipWrap::Once || !std::isfinite(elapsed)) return std::clamp(elapsed, 0.0f, length);
    float cycles = elapsed / length;
    // With length 2, elapsed 5 is 2.5 cycles and gives phase 1. Floor rounds down, so elapsed -0.5
    // gives 1.5 rather than a negative phase.
    float phase = elapsed - std::floor(cycles) * length;
    if (wrap == ClipWrap::Loop) return phase;
    // Even cycles play forwards, odd ones backwards.
    bool backwards = static_cast<long long>(std::floor(cycles)) % 2 != 0;
    return backwards ? length - phase : phase;
}

std::vector<AnimationEvent> AnimationClip::EventsBetween(float from, float to, bool includeFrom) const {
    std::vector<AnimationEvent> out;
    if (events_.empty() || !(to >= from)) return out;
    auto passed = [&](float t) { return (includeFrom ? t >= from : t > from) && t <= to; };
    float length = Length();
    // An infinite end has no cycle number, so it gets a single pass too.
    if (!IsLooping() || length <= 0 || !std::isfinite(to)) {
        for (const AnimationEvent& e : events_)
            if (passed(e.time)) out.push_back(e);
        return out;
    }
    long first = static_cast<long>(std::floor(from / length));
    long last = static_cast<long>(std::floor(to / length));
    // Keeps the latest cycles when there are too many: if last is 100, first is at least 36.
    // Cycles before the start are skipped.
    first = std::max({first, last - kMaxEventCycles, 0L});
    for (long cycle = first; cycle <= last; ++cycle) {
        float start = static_cast<float>(cycle) * length;
        bool pingPong = wrap_ == ClipWrap::PingPong;
        bool backwards = pingPong && cycle % 2 != 0;
        // At a turn of ping-pong the event there belongs to the leg that ends, not to both.
        if (backwards) {
            // Walks the events in reverse because a backward leg meets the latest first. With
            // length 2, an event at 0.5 falls at 2 + 2 - 0.5 = 3.5 in the second cycle.
            for (auto it = events_.rbegin(); it != events_.rend(); ++it)
                if (it->time < length && passed(start + length - it->time)) out.push_back(*it);
        } else {
            for (const AnimationEvent& e : events_)
                if (!(pingPong && cycle > 0 && e.time == 0) && passed(start + e.time)) out.push_back(e);
        }
    }
    return out;
}

}  // namespace engine
