/*
 * Makes a one-shot timer from a sequence whose callback waits behind an interval, with a target to
 * kill it by and a link to its owner.
 */
#include "games/swishbolt/util/delay.h"

#include "engine/tween/tweens.h"

namespace swishbolt {

engine::Tween Delay(float seconds, const void* target, const engine::Trackable& owner,
                    std::function<void()> callback) {
    engine::Sequence s = engine::Tweens::NewSequence();
    s.AppendInterval(seconds).AppendCallback(std::move(callback)).SetTarget(target).SetLink(owner);
    return s;
}

}  // namespace swishbolt
