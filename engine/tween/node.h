#pragma once
// The timeline shared by value tweens and sequences: delay, loops, callbacks, owner link and life state.
// Handles (tween.h) and the manager (tween_manager.h) drive it; game code never sees it.

#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/core/guard.h"
#include "engine/core/ref.h"
#include "engine/tween/ease.h"
#include "engine/tween/loop_type.h"

namespace engine::tween_detail {

class Node {
public:
    enum class Event { Start, Update, Complete, Kill };
    // Completing: jumping to the end and running completion callbacks; kills wait for it to finish.
    enum class State { Active, Completing, Dead };

    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node() = default;

    // Settings shared by every kind of node.
    void SetDelay(float seconds);
    void SetLoops(int count, LoopType type);
    void SetUnscaled(bool unscaled);
    void SetTarget(const void* target) { target_ = target; }
    void SetLink(const Trackable& owner) {
        owner_ = &owner;
        link_ = owner.lifeline();
    }
    void SetCallback(Event event, std::function<void()> callback);
    // Only leaves take these; the base logs and ignores them.
    virtual void SetEase(Ease ease);
    virtual void SetRelative(bool relative);
    virtual void SetSpeedBased(bool speedBased);

    // Top-level control; Complete and Kill return whether they did anything.
    void Advance(float deltaTime);
    bool Complete();
    bool Kill();
    void SetPaused(bool paused);

    State GetState() const { return state_; }
    bool IsActive() const { return state_ != State::Dead; }
    bool IsPlaying() const;
    bool IsNested() const { return parent_ != nullptr; }
    bool IsStarted() const { return started_; }
    bool Unscaled() const { return unscaled_; }
    const void* Target() const { return target_; }
    float Elapsed() const;
    float Position() const;
    float Duration(bool includeLoops) const;
    int CompletedLoops() const { return loop_; }

    // Used by a sequence that owns this node.
    float Delay() const { return delay_; }
    float Span() const;
    void AdoptBy(Node* parent);
    // Plays the node to `localTime` (0 to Span()); starts it first if needed. Completion callbacks run
    // once per pass of the owner, when it gets to its end going forward.
    void Drive(float localTime, bool forward, bool silent);
    // A new pass of the owner: restart means its time jumped back rather than turned around.
    virtual void BeginOwnerPass(bool restart, bool atEnd);
    Node* Root();
    // Ends the node whatever it is doing (its owner died, or its sequence did); false if already dead.
    bool Abort();
    bool LinkAlive() const { return !link_ || link_->alive; }

    virtual float CycleDuration() const = 0;

protected:
    // Captures start values; called once, when the node starts playing.
    virtual void Startup() = 0;
    // Shows the node at time `time` of loop `loop`; `silent` skips callbacks inside it.
    virtual void SeekTo(int loop, float time, bool silent) = 0;
    virtual void KillChildren() {}
    // Settings that make no sense inside a sequence are dropped here.
    virtual void PrepareForNesting();

    bool Reversed(int loop) const { return loopType_ == LoopType::Yoyo && loop % 2 == 1; }
    void Warn(std::string_view what) const;
    // Runs game code (a callback, getter or setter) under the hook guard, logged with the path of the
    // nearest owner the node or its sequences are linked to; false when it threw.
    template <class F>
    bool Guarded(const char* what, F&& fn) const {
        return Guard(Owner(), what, std::forward<F>(fn));
    }

    int loop_ = 0;
    float time_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;

private:
    void Start(bool silent);
    void SeekLocal(float localTime, bool silent);
    void Fire(Event event);
    void Die();
    void FinishCallbacks();
    // Null when no node up the chain is linked, or the owner is gone.
    const Trackable* Owner() const;

    float delay_ = 0;
    float delayElapsed_ = 0;
    bool unscaled_ = false;
    bool paused_ = false;
    bool started_ = false;
    State state_ = State::Active;
    const void* target_ = nullptr;
    const Trackable* owner_ = nullptr;  // read only while link_ says it is alive
    std::shared_ptr<const Lifeline> link_;
    bool passCompleted_ = false;
    Node* parent_ = nullptr;
    std::function<void()> onStart_, onUpdate_, onComplete_, onKill_;
};

}  // namespace engine::tween_detail
