#pragma once
// A keyframed float curve: cubic Hermite segments between keys, and a wrap rule for times before
// the first key and after the last (hold the end value, repeat, or go back and forth).
//
// Header-only: the particle system (engine/render, below this module) evaluates curves too.

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace engine {

enum class CurveWrap { Clamp, Loop, PingPong };

struct Keyframe {
    float time = 0;
    float value = 0;
    // Slopes in value per second arriving at and leaving the key. An infinite slope on either side
    // of a segment holds the segment's first value until the next key (a step, for on/off values).
    float inTangent = 0;
    float outTangent = 0;
};

class AnimationCurve {
public:
    static constexpr float kStep = std::numeric_limits<float>::infinity();

    AnimationCurve() = default;
    // Keys with a time that is not finite are logged and dropped; the rest are sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys) {
        for (const Keyframe& k : keys) AddKey(k);
    }

    static AnimationCurve Constant(float startTime, float endTime, float value) {
        return AnimationCurve({{startTime, value, 0, 0}, {endTime, value, 0, 0}});
    }
    static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue) {
        float dt = endTime - startTime;
        float slope = dt != 0 ? (endValue - startValue) / dt : 0;
        return AnimationCurve({{startTime, startValue, 0, slope}, {endTime, endValue, slope, 0}});
    }
    // Flat tangents at both ends: slow in, slow out.
    static AnimationCurve EaseInOut(float startTime, float startValue, float endTime, float endValue) {
        return AnimationCurve({{startTime, startValue, 0, 0}, {endTime, endValue, 0, 0}});
    }
    // Holds each value until the next key's time.
    static AnimationCurve Steps(const std::vector<std::pair<float, float>>& timeValues) {
        AnimationCurve c;
        for (auto [t, v] : timeValues) c.AddKey({t, v, kStep, kStep});
        return c;
    }

    const std::vector<Keyframe>& Keys() const { return keys_; }
    int KeyCount() const { return static_cast<int>(keys_.size()); }
    bool Empty() const { return keys_.empty(); }
    float StartTime() const { return keys_.empty() ? 0 : keys_.front().time; }
    float EndTime() const { return keys_.empty() ? 0 : keys_.back().time; }

    // Inserts in time order and returns the key's index; a key already at that time is replaced.
    int AddKey(const Keyframe& key) {
        if (!std::isfinite(key.time)) {
            Log::Warning("AnimationCurve: a key time that is not finite was dropped");
            return -1;
        }
        auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                                   [](const Keyframe& k, float t) { return k.time < t; });
        if (it != keys_.end() && it->time == key.time) {
            *it = key;
        } else {
            it = keys_.insert(it, key);
        }
        return static_cast<int>(it - keys_.begin());
    }
    // A key whose slope follows its neighbours (flat at the ends of the curve).
    int AddKey(float time, float value) {
        int index = AddKey({time, value, 0, 0});
        if (index >= 0) SmoothTangents(index);
        return index;
    }
    // Replaces a key (it may move in time order); returns its new index, or -1 for a bad index.
    int MoveKey(int index, const Keyframe& key) {
        if (!RemoveKey(index)) return -1;
        return AddKey(key);
    }
    bool RemoveKey(int index) {
        if (index < 0 || index >= KeyCount()) {
            Log::Warning("AnimationCurve: no key at index " + std::to_string(index));
            return false;
        }
        keys_.erase(keys_.begin() + index);
        return true;
    }
    // Gives a key the slope between its neighbours, or a flat one at either end.
    void SmoothTangents(int index) {
        if (index < 0 || index >= KeyCount()) return;
        float slope = 0;
        if (index > 0 && index + 1 < KeyCount()) {
            const Keyframe& a = keys_[index - 1];
            const Keyframe& b = keys_[index + 1];
            slope = (b.value - a.value) / (b.time - a.time);
        }
        keys_[index].inTangent = keys_[index].outTangent = slope;
    }

    CurveWrap PreWrap() const { return preWrap_; }
    CurveWrap PostWrap() const { return postWrap_; }
    void SetPreWrap(CurveWrap w) { preWrap_ = w; }
    void SetPostWrap(CurveWrap w) { postWrap_ = w; }
    void SetWrap(CurveWrap w) { preWrap_ = postWrap_ = w; }

    // An empty curve reads 0 and a single key its value everywhere. A time that is not a number
    // reads the first key.
    float Evaluate(float time) const {
        if (keys_.empty()) return 0;
        const Keyframe& first = keys_.front();
        const Keyframe& last = keys_.back();
        if (keys_.size() == 1 || std::isnan(time)) return first.value;
        if (time < first.time) time = Wrap(time, preWrap_);
        if (time > last.time) time = Wrap(time, postWrap_);
        if (time <= first.time) return first.value;
        if (time >= last.time) return last.value;
        auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float t, const Keyframe& k) { return t < k.time; });
        return Segment(*(next - 1), *next, time);
    }

private:
    // Maps a time outside the keys into them; Clamp leaves it for the caller to hold the end value.
    float Wrap(float time, CurveWrap wrap) const {
        float start = keys_.front().time;
        float span = keys_.back().time - start;
        if (wrap == CurveWrap::Clamp || span <= 0 || !std::isfinite(time)) return time;
        if (wrap == CurveWrap::Loop) return start + PositiveMod(time - start, span);
        float m = PositiveMod(time - start, 2 * span);
        return start + (m > span ? 2 * span - m : m);
    }
    static float PositiveMod(float x, float m) {
        float r = std::fmod(x, m);
        return r < 0 ? r + m : r;
    }
    static float Segment(const Keyframe& a, const Keyframe& b, float time) {
        if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
        float dt = b.time - a.time;
        float s = (time - a.time) / dt;
        float s2 = s * s, s3 = s2 * s;
        float h00 = 2 * s3 - 3 * s2 + 1;
        float h10 = s3 - 2 * s2 + s;
        float h01 = -2 * s3 + 3 * s2;
        float h11 = s3 - s2;
        return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
    }

    std::vector<Keyframe> keys_;
    CurveWrap preWrap_ = CurveWrap::Clamp;
    CurveWrap postWrap_ = CurveWrap::Clamp;
};

}  // namespace engine
