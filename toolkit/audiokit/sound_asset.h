#pragma once
// Shared sound assets: a named asset that gives a Sound; the sequence asset gives its sequence.

#include <string>

#include "toolkit/audiokit/sound.h"
#include "toolkit/audiokit/sound_sequence.h"

namespace AudioKit {

class SoundAsset {
public:
    explicit SoundAsset(std::string name = {}) : name(std::move(name)) {}
    virtual ~SoundAsset() = default;

    // The name it is played by.
    std::string name;

    virtual Sound& GetSound() = 0;
};

class SoundSequenceAsset : public SoundAsset {
public:
    using SoundAsset::SoundAsset;

    SoundSequence soundSequence;

    Sound& GetSound() override { return soundSequence; }
};

}  // namespace AudioKit
