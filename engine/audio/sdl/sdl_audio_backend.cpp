/*
 * Opens an SDL output device whose callback pulls mixed audio from the shared mixer. Open keeps a
 * fixed order: start the subsystem, create the object the callback points at, open the device,
 * pass its actual rate to the mixer, then unpause.
 */
#include "engine/audio/sdl/sdl_audio_backend.h"

#include <SDL.h>

#include <string>

#include "engine/core/log.h"

namespace engine {

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::shared_ptr<VoiceMixer> mixer) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("Audio: SDL audio is unavailable (") + SDL_GetError() + "), staying silent");
        return nullptr;
    }
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend(mixer, 0));
    SDL_AudioSpec want{};
    want.freq = VoiceMixer::kDefaultOutputRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 512;  // about 11 ms: taps answer at once
    want.callback = &SdlAudioBackend::Callback;
    want.userdata = backend.get();
    SDL_AudioSpec have{};
    // The format and layout are ours; SDL converts if the device wants another.
    SDL_AudioDeviceID device =
        SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device == 0) {
        Log::Warning(std::string("Audio: no output device (") + SDL_GetError() + "), staying silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The device may run at another frequency than requested; the mixer steps through clips by
    // this rate, so a stale one would shift the pitch.
    mixer->SetOutputRate(have.freq);
    backend->device_ = device;
    Log::Info(std::string("Audio: ") + (SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?") +
              " device at " + std::to_string(have.freq) + " Hz");
    // SDL opens devices paused, so the callback first runs here, with the rate already set.
    SDL_PauseAudioDevice(device, 0);
    return backend;
}

SdlAudioBackend::SdlAudioBackend(std::shared_ptr<VoiceMixer> mixer, unsigned device)
    : mixer_(std::move(mixer)), device_(device) {}

SdlAudioBackend::~SdlAudioBackend() {
    // Zero means the device failed to open; Open has then already balanced the subsystem start.
    if (device_ == 0) return;
    // Closing waits for a running callback, so the mixer is never used after this.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::Callback(void* self, unsigned char* stream, int bytes) {
    auto* backend = static_cast<SdlAudioBackend*>(self);
    // A frame is two floats, so 4096 bytes ask for 512 frames.
    backend->mixer_->Render(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

}  // namespace engine
