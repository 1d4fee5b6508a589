#pragma once
// The SDL audio device: its thread pulls float stereo buffers from the mixer.

#include <memory>

#include "engine/audio/audio_backend.h"
#include "engine/audio/voice_mixer.h"

namespace engine {

class SdlAudioBackend : public AudioBackend {
public:
    // Null (logged) when SDL has no audio device to give.
    static std::unique_ptr<SdlAudioBackend> Open(std::shared_ptr<VoiceMixer> mixer);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    const char* Name() const override { return "sdl"; }
    // The device keeps time itself.
    void OnFrame(double) override {}

private:
    SdlAudioBackend(std::shared_ptr<VoiceMixer> mixer, unsigned device);
    static void Callback(void* self, unsigned char* stream, int bytes);

    std::shared_ptr<VoiceMixer> mixer_;
    unsigned device_ = 0;
};

}  // namespace engine
