#pragma once
// The game's synthesised clips: a quiet music loop and the balloon's pop.

#include <memory>

namespace engine {
class AudioClip;
}

namespace floatara::sounds {

const std::shared_ptr<engine::AudioClip>& MusicLoop();
const std::shared_ptr<engine::AudioClip>& Pop();

}  // namespace floatara::sounds
