#pragma once
// What an advert's handle, the network and the deliveries queued for it share.

#include <atomic>
#include <mutex>

#include "engine/ads/ad_events.h"
#include "engine/ads/ad_format.h"

namespace engine {

class AdSlot {
public:
    explicit AdSlot(AdKind kind) : kind_(kind) {}

    AdKind Kind() const { return kind_; }
    RewardedVideoEvents& Events() { return events_; }

    // False once the advert is destroyed or its network is gone; the handle then does nothing.
    bool Attached() const { return attached_; }
    void Detach() { attached_ = false; }

    // Runs raise while the slot is open. Close waits for a running delivery, so once Close
    // returns no handler of this advert runs again. The lock is recursive because a handler
    // may destroy its own advert.
    template <class Raise>
    void Deliver(Raise&& raise) {
        std::lock_guard lock(gate_);
        if (open_) raise(events_);
    }
    void Close() {
        std::lock_guard lock(gate_);
        open_ = false;
    }

private:
    const AdKind kind_;
    RewardedVideoEvents events_;
    std::atomic<bool> attached_{true};
    std::recursive_mutex gate_;
    bool open_ = true;
};

}  // namespace engine
