/*
 * Plays targetClip at the main camera, creating the player if needed.
 */
#include "helper_library/audio/audio_player_task.h"

#include "helper_library/audio/audio_player.h"

namespace helper {

void AudioPlayerTask::OnStart() {
    AudioPlayer::GetOrCreateInstance()->Play(targetClip);
}

}  // namespace helper
