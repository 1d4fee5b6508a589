#pragma once
// Hands work from other threads (the ad network's callbacks) to the main loop, in posting order.

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    // Any thread. An empty function is ignored.
    void Post(std::function<void()> task);
    // Main thread, once per frame: runs what was posted before the call, oldest first. Work posted
    // while draining waits for the next Drain, so a task that posts again cannot stall the frame.
    // A task that throws is logged and the rest still run. Returns how many ran.
    size_t Drain();

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> tasks_;
};

}  // namespace engine
