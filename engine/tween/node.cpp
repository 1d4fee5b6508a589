/*
 * Runs the timeline of a tween: waits out the delay, starts, turns elapsed time into a loop and a
 * time within it, and fires callbacks. Advance moves a top-level node, while a sequence moves its
 * children with Drive; both end in the SeekTo hook. Game code run on the way may end the tween, so
 * the state is checked again before going on. For a nested node the root's state is the one that
 * counts, because a failure aborts the whole tree.
 */
#include "engine/tween/node.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/log.h"

namespace engine::tween_detail {
namespace {

// More whole loops than this in one tick are folded together, so an absurd step cannot stall a frame.
constexpr double kMaxLoopsPerTick = 1 << 20;

}  // namespace

void Node::SetDelay(float seconds) {
    // The sequence stored this tween's delay and span when it took it in, so a later change would
    // not reach its schedule.
    if (IsNested()) return Warn("the delay of a tween inside a sequence cannot change");
    // Written as a negation so that NaN is rejected too.
    if (!(seconds >= 0) || !std::isfinite(seconds)) {
        Warn("a delay must be a finite number of seconds of at least 0; using 0");
        seconds = 0;
    }
    delay_ = seconds;
}

void Node::SetLoops(int count, LoopType type) {
    if (IsNested()) return Warn("the loops of a tween inside a sequence cannot change");
    if (count == 0 || count < -1) {
        Warn("a loop count must be -1 (endless) or at least 1; playing once");
        count = 1;
    }
    loops_ = count;
    loopType_ = type;
}

void Node::SetUnscaled(bool unscaled) {
    if (IsNested()) return Warn("a tween inside a sequence follows the sequence's clock");
    unscaled_ = unscaled;
}

void Node::SetCallback(Event event, std::function<void()> callback) {
    switch (event) {
        case Event::Start:
            onStart_ = std::move(callback);
            break;
        case Event::Update:
            onUpdate_ = std::move(callback);
            break;
        case Event::Complete:
            onComplete_ = std::move(callback);
            break;
        case Event::Kill:
            onKill_ = std::move(callback);
            break;
    }
}

void Node::SetEase(Ease) {
    Warn("a sequence plays linearly; the ease is ignored");
}
void Node::SetRelative(bool) {
    Warn("only value and path tweens can be relative");
}
void Node::SetSpeedBased(bool) {
    Warn("only value and path tweens can be speed-based");
}

void Node::Advance(float deltaTime) {
    if (state_ != State::Active) return;
    // Checked before the pause, so a paused tween still ends with its owner.
    if (!LinkAlive()) {
        Kill();
        return;
    }
    if (paused_ || !(deltaTime > 0)) return;
    bool justStarted = false;
    if (!started_) {
        delayElapsed_ += deltaTime;
        if (delayElapsed_ < delay_) return;
        // Time beyond the delay goes into the first loop: with a delay of 0.5 and ticks of 0.3,
        // the second tick starts the tween with 0.1 left over.
        deltaTime = delayElapsed_ - delay_;
        Start(false);
        if (state_ != State::Active) return;
        justStarted = true;
    }
    const float cycle = CycleDuration();
    int loop = loop_;
    float time = 0;
    if (cycle <= 0) {
        // Zero-length loops: all of them at once, or one per tick when endless.
        loop = loops_ >= 0 ? loops_ : loop_ + (justStarted ? 0 : 1);
    } else {
        const double total = static_cast<double>(time_) + deltaTime;
        // With a cycle of 1, a time of 0.75 and a step of 1.5, the total of 2.25 means two loops
        // further at time 0.25. When the cap applies, the clamp below cuts the remainder to one
        // cycle.
        const double whole = std::min(std::floor(total / cycle), kMaxLoopsPerTick);
        loop = loop_ + static_cast<int>(whole);
        time = std::clamp(static_cast<float>(total - whole * cycle), 0.0f, cycle);
    }
    if (loops_ >= 0 && loop >= loops_) {
        // Shows the full cycle of the last loop, not time 0 of a loop past the end.
        SeekTo(loops_ - 1, std::max(cycle, 0.0f), false);
        if (state_ != State::Active) return;
        // From here Kill returns false, so a callback cannot end the tween a second time; only
        // Abort can cut the completion short.
        state_ = State::Completing;
        FinishCallbacks();
        return;
    }
    SeekTo(loop, time, false);
    if (state_ == State::Active) Fire(Event::Update);
}

bool Node::Complete() {
    if (state_ != State::Active) return false;
    if (IsNested()) {
        Warn("a tween inside a sequence completes with its sequence");
        return false;
    }
    if (loops_ < 0) return false;  // an endless loop has no end to jump to
    if (!LinkAlive()) {
        Kill();
        return false;
    }
    // Set before the start and the jump, so game code called by either cannot kill or complete the
    // tween again.
    state_ = State::Completing;
    if (!started_) {
        Start(false);
        if (state_ == State::Dead) return false;
    }
    // Silent, so callbacks inside a sequence are skipped. The length is read after Start because a
    // speed-based one is unknown before.
    SeekTo(loops_ - 1, std::max(CycleDuration(), 0.0f), true);
    if (state_ == State::Dead) return false;
    FinishCallbacks();
    return true;
}

bool Node::Kill() {
    if (state_ != State::Active) return false;
    if (IsNested()) {
        Warn("a tween inside a sequence is killed with its sequence");
        return false;
    }
    Die();
    return true;
}

void Node::SetPaused(bool paused) {
    if (IsNested()) return Warn("a tween inside a sequence pauses with its sequence");
    paused_ = paused;
}

bool Node::IsPlaying() const {
    const Node* root = this;
    while (root->parent_) root = root->parent_;
    // A node paused before it was nested keeps its own flag, but only the root's is consulted.
    return IsActive() && !root->paused_;
}

float Node::Elapsed() const {
    return static_cast<float>(loop_) * std::max(CycleDuration(), 0.0f) + time_;
}

float Node::Position() const {
    const float cycle = CycleDuration();
    if (cycle > 0) return time_ / cycle;
    return started_ ? 1.0f : 0.0f;
}

float Node::Duration(bool includeLoops) const {
    const float cycle = std::max(CycleDuration(), 0.0f);
    if (!includeLoops) return cycle;
    if (loops_ < 0) return std::numeric_limits<float>::infinity();
    return cycle * static_cast<float>(loops_);
}

float Node::Span() const {
    return std::max(CycleDuration(), 0.0f) * static_cast<float>(std::max(loops_, 1));
}

void Node::AdoptBy(Node* parent) {
    parent_ = parent;
    PrepareForNesting();
}

void Node::PrepareForNesting() {
    if (loops_ < 0) {
        Warn("endless loops inside a sequence play once");
        loops_ = 1;
    }
}

void Node::Drive(float localTime, bool forward, bool silent) {
    Node* root = Root();
    if (!root->LinkAlive()) {
        root->Abort();
        return;
    }
    // The root may be Active or Completing here, so the checks below look for a change rather than
    // for one state.
    const State expected = root->state_;
    if (!started_) {
        Start(silent);
        if (root->state_ != expected) return;
    }
    SeekLocal(localTime, silent);
    if (root->state_ != expected) return;
    if (!silent) {
        Fire(Event::Update);
        if (root->state_ != expected) return;
    }
    // The flag is set even when silent, so a skipped completion is not delivered later in the same
    // pass. The node does not die here, as another pass may play it again.
    if (forward && localTime >= Span() && !passCompleted_) {
        passCompleted_ = true;
        if (!silent) Fire(Event::Complete);
    }
}

void Node::BeginOwnerPass(bool, bool) {
    passCompleted_ = false;
}

Node* Node::Root() {
    Node* root = this;
    while (root->parent_) root = root->parent_;
    return root;
}

void Node::Start(bool silent) {
    if (!LinkAlive()) {
        Root()->Abort();
        return;
    }
    Startup();
    if (Root()->state_ == State::Dead) return;  // the getter threw
    // Set only after Startup, so the start callback sees a started node and a failed getter leaves
    // it unstarted.
    started_ = true;
    if (!silent) Fire(Event::Start);
}

void Node::SeekLocal(float localTime, bool silent) {
    if (!LinkAlive()) {
        Root()->Abort();
        return;
    }
    const float cycle = CycleDuration();
    const int loops = std::max(loops_, 1);
    if (cycle <= 0) {
        SeekTo(loops - 1, 0, silent);
        return;
    }
    localTime = std::clamp(localTime, 0.0f, cycle * static_cast<float>(loops));
    // The exact end belongs to the last loop: a cycle of 2 with 3 loops at time 6 gives loop 2 at
    // time 2, not loop 3 at time 0.
    const int loop = std::min(static_cast<int>(localTime / cycle), loops - 1);
    SeekTo(loop, std::clamp(localTime - static_cast<float>(loop) * cycle, 0.0f, cycle), silent);
}

void Node::Fire(Event event) {
    // One-shot callbacks are moved out, so a callback may replace itself while it runs.
    switch (event) {
        case Event::Start: {
            auto callback = std::move(onStart_);
            if (callback) Guarded("the start callback of a tween", callback);
            break;
        }
        case Event::Update:
            if (onUpdate_) {
                // Runs a copy, because the callback may replace itself meanwhile and must stay in
                // place for the next tick.
                auto callback = onUpdate_;
                Guarded("the update callback of a tween", callback);
            }
            break;
        case Event::Complete:
            if (onComplete_) {
                auto callback = onComplete_;  // nested tweens complete once per pass of their sequence
                Guarded("the completion callback of a tween", callback);
            }
            break;
        case Event::Kill: {
            auto callback = std::move(onKill_);
            if (callback) Guarded("the kill callback of a tween", callback);
            break;
        }
    }
}

const Trackable* Node::Owner() const {
    for (const Node* node = this; node; node = node->parent_) {
        // The nearest link decides even when its owner is gone; the search does not go on to an
        // outer one.
        if (node->link_) return node->link_->alive ? node->owner_ : nullptr;
    }
    return nullptr;
}

bool Node::Abort() {
    if (state_ == State::Dead) return false;
    Die();
    return true;
}

void Node::Die() {
    // The state changes first, so a kill or abort from within the callback returns false instead
    // of recursing. The node's own kill callback runs before those of its children.
    state_ = State::Dead;
    Fire(Event::Kill);
    KillChildren();
}

void Node::FinishCallbacks() {
    Fire(Event::Update);
    if (state_ == State::Dead) return;
    Fire(Event::Complete);
    if (state_ == State::Dead) return;
    // A tween that finishes normally fires its kill callback too, after the completion one.
    Die();
}

void Node::Warn(std::string_view what) const {
    Log::Warning("Tween: " + std::string(what));
}

}  // namespace engine::tween_detail
