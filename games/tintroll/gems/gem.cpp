/*
 * Collects a gem in a fixed order: mark it, play a clip, tell the listeners, destroy the object.
 */
#include "games/tintroll/gems/gem.h"

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "games/tintroll/views/audio_player_helper.h"

namespace tintroll {

void Gem::CollectGem(int totalCollectedGems) {
    if (collected_) return;
    // Set before the listeners run, so a call made from one of them returns at once.
    collected_ = true;
    if (!gemTakenSound.empty()) {
        const auto& clip = gemTakenSound[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(gemTakenSound.size())))];
        if (engine::AudioSource* source = AudioPlayerHelper::Play(clip)) {
            // With the default step, three gems already taken give a pitch of 1.15.
            source->SetPitch(1 + gemPitchStep * static_cast<float>(totalCollectedGems));
            source->SetVolume(gemTakenVolume);
        }
    }
    onCollectedEvent.Invoke();
    engine::Destroy(&object());
}

}  // namespace tintroll
