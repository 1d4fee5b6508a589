/*
 * Schedules tweens and callbacks on one timeline and plays them as its time moves either way.
 * Edits keep the items sorted by start and are refused once the sequence has started or is nested.
 * SeekTo goes pass by pass to the requested loop, except where a silent jump may skip ahead;
 * BeginPass prepares the items and PlayPass drives those a step touches. Playing stops when the
 * root's state changes, since an item may have ended everything.
 */
#include "engine/tween/sequence_node.h"

#include <algorithm>
#include <cmath>

namespace engine::tween_detail {

bool SequenceNode::Append(const std::shared_ptr<Node>& tween) {
    return Insert(duration_, tween);
}

bool SequenceNode::Join(const std::shared_ptr<Node>& tween) {
    return Insert(lastTweenStart_, tween);
}

bool SequenceNode::Insert(float atTime, const std::shared_ptr<Node>& tween) {
    if (!CanEdit() || !CanTake(tween) || !ValidTime(atTime)) return false;
    // Adoption comes first because it can change the loops and the length that Span reads below.
    tween->AdoptBy(this);
    // Leaves out the delay, so a joined tween counts its own from the same moment: a tween added
    // at 2 with a delay of 0.5 starts at 2.5, but Join uses 2.
    lastTweenStart_ = atTime;
    Place({atTime + tween->Delay(), tween->Span(), tween, nullptr});
    return true;
}

bool SequenceNode::AppendInterval(float seconds) {
    if (!CanEdit() || !ValidTime(seconds)) return false;
    duration_ += seconds;
    return true;
}

bool SequenceNode::PrependInterval(float seconds) {
    if (!CanEdit() || !ValidTime(seconds)) return false;
    for (Item& item : items_) item.start += seconds;
    lastTweenStart_ += seconds;
    duration_ += seconds;
    return true;
}

bool SequenceNode::AppendCallback(std::function<void()> callback) {
    return InsertCallback(duration_, std::move(callback));
}

bool SequenceNode::InsertCallback(float atTime, std::function<void()> callback) {
    if (!CanEdit() || !ValidTime(atTime)) return false;
    if (!callback) {
        Warn("an empty callback was not added to the sequence");
        return false;
    }
    Place({atTime, 0, nullptr, std::move(callback)});
    return true;
}

bool SequenceNode::CanEdit() const {
    if (!IsActive()) return false;
    // An outer sequence has already stored this one's span. Refusing nested sequences also keeps
    // two of them from containing each other.
    if (IsStarted() || IsNested()) {
        Warn("a sequence cannot change once it has started or is inside another sequence");
        return false;
    }
    return true;
}

bool SequenceNode::CanTake(const std::shared_ptr<Node>& tween) const {
    if (!tween || !tween->IsActive()) {
        Warn("a dead tween was not added to the sequence");
        return false;
    }
    if (tween.get() == this || tween->IsNested() || tween->IsStarted()) {
        Warn("a tween that has started or already belongs to a sequence was not added");
        return false;
    }
    return true;
}

// Repairs a bad time in place and lets the edit go on, so the result is true either way.
bool SequenceNode::ValidTime(float& time) const {
    if (std::isfinite(time) && time >= 0) return true;
    Warn("a sequence time must be a finite number of seconds of at least 0; using 0");
    time = 0;
    return true;
}

void SequenceNode::Place(Item item) {
    duration_ = std::max(duration_, item.start + item.span);
    // Items with equal starts keep the order they were added in; forward play relies on the
    // sorting to stop early.
    auto at = std::upper_bound(items_.begin(), items_.end(), item.start,
                               [](float start, const Item& other) { return start < other.start; });
    items_.insert(at, std::move(item));
}

void SequenceNode::BeginOwnerPass(bool restart, bool atEnd) {
    Node::BeginOwnerPass(restart, atEnd);
    // When the owner only turned round, the position is kept and play goes back from there.
    if (restart) BeginPass(atEnd ? std::max(loops_, 1) - 1 : 0, atEnd, true);
}

void SequenceNode::SeekTo(int loop, float time, bool silent) {
    Node* root = Root();
    const State expected = root->GetState();
    const bool restart = loopType_ != LoopType::Yoyo;
    if (silent && restart && loop != loop_) BeginPass(loop, false, true);  // a jump skips the passes between
    while (loop_ < loop) {
        if (!PlayPass(duration_, silent) || root->GetState() != expected) return;
        BeginPass(loop_ + 1, false, restart);
    }
    // Needed when an enclosing sequence plays backwards into an earlier loop of this one.
    while (loop_ > loop) {
        if (!PlayPass(0, silent) || root->GetState() != expected) return;
        BeginPass(loop_ - 1, true, restart);
    }
    PlayPass(time, silent);
}

void SequenceNode::BeginPass(int loop, bool atEnd, bool restart) {
    loop_ = loop;
    time_ = atEnd ? duration_ : 0;
    // A yoyo turns round where the last pass ended, whose items have just played.
    entered_ = !restart;
    // A reversed pass begins at the end of the timeline, and so does a forward pass entered from
    // its end; a reversed pass entered from its end begins at 0.
    const bool atEndOfTimeline = Reversed(loop) != atEnd;
    for (Item& item : items_) {
        if (item.tween) item.tween->BeginOwnerPass(restart, atEndOfTimeline);
    }
}

bool SequenceNode::PlayPass(float time, bool silent) {
    Node* root = Root();
    const State expected = root->GetState();
    const bool reversed = Reversed(loop_);
    // Converts pass time to timeline positions: with a duration of 3, a reversed pass moving from
    // 0 to 1 runs from 3 to 2.
    const float from = reversed ? duration_ - time_ : time_;
    const float to = reversed ? duration_ - time : time;
    const bool inclusive = !entered_;
    entered_ = true;
    time_ = time;
    if (from == to && !inclusive) return true;

    // An item at the starting point plays only when the pass has just begun there.
    auto after = [&](float at) { return at > from || (inclusive && at == from); };
    auto before = [&](float at) { return at < from || (inclusive && at == from); };
    if (to >= from) {
        for (size_t i = 0; i < items_.size(); ++i) {
            Item& item = items_[i];
            if (item.start > to) break;
            if (item.tween) {
                if (!after(item.start + item.span)) continue;
                item.tween->Drive(to - item.start, true, silent);
            } else {
                // The end of a step is included and its beginning is not: a callback at 1 runs in
                // the step from 0.5 to 1, but not in the one from 1 to 1.5.
                if (silent || !after(item.start)) continue;
                Guarded("a callback of a sequence", item.callback);
            }
            if (root->GetState() != expected) return false;
        }
    } else {
        // Goes from the latest start to the earliest, so where tweens set the same value the
        // earliest one is applied last. There is no early stop, because items are not sorted by
        // their ends.
        for (size_t i = items_.size(); i-- > 0;) {
            Item& item = items_[i];
            if (item.start + item.span < to || !before(item.start)) continue;
            if (item.tween) {
                item.tween->Drive(to - item.start, false, silent);
            } else {
                if (silent) continue;
                Guarded("a callback of a sequence", item.callback);
            }
            if (root->GetState() != expected) return false;
        }
    }
    return true;
}

void SequenceNode::KillChildren() {
    for (Item& item : items_) {
        // Abort is used because Kill refuses nested tweens.
        if (item.tween) item.tween->Abort();
    }
}

}  // namespace engine::tween_detail
