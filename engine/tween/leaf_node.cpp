/*
 * Turns a time within a cycle into an eased progress and hands it to Apply, after Capture has read
 * the start value. Startup settles the cycle length that SeekTo divides by. Failing game code or a
 * dead owner aborts the root, so a nested tween takes its whole sequence with it.
 */
#include "engine/tween/leaf_node.h"

namespace engine::tween_detail {

LeafNode::LeafNode(float duration) : duration_(duration), cycle_(duration) {}

void LeafNode::SetSpeedBased(bool speedBased) {
    if (IsNested()) return Warn("a tween inside a sequence cannot become speed-based");
    speedBased_ = speedBased;
}

float LeafNode::CycleDuration() const {
    // A speed-based length is known only once the start value is.
    return speedBased_ && !IsStarted() ? 0.0f : cycle_;
}

void LeafNode::Startup() {
    float distance = 0;
    if (!Guarded("the getter of a tween", [&] { distance = Capture(); })) {
        Root()->Abort();
        return;
    }
    if (!speedBased_) return;
    if (duration_ > 0) {
        // A distance of 100 at a speed of 50 takes 2 seconds.
        cycle_ = distance / duration_;
    } else {
        Warn("a speed must be above 0; finishing at once");
        cycle_ = 0;
    }
}

void LeafNode::SeekTo(int loop, float time, bool) {
    loop_ = loop;
    time_ = time;
    if (!LinkAlive()) {
        Root()->Abort();
        return;
    }
    // A zero-length cycle counts as finished; in a reversed loop that means the start value.
    float normalised = cycle_ > 0 ? time / cycle_ : 1.0f;
    if (Reversed(loop)) normalised = 1 - normalised;
    if (!Guarded("the setter of a tween", [&] { Apply(loop, EaseValue(ease_, normalised)); }))
        Root()->Abort();
}

void LeafNode::PrepareForNesting() {
    Node::PrepareForNesting();
    // Before its start a speed-based tween reports length 0, which would leave it no span in the
    // sequence.
    if (speedBased_) {
        Warn("a speed-based tween inside a sequence takes its speed as seconds");
        speedBased_ = false;
    }
}

}  // namespace engine::tween_detail
