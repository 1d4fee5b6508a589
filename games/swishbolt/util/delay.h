#pragma once
// The game's delays: interval-and-callback sequences on scaled time. A pause freezes them, killing
// their target drops them, and a global complete drops a callback not reached yet instead of running it.

#include <functional>

#include "engine/core/ref.h"
#include "engine/tween/tween.h"

namespace swishbolt {

engine::Tween Delay(float seconds, const void* target, const engine::Trackable& owner,
                    std::function<void()> callback);

}  // namespace swishbolt
