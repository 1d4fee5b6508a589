#pragma once
// What a player would hear, for tests and tools: in place of the null backend it mixes the voices
// each frame as a device would, and keeps the loudest sample since it was last read.

#include <memory>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/voice_mixer.h"

namespace engine {

class OutputMeter : public AudioBackend {
public:
    explicit OutputMeter(std::shared_ptr<VoiceMixer> mixer) : mixer_(std::move(mixer)) {}
    const char* Name() const override { return "meter"; }
    // Mixes the frames these real seconds hold, carrying the fraction of a frame to the next call.
    void OnFrame(double realSeconds) override;
    // The largest sample (either side, as a share of full scale) mixed since the last call.
    float TakePeak();

private:
    std::shared_ptr<VoiceMixer> mixer_;
    std::vector<float> buffer_;
    double owed_ = 0;
    float peak_ = 0;
};

}  // namespace engine
