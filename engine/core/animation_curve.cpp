/*
 * Stores keyframes sorted by time and evaluates the curve through them. Insertions go through
 * AddKey, which keeps times finite and strictly increasing; the divisions in Segment and
 * SmoothTangents and the binary search in Evaluate depend on that. Evaluate first wraps a time
 * outside the keys, then interpolates between the two keys around it.
 */
#include "engine/core/animation_curve.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"

namespace engine {
namespace {

float PositiveMod(float x, float m) {
    // fmod keeps the sign of x: -0.5 with m = 2 gives -0.5, which becomes 1.5.
    float r = std::fmod(x, m);
    return r < 0 ? r + m : r;
}

float Segment(const Keyframe& a, const Keyframe& b, float time) {
    // A non-finite tangent on either facing side makes a step: a's value holds until b's time.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
    float dt = b.time - a.time;
    float s = (time - a.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    // Cubic Hermite blend; tangents are slopes per unit of time, so dt scales them to the segment.
    // Halfway, h00 and h01 are 0.5, so flat keys of 0 and 10 give 5.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    for (const Keyframe& k : keys) AddKey(k);
}

AnimationCurve AnimationCurve::Constant(float startTime, float endTime, float value) {
    return AnimationCurve({{startTime, value, 0, 0}, {endTime, value, 0, 0}});
}

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
    float dt = endTime - startTime;
    // From (0, 0) to (2, 10) the slope is 5. With equal times the second key replaces the first,
    // leaving a constant endValue.
    float slope = dt != 0 ? (endValue - startValue) / dt : 0;
    return AnimationCurve({{startTime, startValue, 0, slope}, {endTime, endValue, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return AnimationCurve({{startTime, startValue, 0, 0}, {endTime, endValue, 0, 0}});
}

AnimationCurve AnimationCurve::Steps(const std::vector<std::pair<float, float>>& timeValues) {
    AnimationCurve c;
    for (auto [t, v] : timeValues) c.AddKey({t, v, kStep, kStep});
    return c;
}

int AnimationCurve::AddKey(const Keyframe& key) {
    if (!std::isfinite(key.time)) {
        Log::Warning("AnimationCurve: a key time that is not finite was dropped");
        return -1;
    }
    auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    // A key at an existing time overwrites it, so no two keys share a time.
    if (it != keys_.end() && it->time == key.time) {
        *it = key;
    } else {
        it = keys_.insert(it, key);
    }
    return static_cast<int>(it - keys_.begin());
}

int AnimationCurve::AddKey(float time, float value) {
    int index = AddKey({time, value, 0, 0});
    // Smooths just this key; its neighbours keep their tangents.
    if (index >= 0) SmoothTangents(index);
    return index;
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    if (!RemoveKey(index)) return -1;
    // The key may land at another index: in a two-key curve, moving key 0 past key 1 returns 1.
    return AddKey(key);
}

bool AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= KeyCount()) {
        Log::Warning("AnimationCurve: no key at index " + std::to_string(index));
        return false;
    }
    keys_.erase(keys_.begin() + index);
    return true;
}

void AnimationCurve::SmoothTangents(int index) {
    if (index < 0 || index >= KeyCount()) return;
    float slope = 0;
    // Neighbours (0, 0) and (2, 4) give a slope of 2, whatever the key's own value; the first and
    // last keys stay flat.
    if (index > 0 && index + 1 < KeyCount()) {
        const Keyframe& a = keys_[index - 1];
        const Keyframe& b = keys_[index + 1];
        slope = (b.value - a.value) / (b.time - a.time);
    }
    keys_[index].inTangent = keys_[index].outTangent = slope;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    const Keyframe& first = keys_.front();
    const Keyframe& last = keys_.back();
    if (keys_.size() == 1 || std::isnan(time)) return first.value;
    if (time < first.time) time = Wrap(time, preWrap_);
    if (time > last.time) time = Wrap(time, postWrap_);
    // These two tests also settle clamped and infinite times, which Wrap returns unchanged.
    if (time <= first.time) return first.value;
    if (time >= last.time) return last.value;
    // The time now lies strictly between the end keys, so next and the key before it both exist.
    // Exactly on a key, the segment starting there is used.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    return Segment(*(next - 1), *next, time);
}

float AnimationCurve::Wrap(float time, CurveWrap wrap) const {
    float start = keys_.front().time;
    float span = keys_.back().time - start;
    if (wrap == CurveWrap::Clamp || span <= 0 || !std::isfinite(time)) return time;
    if (wrap == CurveWrap::Loop) return start + PositiveMod(time - start, span);
    // Runs forward, then back: with start 0 and span 2, time 3 folds to 1, and time 5 gives 1 on
    // the next forward pass.
    float m = PositiveMod(time - start, 2 * span);
    return start + (m > span ? 2 * span - m : m);
}

}  // namespace engine
