#pragma once
// The game's synthesised sounds, as the sound asset its SoundManager plays by Sfx index.

#include "games/swishbolt/sound/sound_parameters.h"

namespace swishbolt {

class SwishboltSounds : public SoundParameters {
public:
    static constexpr const char* kAssetPath = "swishbolt/SoundParameters";

    // Made once per process and shared.
    std::vector<std::shared_ptr<engine::AudioClip>> GetSources() override;
    // Registers the asset under kAssetPath.
    static void Register();
};

}  // namespace swishbolt
