/*
 * Picks an entry of a sequence and turns it into a play command. Each fill clears the command,
 * then copies the chosen entry or hands the same command to the fallback's sound, and last applies
 * the sequence's own source name, layer and master volume. Nested sequences therefore apply their
 * settings from the inside out, the innermost name and layer winning. A static list of the sounds
 * being filled ends loops.
 */
#include "toolkit/audiokit/sound_sequence.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "toolkit/audiokit/sound_asset.h"

namespace AudioKit {
namespace {

// The sounds being filled now, outermost first: a fallback that leads back to one of them loops.
std::vector<const Sound*>& Filling() {
    // One list for all sequences and without a lock, so fills must run on one thread.
    static std::vector<const Sound*> filling;
    return filling;
}

class FillGuard {
public:
    // The destructor pops on every way out, so the list stays a stack that matches the nesting of
    // fills.
    explicit FillGuard(const Sound* sound) { Filling().push_back(sound); }
    ~FillGuard() { Filling().pop_back(); }
    FillGuard(const FillGuard&) = delete;
    FillGuard& operator=(const FillGuard&) = delete;
};

}  // namespace

void SoundSequence::UpdatePlaySoundCommand(PlaySoundCommand& command) {
    command.Clear();
    if (std::find(Filling().begin(), Filling().end(), this) != Filling().end()) {
        engine::Log::Warning("SoundSequence: the fallback sound assets come back to a sound already being played;"
                             " nothing is played");
        return;
    }
    // NextIndex relies on this: it divides by the count and indexes the shuffle.
    if (sounds.empty()) return;
    FillGuard guard(this);
    currentIndex_ = NextIndex();
    const PlaySoundCommand& entry = sounds[static_cast<std::size_t>(currentIndex_)].sound;
    if (!entry.audioClip && entry.fallbackSoundAsset) {
        entry.fallbackSoundAsset->GetSound().UpdatePlaySoundCommand(command);
    } else {
        command.audioClip = entry.audioClip;
        command.volume = entry.volume;
        command.audioSourceName = entry.audioSourceName;
        command.setAndPlay = entry.setAndPlay;
        command.loop = entry.loop;
        // Assigned even when null, because Clear kept the layer of the last fill.
        command.soundlayer = entry.soundlayer;
        command.fallbackSoundAsset = nullptr;
    }
    if (!audioSourceName.empty() && command.audioSourceName.empty()) command.audioSourceName = audioSourceName;
    if (soundLayer && !command.soundlayer) command.soundlayer = soundLayer;
    // Multiplies at each level: an entry at 0.5 in a fallback sequence at 0.5, under a sequence at
    // 0.5, plays at 0.125.
    command.volume *= masterVolume;
}

int SoundSequence::NextIndex() {
    const int count = static_cast<int>(sounds.size());
    switch (sequenceType) {
        case ESoundSequenceType::Sequential: return (currentIndex_ + 1) % count;
        case ESoundSequenceType::Random: return engine::Random::Range(0, count);
        case ESoundSequenceType::Shuffle:
            // A new shuffle is due on first use, when the number of entries changed, and when
            // every index was drawn.
            if (shuffledIndices_.empty() || static_cast<int>(shuffledIndices_.size()) != count ||
                currentShuffleIndex_ >= static_cast<int>(shuffledIndices_.size()))
                Reshuffle();
            return shuffledIndices_[static_cast<std::size_t>(currentShuffleIndex_++)];
        default: return 0;
    }
}

void SoundSequence::Reshuffle() {
    const int count = static_cast<int>(sounds.size());
    shuffledIndices_.clear();
    for (int i = 0; i < count; ++i) shuffledIndices_.push_back(i);
    // Move a uniformly chosen index of those not moved yet to the end, until all were.
    for (int remaining = count; remaining > 0; --remaining) {
        // With {0, 1, 2} and k = 1 the list becomes {0, 2, 1}; the next draw is from the first
        // two.
        int k = engine::Random::Range(0, remaining);
        int chosen = shuffledIndices_[static_cast<std::size_t>(k)];
        shuffledIndices_.erase(shuffledIndices_.begin() + k);
        shuffledIndices_.push_back(chosen);
    }
    currentShuffleIndex_ = 0;
}

}  // namespace AudioKit
