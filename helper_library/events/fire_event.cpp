/*
 * Stores listeners until Invoke and then runs them in the order they were added, each through
 * RunListener so that an exception ends only the listener that threw it. AddListener reads the
 * flag that Invoke sets to choose between storing an action and running it now.
 */
#include "helper_library/events/fire_event.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/log.h"

namespace helper {
namespace {

void RunListener(const FireEvent::Action& action) {
    try {
        action();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("A FireEvent listener failed: ") + e.what());
    } catch (...) {
        engine::Log::Error("A FireEvent listener failed");
    }
}

}  // namespace

int FireEvent::AddListener(Action action) {
    if (!action) return 0;
    if (invoked_) {
        RunListener(action);
        return 0;
    }
    // Reset does not restart the count, so a token from before it cannot remove a listener added
    // later.
    int token = nextToken_++;
    actions_.push_back({token, std::move(action)});
    return token;
}

void FireEvent::RemoveListener(int token) {
    auto it = std::find_if(actions_.begin(), actions_.end(),
                           [token](const Listener& l) { return l.token == token; });
    if (it != actions_.end()) actions_.erase(it);
}

void FireEvent::Invoke() {
    if (invoked_) return;
    invoked_ = true;
    // A listener removed during the walk is still in this copy and runs this time.
    const std::vector<Listener> snapshot = actions_;
    for (const Listener& listener : snapshot) RunListener(listener.action);
}

void FireEvent::Reset() {
    invoked_ = false;
    actions_.clear();
}

}  // namespace helper
