/*
 * Checks the clip, the main camera and the sound setting before it hands the clip to the shared
 * audio player.
 */
#include "games/tintroll/views/audio_player_helper.h"

#include "engine/render/camera.h"
#include "games/tintroll/profile/player_account.h"
#include "helper_library/audio/audio_player.h"

namespace tintroll {

engine::AudioSource* AudioPlayerHelper::Play(const std::shared_ptr<engine::AudioClip>& clip) {
    // The setting comes last, so a missing clip or camera returns before the account is fetched or
    // created.
    if (!clip || !engine::Camera::Main() || !PlayerAccount::GetOrCreateInstance()->IsSfxOn().Value()) return nullptr;
    return helper::AudioPlayer::GetOrCreateInstance()->Play(clip);
}

}  // namespace tintroll
