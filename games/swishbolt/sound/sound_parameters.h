#pragma once
// The settings asset that supplies the sound player's clips, played by index.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "games/swishbolt/scene/shared_parameters.h"

namespace swishbolt {

class SoundParameters : public SharedParameters<SoundParameters> {
public:
    static constexpr const char* kAssetName = "SoundParameters";

    std::string ClassName;
    std::vector<std::string> EnumList;

    virtual std::vector<std::shared_ptr<engine::AudioClip>> GetSources() = 0;
};

}  // namespace swishbolt
