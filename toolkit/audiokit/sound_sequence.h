#pragma once
// A sound of several entries, one chosen per play: in order (starting after the current one, so a
// fresh sequence of two or more plays entry 1 first), from a shuffle that plays each once before any
// repeats, or at random. The sequence's source name and layer apply to entries that have none; its
// master volume multiplies every entry's. An entry's pitch is not carried over: a command filled
// from a sequence plays at pitch 1.
//
// An entry without a clip lets its fallback asset fill the command; fallbacks that come back to a
// sound already being filled stop there with a warning, leaving the command without a clip.

#include <string>
#include <vector>

#include "toolkit/audiokit/sound.h"

namespace AudioKit {

enum class ESoundSequenceType { Sequential = 0, Shuffle = 1, Random = 2 };

class SoundSequence : public Sound {
public:
    struct SoundProperty {
        PlaySoundCommand sound;
    };

    ESoundSequenceType sequenceType = ESoundSequenceType::Sequential;
    std::vector<SoundProperty> sounds{SoundProperty{}};
    std::string audioSourceName;
    float masterVolume = 1;
    std::shared_ptr<SoundLayer> soundLayer;

    void UpdatePlaySoundCommand(PlaySoundCommand& playSoundCommand) override;

    int CurrentIndex() const { return currentIndex_; }

private:
    int NextIndex();
    void Reshuffle();

    int currentIndex_ = 0;
    std::vector<int> shuffledIndices_;
    int currentShuffleIndex_ = -1;
};

}  // namespace AudioKit
