#pragma once
// No output: voices still move on by real time, so playback state reads the same as with a device.

#include <memory>

#include "engine/audio/audio_backend.h"
#include "engine/audio/voice_mixer.h"

namespace engine {

class NullAudioBackend : public AudioBackend {
public:
    explicit NullAudioBackend(std::shared_ptr<VoiceMixer> mixer) : mixer_(std::move(mixer)) {}
    const char* Name() const override { return "null"; }
    void OnFrame(double realSeconds) override { mixer_->Advance(realSeconds); }

private:
    std::shared_ptr<VoiceMixer> mixer_;
};

}  // namespace engine
