#pragma once
// The game's synthesised clips.

#include <memory>

#include "engine/audio/audio_clip.h"

namespace coilrun::sounds {

// A ball lost on a block: a short knock with a soft tone.
const std::shared_ptr<engine::AudioClip>& Hit();
// A pick-up collected: a rising blip.
const std::shared_ptr<engine::AudioClip>& PickUp();
// The last ball lost: a falling minor figure.
const std::shared_ptr<engine::AudioClip>& GameOver();

}  // namespace coilrun::sounds
