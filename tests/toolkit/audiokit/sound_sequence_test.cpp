/*
 * Asks sound sequences for their next command and checks which entry is picked and how the command
 * is filled. A sequence chooses an index by its type, takes that entry, fills open fields from its
 * own settings and scales the volume; an entry without a clip hands over to its fallback asset.
 * Clips are named by entry index, so a play order reads as a list of names. The random types are
 * seeded to make runs repeatable.
 */
#include "toolkit/audiokit/sound_sequence.h"

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "toolkit/audiokit/audio_manager.h"
#include "toolkit/audiokit/sound_asset.h"

namespace AudioKit {
namespace {

// A one-sample clip is enough, since nothing here is heard; the name is what the tests compare.
SoundSequence::SoundProperty Entry(const std::string& clip) {
    SoundSequence::SoundProperty entry;
    entry.sound.audioClip = engine::AudioClip::Create(clip, {0.1f});
    return entry;
}

SoundSequence Entries(int count, ESoundSequenceType type) {
    SoundSequence sequence;
    sequence.sequenceType = type;
    // A new sequence already holds one entry, which would shift the indices.
    sequence.sounds.clear();
    for (int i = 0; i < count; ++i)
        sequence.sounds.push_back(Entry(std::to_string(i)));
    return sequence;
}

// Advances the sequence, so each call counts as a play. An empty clip becomes \"none\" instead of
// a null access.
std::string Next(SoundSequence& sequence) {
    const PlaySoundCommand& command = sequence.NextPlaySoundCommand();
    return command.audioClip ? command.audioClip->Name() : "none";
}

// The current index starts at 0 and moves before it is used, so the first play is entry 1 and
// entry 0 comes after the wrap. Reading the last command does not advance.
TEST(SoundSequence, InOrderStartsAfterTheCurrentEntry) {
    SoundSequence sequence = Entries(3, ESoundSequenceType::Sequential);
    std::vector<std::string> played;
    for (int i = 0; i < 5; ++i) played.push_back(Next(sequence));
    EXPECT_EQ(played, (std::vector<std::string>{"1", "2", "0", "1", "2"}));
    EXPECT_EQ(sequence.CurrentIndex(), 2);
    EXPECT_EQ(sequence.LastPlaySoundCommand().audioClip->Name(), "2");
}

// Four draws with four different names mean a pass without a repeat, checked over five passes.
TEST(SoundSequence, AShufflePlaysEveryEntryOnceBeforeAnyRepeats) {
    engine::Random::Seed(5);
    SoundSequence sequence = Entries(4, ESoundSequenceType::Shuffle);
    for (int pass = 0; pass < 5; ++pass) {
        std::set<std::string> seen;
        for (int i = 0; i < 4; ++i) seen.insert(Next(sequence));
        EXPECT_EQ(seen.size(), 4u) << "pass " << pass;
    }
    // Half way through a pass, a new entry forces a new shuffle that includes it.
    Next(sequence);
    Next(sequence);
    sequence.sounds.push_back(Entry("4"));
    std::set<std::string> seen;
    // Two entries of the old pass were already used. All five names still turn up in the next five
    // draws, so the old order was dropped and not finished first.
    for (int i = 0; i < 5; ++i) seen.insert(Next(sequence));
    EXPECT_EQ(seen.size(), 5u);
}

TEST(SoundSequence, RandomAndUnknownTypes) {
    engine::Random::Seed(9);
    SoundSequence random = Entries(3, ESoundSequenceType::Random);
    std::set<std::string> seen;
    // Sixty draws over three entries make it very unlikely that one is missed, and the seed fixes
    // the outcome.
    for (int i = 0; i < 60; ++i) seen.insert(Next(random));
    EXPECT_EQ(seen, (std::set<std::string>{"0", "1", "2"}));

    // A type outside the enum stays on the current entry, 0, and does not advance.
    SoundSequence unknown = Entries(3, static_cast<ESoundSequenceType>(7));
    EXPECT_EQ(Next(unknown), "0");
    EXPECT_EQ(Next(unknown), "0");

    SoundSequence empty = Entries(0, ESoundSequenceType::Sequential);
    EXPECT_EQ(Next(empty), "none") << "nothing to play, nothing broken";
}

// Entry 1 leaves the source name and layer open and gets the sequence's; entry 0 has its own and
// keeps them. In-order play starts at entry 1, so that is the first command.
TEST(SoundSequence, TheSequenceFillsWhatItsEntriesLeaveOpenAndScalesTheVolume) {
    auto layer = std::make_shared<SoundLayer>();
    layer->volume = 0.5f;
    auto entryLayer = std::make_shared<SoundLayer>();
    SoundSequence sequence = Entries(2, ESoundSequenceType::Sequential);
    sequence.audioSourceName = "Music";
    sequence.soundLayer = layer;
    sequence.masterVolume = 0.5f;
    PlaySoundCommand& named = sequence.sounds[1].sound;
    named.volume = 0.8f;
    named.pitch = 2;
    named.loop = true;
    named.setAndPlay = true;
    PlaySoundCommand& own = sequence.sounds[0].sound;
    own.audioSourceName = "Voice";
    own.soundlayer = entryLayer;

    const PlaySoundCommand& first = sequence.NextPlaySoundCommand();
    EXPECT_EQ(first.audioSourceName, "Music");
    EXPECT_EQ(first.soundlayer, layer);
    // Entry volume 0.8 * master 0.5 = 0.4. Volume() then adds the layer's 0.5, giving 0.2.
    EXPECT_FLOAT_EQ(first.volume, 0.4f);
    EXPECT_FLOAT_EQ(first.Volume(), 0.2f);
    EXPECT_EQ(first.pitch, 1) << "an entry's pitch is not carried over";
    EXPECT_TRUE(first.loop);
    EXPECT_TRUE(first.setAndPlay);

    const PlaySoundCommand& second = sequence.NextPlaySoundCommand();
    EXPECT_EQ(second.audioSourceName, "Voice");
    EXPECT_EQ(second.soundlayer, entryLayer);
    EXPECT_FALSE(second.loop) << "cleared between plays";
}

// The fallback's volume is still scaled by the outer master: 0.5 * 0.5 = 0.25. The finished
// command no longer carries a fallback, as it has been resolved.
TEST(SoundSequence, AnEntryWithoutAClipPlaysItsFallbackAndALoopOfFallbacksStops) {
    auto fallback = std::make_shared<SoundSequenceAsset>("Fallback");
    fallback->soundSequence.sounds[0].sound.audioClip = engine::AudioClip::Create("soft", {0.1f});
    fallback->soundSequence.sounds[0].sound.volume = 0.5f;
    SoundSequence sequence;
    sequence.masterVolume = 0.5f;
    sequence.sounds[0].sound.fallbackSoundAsset = fallback;
    const PlaySoundCommand& command = sequence.NextPlaySoundCommand();
    ASSERT_NE(command.audioClip, nullptr);
    EXPECT_EQ(command.audioClip->Name(), "soft");
    EXPECT_FLOAT_EQ(command.volume, 0.25f);
    EXPECT_EQ(command.fallbackSoundAsset, nullptr);

    engine::LogCapture log;
    // A falls back to B and B to A, and neither has a clip. The search must end with a warning and
    // a command without a clip.
    auto a = std::make_shared<SoundSequenceAsset>("A");
    auto b = std::make_shared<SoundSequenceAsset>("B");
    a->soundSequence.sounds[0].sound.fallbackSoundAsset = b;
    b->soundSequence.sounds[0].sound.fallbackSoundAsset = a;
    EXPECT_EQ(a->GetSound().NextPlaySoundCommand().audioClip, nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "come back to a sound"));
    a->soundSequence.sounds[0].sound.fallbackSoundAsset.reset();  // lets the assets go
}

TEST(PlaySoundCommand, ClearKeepsOnlyTheLayer) {
    auto layer = std::make_shared<SoundLayer>();
    // Each field but the fallback starts away from its default, so a field that Clear missed would
    // show.
    PlaySoundCommand command{engine::AudioClip::Create("x", {0.1f}), 0.3f, true, "Music", true, 2, layer, nullptr};
    command.Clear();
    EXPECT_EQ(command.audioClip, nullptr);
    EXPECT_EQ(command.volume, 1);
    EXPECT_FALSE(command.setAndPlay);
    EXPECT_TRUE(command.audioSourceName.empty());
    EXPECT_FALSE(command.loop);
    EXPECT_EQ(command.pitch, 1);
    EXPECT_EQ(command.soundlayer, layer);
}

// Validity depends on the type: by name the text counts, by asset the pointer. A default property
// is of type Asset with no asset, so it is invalid and prints null.
TEST(SoundProperty, ValidityAndText) {
    SoundProperty byName{EPropertyType::ByName, nullptr, "click"};
    EXPECT_TRUE(byName.Valid());
    EXPECT_EQ(byName.ToString(), "[SoundProperty] Type : ByName Sound Name : click");
    SoundProperty asset;
    EXPECT_FALSE(asset.Valid());
    EXPECT_EQ(asset.ToString(), "[SoundProperty] Type : Asset Sound Asset : null");
    asset.soundAsset = std::make_shared<SoundSequenceAsset>("Boom");
    EXPECT_TRUE(asset.Valid());
    EXPECT_EQ(asset.ToString(), "[SoundProperty] Type : Asset Sound Asset : Boom");
}

}  // namespace
}  // namespace AudioKit
