#pragma once
// The events an advert raises. The network raises them on its worker thread, never on the main loop.

#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Handlers may be added from any thread, also from inside a handler.
template <class... Args>
class AdEvent {
public:
    using Handler = std::function<void(Args...)>;

    // Handlers stay for the advert's life: adding one twice makes it run twice.
    void Add(Handler handler) {
        if (!handler) return;
        std::lock_guard lock(mutex_);
        handlers_.push_back(std::move(handler));
    }
    // Runs on a snapshot, so a handler can add handlers without invalidating the pass.
    void Raise(const Args&... args) const {
        std::vector<Handler> snapshot;
        {
            std::lock_guard lock(mutex_);
            snapshot = handlers_;
        }
        for (const Handler& handler : snapshot) handler(args...);
    }

private:
    mutable std::mutex mutex_;
    std::vector<Handler> handlers_;
};

struct AdReward {
    std::string type;
    double amount = 0;

    friend bool operator==(const AdReward&, const AdReward&) = default;
};

struct AdEvents {
    AdEvent<> loaded;
    AdEvent<std::string> failedToLoad;  // the network's message
    AdEvent<> opening;                  // the advert is about to cover the screen
    AdEvent<> closed;                   // the advert has gone; the game is back
    AdEvent<> leftApplication;          // the player tapped through to the advertiser
};

struct RewardedVideoEvents : AdEvents {
    AdEvent<> started;  // playback began, right after opening
    AdEvent<AdReward> rewarded;
};

}  // namespace engine
