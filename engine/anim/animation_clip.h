#pragma once
// Keyframed property curves and timed events, played by an animator state or a clip player.

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/animation_curve.h"

namespace engine {

// Once holds the last pose at the end; Loop starts over; PingPong plays forwards, then backwards.
enum class ClipWrap { Once, Loop, PingPong };

struct CurveBinding {
    // Slash-separated child path from the animated object ("Wings/Left"); empty for the object itself.
    std::string path;
    // What the curve drives, e.g. "localPosition.x", "color.a", "active", "material._FireRate"
    // (see PropertyRegistry).
    std::string property;
    AnimationCurve curve;
};

struct AnimationEvent {
    float time = 0;  // seconds into the clip
    // Called by name on every component of the animated object that registered it.
    std::string function;
    std::any argument;
};

class AnimationClip {
public:
    explicit AnimationClip(std::string name = {}) : name_(std::move(name)) {}
    static std::shared_ptr<AnimationClip> Create(std::string name = {}) {
        return std::make_shared<AnimationClip>(std::move(name));
    }

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Replaces a curve already bound to the same path and property.
    void SetCurve(const std::string& path, const std::string& property, AnimationCurve curve);
    const std::vector<CurveBinding>& Curves() const { return curves_; }
    void ClearCurves();

    // Events are kept in time order; a time below 0 is logged and moved to 0.
    void AddEvent(float time, std::string function, std::any argument = {});
    const std::vector<AnimationEvent>& Events() const { return events_; }

    // The latest key or event time, unless set; 0 for an empty clip.
    float Length() const { return lengthOverride_ >= 0 ? lengthOverride_ : autoLength_; }
    // A negative length goes back to the automatic one.
    void SetLength(float seconds) { lengthOverride_ = seconds; }

    ClipWrap Wrap() const { return wrap_; }
    void SetWrap(ClipWrap wrap) { wrap_ = wrap; }
    bool IsLooping() const { return wrap_ != ClipWrap::Once; }

    // Where in the clip playback is after `elapsed` seconds from its start.
    float ClipTime(float elapsed) const { return ClipTime(elapsed, wrap_); }
    float ClipTime(float elapsed, ClipWrap wrap) const;

    // The events passed when playback goes from `from` to `to` seconds since the start (both
    // unwrapped; a looping clip passes its events once per cycle). `from` itself counts only when
    // includeFrom is set, so a state entered at an event's time fires it once. Copies, so that a
    // receiver may change the clip.
    std::vector<AnimationEvent> EventsBetween(float from, float to, bool includeFrom) const;

private:
    void RefreshLength();

    std::string name_;
    std::vector<CurveBinding> curves_;
    std::vector<AnimationEvent> events_;
    float autoLength_ = 0;
    float lengthOverride_ = -1;
    ClipWrap wrap_ = ClipWrap::Once;
};

}  // namespace engine
