#pragma once
// Handles to running tweens and sequences. A handle is weak: once its tween has completed or been killed
// it reads as inactive and every call on it does nothing, so handles may be kept anywhere.
//
// Settings that shape the start (delay, relative, speed-based) take effect only before the tween starts
// playing. A tween placed in a sequence belongs to it: only its callbacks, ease, target and link can still
// change, and it is paused, killed and completed through its sequence.

#include <functional>
#include <memory>

#include "engine/core/ref.h"
#include "engine/tween/ease.h"
#include "engine/tween/loop_type.h"

namespace engine {

namespace tween_detail {
class Node;
}

template <class T>
using Getter = std::function<T()>;
template <class T>
using Setter = std::function<void(const T&)>;

// What tweens and sequences have in common; each setter returns the handle for chaining.
template <class Self>
class TweenControls {
public:
    // Seconds before the tween starts playing; its start values are read when the delay is over.
    Self& SetDelay(float seconds);
    // -1 loops for ever. Incremental applies to value and path tweens; sequences restart instead.
    Self& SetLoops(int count, LoopType type = LoopType::Restart);
    // Unscaled tweens follow real time and keep playing while the time scale is 0.
    Self& SetUpdate(bool unscaled);
    // The key that Tweens::Kill and Tweens::Complete find it by.
    Self& SetTarget(const void* target);
    // Ties the tween to an owner's lifetime: once the owner is destroyed the tween is killed before it
    // touches anything again.
    Self& SetLink(const Trackable& owner);

    // Start: once, when the delay is over. Update: after every step that moved it. Complete: when it
    // reaches its end (inside a sequence: each time the sequence passes its end). Kill: once, when it stops
    // being active, completed or killed.
    Self& OnStart(std::function<void()> callback);
    Self& OnUpdate(std::function<void()> callback);
    Self& OnComplete(std::function<void()> callback);
    Self& OnKill(std::function<void()> callback);

    // With `complete`, jumps to the end first (see Complete).
    void Kill(bool complete = false) const;
    // Jumps to the end of the last loop, runs the update and completion callbacks and ends the tween.
    // Callbacks a sequence has not reached yet are dropped; its tweens are set to their end values.
    // Endless loops have no end: nothing happens and false is returned.
    bool Complete() const;
    void Pause() const;
    void Play() const;

    bool IsActive() const;
    bool IsPlaying() const;  // active and not paused
    // Seconds played since the delay, all loops included.
    float Elapsed() const;
    // How far through the current loop, 0 to 1.
    float Position() const;
    // Seconds of one loop, or of all of them (infinite for endless loops). A speed-based tween knows its
    // length only once it has started.
    float Duration(bool includeLoops = false) const;
    int CompletedLoops() const;

    explicit operator bool() const { return IsActive(); }

protected:
    TweenControls() = default;
    explicit TweenControls(std::weak_ptr<tween_detail::Node> node) : node_(std::move(node)) {}
    std::shared_ptr<tween_detail::Node> Live() const;
    Self& Chain() { return static_cast<Self&>(*this); }

    std::weak_ptr<tween_detail::Node> node_;
};

class Sequence;

// A value tween, path, shake or delayed call, or any of those seen through a sequence.
class Tween : public TweenControls<Tween> {
public:
    Tween() = default;
    // Implicit: a sequence can be kept or appended wherever a tween can.
    Tween(const Sequence& sequence);

    // The library default is OutQuad (kDefaultEase); sequences play linearly and ignore it.
    Tween& SetEase(Ease ease);
    // The end value is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    // The duration is a speed in units per second (degrees per second for rotations).
    Tween& SetSpeedBased(bool speedBased = true);

private:
    friend class Tweens;
    friend class Sequence;
    explicit Tween(std::weak_ptr<tween_detail::Node> node) : TweenControls(std::move(node)) {}
};

// Builds a timeline. Every edit must come before the sequence first plays; a tween added to it must not
// have started nor belong to another sequence. Times are seconds from the sequence's start.
class Sequence : public TweenControls<Sequence> {
public:
    Sequence() = default;

    // At the end of what is there.
    Sequence& Append(const Tween& tween);
    // Alongside the tween added last.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atTime, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    // Moves everything already there later by `seconds`.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atTime, std::function<void()> callback);

private:
    friend class Tweens;
    friend class Tween;
    explicit Sequence(std::weak_ptr<tween_detail::Node> node) : TweenControls(std::move(node)) {}
};

extern template class TweenControls<Tween>;
extern template class TweenControls<Sequence>;

}  // namespace engine
