/*
 * Holds delayed method calls in one vector and fires the due ones from RunDue. Add stores an
 * absolute due time and the owner's lifeline; Cancel only marks entries, because it may be called
 * from a method RunDue is running, and the end of the pass erases them.
 */
#include "engine/time/delayed_calls.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/time/time_tolerance.h"

namespace engine {

void DelayedCalls::Add(Component* owner, const std::string& name, float delay, float rate) {
    if (std::isnan(delay)) {
        Log::Warning("A delayed call of NaN seconds is taken as 0: " + name);
        delay = 0;
    }
    calls_.push_back({owner, owner->lifeline(), name, time_.time + std::max(0.0f, delay), rate});
}

void DelayedCalls::Cancel(const Component* owner, const std::string* name) {
    for (auto& call : calls_)
        if (call.owner == owner && (!name || call.name == *name)) call.cancelled = true;
}

bool DelayedCalls::IsPending(const Component* owner, const std::string* name) const {
    for (auto& call : calls_)
        if (!call.cancelled && call.life->alive && call.owner == owner && (!name || call.name == *name))
            return true;
    return false;
}

void DelayedCalls::RunDue() {
    if (calls_.empty()) return;
    // Calls added while running wait for a later pass, so a zero delay never runs inside its call.
    size_t count = calls_.size();
    for (size_t i = 0; i < count; ++i) {
        Call& call = calls_[i];
        if (call.cancelled || !call.life->alive || time_.time + kTimeTolerance < call.due) continue;
        // Copied because the called method may add calls, and a growing vector would invalidate
        // the reference.
        Component* owner = call.owner;
        std::string name = call.name;
        if (call.rate >= 0)
            call.due += std::max(call.rate, 1e-4f);
        else
            call.cancelled = true;
        if (!owner->CallMethod(name))
            Log::Warning("Delayed call '" + name + "' has no method on " + owner->object().Path());
    }
    std::erase_if(calls_, [](const Call& call) { return call.cancelled || !call.life->alive; });
}

}  // namespace engine
