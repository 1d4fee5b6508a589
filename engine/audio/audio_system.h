#pragma once
// The frame loop's audio module: owns the mixer and the backend. It starts on the null backend;
// the desktop front end asks for the device with OpenDevice, which falls back to null if it fails,
// and tests ask for a meter of the mixed output. Audio keeps real time: the time scale never
// touches it.

#include <memory>

#include "engine/audio/audio_backend.h"
#include "engine/audio/output_meter.h"
#include "engine/audio/voice_mixer.h"
#include "engine/tree/frame_system.h"

namespace engine {

class AudioSystem : public FrameSystem {
public:
    AudioSystem();
    ~AudioSystem() override;

    // The running runtime's, created on first use.
    static AudioSystem& Current();

    const std::shared_ptr<VoiceMixer>& Mixer() const { return mixer_; }
    const char* BackendName() const { return backend_->Name(); }
    bool UsesDevice() const { return usesDevice_; }

    // True when the SDL device plays; otherwise stays on (or returns to) the null backend.
    bool OpenDevice();
    void CloseDevice();
    // Mixes in place of the device or the null backend from the next frame on, until the device is
    // opened or closed.
    OutputMeter& Meter();

    void OnFrameStart(float unscaledDeltaTime) override;
    void OnQuit() override { CloseDevice(); }

private:
    std::shared_ptr<VoiceMixer> mixer_;
    std::unique_ptr<AudioBackend> backend_;
    OutputMeter* meter_ = nullptr;  // the backend, while it is a meter
    bool usesDevice_ = false;
};

}  // namespace engine
