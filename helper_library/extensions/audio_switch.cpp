/*
 * Overwrites the named parameter with one of two fixed levels, so switching on again does not
 * bring back an earlier level.
 */
#include "helper_library/extensions/audio_switch.h"

namespace helper::Extensions {

void EnableAudio(const std::shared_ptr<engine::AudioMixer>& audioMixer, const std::string& audioName,
                 bool storedBoolValue) {
    if (!audioMixer) return;
    audioMixer->SetFloat(audioName, storedBoolValue ? kAudioOnDecibels : kAudioOffDecibels);
}

}  // namespace helper::Extensions
