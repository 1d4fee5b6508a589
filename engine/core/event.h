#pragma once
// A list of callbacks that a component raises (a click, a new value, a state change). Listeners
// may add or remove listeners, or destroy the raiser, while it is raised: it runs over a copy. A
// listener that throws is logged and the others still run. A listener registered with an owner (the
// component or object whose state it touches) is dropped once the owner is destroyed: it is never
// called again, the event holds no handle to the owner, and its entry goes at the next raise or
// registration, so an event that outlives scenes does not gather the listeners of each one.

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/ref.h"

namespace engine {

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    // Returns a token for RemoveListener.
    int AddListener(Listener listener) { return Add(nullptr, std::move(listener)); }
    int AddListener(const Trackable& owner, Listener listener) {
        return Add(owner.lifeline(), std::move(listener));
    }
    void RemoveListener(int token) {
        std::erase_if(listeners_, [token](const Entry& e) { return e.token == token; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int ListenerCount() const {
        DropOrphans();
        return static_cast<int>(listeners_.size());
    }

    void Invoke(Args... args) const {
        DropOrphans();
        std::vector<Entry> snapshot = listeners_;
        for (const Entry& e : snapshot) {
            if (Orphaned(e)) continue;  // its owner went during this pass
            try {
                (*e.listener)(args...);
            } catch (const std::exception& ex) {
                Log::Error(std::string("Exception in a listener: ") + ex.what());
            } catch (...) {
                Log::Error("Exception in a listener");
            }
        }
    }

private:
    struct Entry {
        int token;
        std::shared_ptr<Listener> listener;
        bool owned;
        // Weak: a handle here would keep the owner's lifeline after the owner is gone.
        std::weak_ptr<Lifeline> owner;
    };
    int Add(const std::shared_ptr<Lifeline>& owner, Listener listener) {
        DropOrphans();
        int token = nextToken_++;
        listeners_.push_back({token, std::make_shared<Listener>(std::move(listener)), owner != nullptr, owner});
        return token;
    }
    static bool Orphaned(const Entry& e) {
        if (!e.owned) return false;
        const std::shared_ptr<Lifeline> owner = e.owner.lock();
        return !owner || !owner->alive;
    }
    void DropOrphans() const { std::erase_if(listeners_, Orphaned); }
    mutable std::vector<Entry> listeners_;
    int nextToken_ = 1;
};

}  // namespace engine
