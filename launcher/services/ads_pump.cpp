/*
 * Drives the ad network once per frame and delivers its events on the main loop. Handlers post
 * from the worker into the queue, and only the drain here runs what they posted.
 */
#include "launcher/services/ads_pump.h"

#include "engine/tree/world.h"

namespace launcher {

void AdsPump::OnFrameStart(float unscaledDeltaTime) {
    // The order matters: Tick makes events due, Flush waits until the worker has raised them, and
    // Drain runs the posted jobs. Draining earlier would deliver them a frame late.
    network_.Tick(unscaledDeltaTime);
    network_.Flush();
    queue_.Drain();
}

AdsPump& AdsPump::Current() {
    return engine::World::Current().System<AdsPump>();
}

bool AdsPump::Script(std::string_view word) {
    return Current().Network().Script(word);
}

}  // namespace launcher
