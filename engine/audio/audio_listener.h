#pragma once
// The one listener of the process: its volume scales everything that plays, groups or not.

namespace engine {

class AudioListener {
public:
    static float Volume();
    // Clamped to [0, 1]; NaN is logged and ignored. Safe from any thread.
    static void SetVolume(float volume);
};

}  // namespace engine
