/*
 * Holds one volume in an atomic, so threads can read and set it without further locking.
 */
#include "engine/audio/audio_listener.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/log.h"

namespace engine {
namespace {
std::atomic<float> g_volume{1.0f};
}

float AudioListener::Volume() {
    return g_volume.load(std::memory_order_relaxed);
}

void AudioListener::SetVolume(float volume) {
    // std::clamp would let NaN through, since its comparisons with NaN are false.
    if (std::isnan(volume)) {
        Log::Warning("Listener volume NaN ignored");
        return;
    }
    g_volume.store(std::clamp(volume, 0.0f, 1.0f), std::memory_order_relaxed);
}

}  // namespace engine
