#pragma once
// Owns the stand-in ad network of the running runtime and hands its events to the main loop: each
// frame, before any component runs, it advances the network, waits for the worker to raise what fell
// due, and runs what the handlers posted.

#include <string_view>

#include "engine/ads/ad_network.h"
#include "engine/ads/main_thread_queue.h"
#include "engine/tree/frame_system.h"

namespace launcher {

class AdsPump : public engine::FrameSystem {
public:
    // Before the other systems: the facade must see this frame's events.
    int Order() const override { return -100; }
    void OnFrameStart(float unscaledDeltaTime) override;

    engine::AdNetwork& Network() { return network_; }
    // Event handlers (on the network's worker) post here; runs on the main loop.
    engine::MainThreadQueue& Queue() { return queue_; }

    // The running runtime's pump, created on first use.
    static AdsPump& Current();
    // One word of a replay's "ad" line (see AdNetwork::Script); false when the word is unknown.
    static bool Script(std::string_view word);

private:
    engine::MainThreadQueue queue_;
    // After the queue: the network stops its worker before the queue goes.
    engine::AdNetwork network_;
};

}  // namespace launcher
