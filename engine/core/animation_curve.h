#pragma once
// A keyframed float curve: cubic Hermite segments between keys, and a wrap rule for times before
// the first key and after the last (hold the end value, repeat, or go back and forth). A value type
// in core because the animator and the particle system below it both evaluate curves.

#include <limits>
#include <utility>
#include <vector>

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
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Constant(float startTime, float endTime, float value);
    static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
    // Flat tangents at both ends: slow in, slow out.
    static AnimationCurve EaseInOut(float startTime, float startValue, float endTime, float endValue);
    // Holds each value until the next key's time.
    static AnimationCurve Steps(const std::vector<std::pair<float, float>>& timeValues);

    const std::vector<Keyframe>& Keys() const { return keys_; }
    int KeyCount() const { return static_cast<int>(keys_.size()); }
    bool Empty() const { return keys_.empty(); }
    float StartTime() const { return keys_.empty() ? 0 : keys_.front().time; }
    float EndTime() const { return keys_.empty() ? 0 : keys_.back().time; }

    // Inserts in time order and returns the key's index; a key already at that time is replaced.
    int AddKey(const Keyframe& key);
    // A key whose slope follows its neighbours (flat at the ends of the curve).
    int AddKey(float time, float value);
    // Replaces a key (it may move in time order); returns its new index, or -1 for a bad index.
    int MoveKey(int index, const Keyframe& key);
    bool RemoveKey(int index);
    // Gives a key the slope between its neighbours, or a flat one at either end.
    void SmoothTangents(int index);

    CurveWrap PreWrap() const { return preWrap_; }
    CurveWrap PostWrap() const { return postWrap_; }
    void SetPreWrap(CurveWrap w) { preWrap_ = w; }
    void SetPostWrap(CurveWrap w) { postWrap_ = w; }
    void SetWrap(CurveWrap w) { preWrap_ = postWrap_ = w; }

    // An empty curve reads 0 and a single key its value everywhere. A time that is not a number
    // reads the first key.
    float Evaluate(float time) const;

private:
    // Maps a time outside the keys into them; Clamp leaves it for the caller to hold the end value.
    float Wrap(float time, CurveWrap wrap) const;

    std::vector<Keyframe> keys_;
    CurveWrap preWrap_ = CurveWrap::Clamp;
    CurveWrap postWrap_ = CurveWrap::Clamp;
};

}  // namespace engine
