/*
 * Subscribes to the controller's movement and collision events and plays the matching clip through
 * AudioPlayerHelper, so the sound setting is respected. Without a controller at start nothing is
 * connected.
 */
#include "games/tintroll/views/player_sound_controller.h"

#include "engine/core/random.h"
#include "games/tintroll/ball/tintroll_player_controller.h"
#include "games/tintroll/views/audio_player_helper.h"

namespace tintroll {

void PlayerSoundController::OnStart() {
    TintrollPlayerController* c = playerController.get();
    if (!c) return;
    c->onPlayerMovementStartedEvent.AddListener(*this, [this](Tile*, Tile*, helper::EDirection) {
        if (onMovementStartedClip) AudioPlayerHelper::Play(onMovementStartedClip);
    });
    c->collisionEvent.AddListener(*this, [this] {
        // The list is read at each bounce, so clips may be assigned after start. An empty one
        // returns before the random index is drawn.
        if (collisionClip.empty()) return;
        AudioPlayerHelper::Play(collisionClip[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(collisionClip.size())))]);
    });
}

}  // namespace tintroll
