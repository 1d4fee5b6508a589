#pragma once
// The mixer switch: an exposed mixer parameter at 0 dB (on) or -80 dB (off).

#include <memory>
#include <string>

#include "engine/audio/audio_mixer.h"

namespace helper::Extensions {

inline constexpr float kAudioOnDecibels = 0.0f;
inline constexpr float kAudioOffDecibels = -80.0f;

// Nothing happens without a mixer.
void EnableAudio(const std::shared_ptr<engine::AudioMixer>& audioMixer, const std::string& audioName,
                 bool storedBoolValue);

}  // namespace helper::Extensions
