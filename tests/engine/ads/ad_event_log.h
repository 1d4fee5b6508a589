/*
 * Subscribes to an advert's events and turns each callback into a text line, so a test can compare
 * a whole sequence at once. The handlers append to one shared list in order of arrival, under a
 * mutex that the readers take too. They hold a plain pointer to the log, so it must outlive any
 * raising of the events it watches.
 */
#pragma once
// Records the events adverts raise, as lines such as "video.rewarded coins 1".

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "engine/ads/ad_events.h"

namespace engine {

class AdEventLog {
public:
    void Watch(AdEvents& events, const std::string& name) {
        events.loaded.Add([this, name] { Add(name + ".loaded"); });
        events.failedToLoad.Add(
            [this, name](const std::string& message) { Add(name + ".failed " + message); });
        events.opening.Add([this, name] { Add(name + ".opening"); });
        events.closed.Add([this, name] { Add(name + ".closed"); });
        events.leftApplication.Add([this, name] { Add(name + ".left"); });
    }
    void WatchVideo(RewardedVideoEvents& events) {
        Watch(events, "video");
        events.started.Add([this] { Add("video.started"); });
        events.rewarded.Add([this](const AdReward& reward) {
            // The cast drops the fraction: an amount of 1.9 is recorded as 1.
            Add("video.rewarded " + reward.type + " " + std::to_string(static_cast<int>(reward.amount)));
        });
    }

    // Returns a copy, so the caller can go through it without the lock.
    std::vector<std::string> Lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    size_t Count(const std::string& line) const {
        std::lock_guard lock(mutex_);
        return std::count(lines_.begin(), lines_.end(), line);
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        lines_.clear();
    }

private:
    void Add(std::string line) {
        std::lock_guard lock(mutex_);
        lines_.push_back(std::move(line));
    }

    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

}  // namespace engine
