#include "engine/audio/audio_system.h"

#include "engine/audio/null/null_audio_backend.h"
#include "engine/audio/sdl/sdl_audio_backend.h"
#include "engine/tree/world.h"

namespace engine {

AudioSystem::AudioSystem()
    : mixer_(std::make_shared<VoiceMixer>()), backend_(std::make_unique<NullAudioBackend>(mixer_)) {}

// The device thread must stop before the voices it reads go.
AudioSystem::~AudioSystem() {
    backend_.reset();
}

AudioSystem& AudioSystem::Current() {
    return World::Current().System<AudioSystem>();
}

bool AudioSystem::OpenDevice() {
    if (usesDevice_) return true;
    auto device = SdlAudioBackend::Open(mixer_);
    if (!device) return false;
    backend_ = std::move(device);
    meter_ = nullptr;
    usesDevice_ = true;
    return true;
}

void AudioSystem::CloseDevice() {
    if (!usesDevice_) return;
    backend_ = std::make_unique<NullAudioBackend>(mixer_);
    usesDevice_ = false;
}

OutputMeter& AudioSystem::Meter() {
    if (meter_) return *meter_;
    CloseDevice();
    auto meter = std::make_unique<OutputMeter>(mixer_);
    meter_ = meter.get();
    backend_ = std::move(meter);
    return *meter_;
}

// Before any hook of the frame: a sound started during a frame counts its time from the next one.
void AudioSystem::OnFrameStart(float unscaledDeltaTime) {
    backend_->OnFrame(unscaledDeltaTime);
}

}  // namespace engine
