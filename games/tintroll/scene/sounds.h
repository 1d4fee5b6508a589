#pragma once
// The game's sounds, synthesised once and kept: the whoosh a slide starts with, the knock of the
// ball against a wall, the soft blip of a tile taking paint, the gem's chime (pitched up per gem by
// its caller), the combo's rising figure and the win chord. Each peaks inside the house range on
// its own, and a slide's blips over its whoosh stay well below full scale.

#include <memory>

namespace engine {
class AudioClip;
}

namespace tintroll::sounds {

const std::shared_ptr<engine::AudioClip>& Slide();
const std::shared_ptr<engine::AudioClip>& Knock();
const std::shared_ptr<engine::AudioClip>& Paint();
const std::shared_ptr<engine::AudioClip>& Gem();
const std::shared_ptr<engine::AudioClip>& Combo();
const std::shared_ptr<engine::AudioClip>& Praise();
const std::shared_ptr<engine::AudioClip>& Win();

}  // namespace tintroll::sounds
