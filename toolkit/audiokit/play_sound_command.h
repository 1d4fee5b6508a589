#pragma once
// What to play once: a clip at a volume, as a one-shot or as the current clip of a named source
// (set and play, optionally looping, at a pitch), on an optional volume layer. An entry of a sound
// sequence is one too; its fallback asset stands in when it has no clip.

#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "toolkit/audiokit/sound_layer.h"

namespace AudioKit {

class SoundAsset;

struct PlaySoundCommand {
    std::shared_ptr<engine::AudioClip> audioClip;
    float volume = 1;
    bool setAndPlay = false;
    std::string audioSourceName;
    bool loop = false;
    float pitch = 1;
    std::shared_ptr<SoundLayer> soundlayer;
    std::shared_ptr<SoundAsset> fallbackSoundAsset;

    // Back to the values above, all but the layer.
    void Clear();
    // volume times the layer chain's volume.
    float Volume() const { return soundlayer ? volume * soundlayer->Volume() : volume; }
};

}  // namespace AudioKit
