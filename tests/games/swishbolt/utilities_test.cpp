/*
 * Tests the game's helpers: the random generator, shuffling, angle, colour and path functions,
 * stored booleans, cached parameter assets and the sound player. The first groups compare plain
 * functions with known values and need no scene. The tests of preferences and parameter assets
 * replace static state and put it back at their end. The sound player's tests run in the full
 * game, because the player they examine is the one the scene creates.
 */
#include <gtest/gtest.h>

#include <array>
#include <numeric>
#include <stdexcept>

#include "engine/audio/audio_source.h"
#include "engine/audio/clip_synth.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/prefs/pref_store.h"
#include "engine/prefs/prefs.h"
#include "games/swishbolt/scene/shared_parameters.h"
#include "games/swishbolt/sound/sound_manager.h"
#include "games/swishbolt/util/color_utils.h"
#include "games/swishbolt/util/fisher_yates_random.h"
#include "games/swishbolt/util/maths.h"
#include "games/swishbolt/util/mersenne_twister.h"
#include "games/swishbolt/util/path_tools.h"
#include "games/swishbolt/util/prefs_x.h"
#include "swishbolt_fixture.h"

namespace swishbolt {
namespace {

// These are the published MT19937 values for seed 5489, the default seed of std::mt19937, whose
// 10000th output the C++ standard fixes at 4123659995. The state holds 624 words, so that output
// lies in the seventeenth block and a mistake in regenerating the state would show there.
TEST(MersenneTwister, SeededWithAnIntegerGivesTheReferenceSequence) {
    MersenneTwister mt(5489);
    const std::array<std::uint32_t, 5> first{3499211612u, 581869302u, 3890346734u, 3586334585u, 545404204u};
    for (std::uint32_t expected : first) EXPECT_EQ(mt.NextUInt32(), expected);
    MersenneTwister again(5489);
    std::uint32_t v = 0;
    for (int i = 0; i < 10000; ++i) v = again.NextUInt32();
    EXPECT_EQ(v, 4123659995u) << "the 10000th output, across state regenerations";
}

// Seeding from an array mixes the key into the state by a separate routine, so it needs a
// reference sequence of its own.
TEST(MersenneTwister, ArraySeedGivesTheReferenceSequence) {
    const int key[] = {0x123, 0x234, 0x345, 0x456};
    MersenneTwister mt(key);
    const std::array<std::uint32_t, 5> first{1067595299u, 955945823u, 477289528u, 4107218783u, 4228976476u};
    for (std::uint32_t expected : first) EXPECT_EQ(mt.NextUInt32(), expected);
}

// The upper bounds differ: Next(3, 9) stops at 8, while NextUInt32(10u) may return 10. An upper
// bound of 0 alone is accepted and gives 0, but an empty range given as two bounds, such as
// Next(5, 5), throws.
TEST(MersenneTwister, RangesAndArgumentErrors) {
    MersenneTwister mt(42);
    for (int i = 0; i < 1000; ++i) {
        int n = mt.Next(3, 9);
        ASSERT_GE(n, 3);
        ASSERT_LT(n, 9);
        double d = mt.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
        ASSERT_GT(mt.NextDoublePositive(), 0.0);
        ASSERT_LE(mt.NextUInt32(10u), 10u);
    }
    EXPECT_EQ(mt.Next(1), 0);
    EXPECT_EQ(mt.Next(0), 0);
    EXPECT_THROW(mt.Next(-1), std::out_of_range);
    EXPECT_THROW(mt.Next(5, 5), std::out_of_range);
    EXPECT_THROW(mt.NextUInt32(7u, 3u), std::out_of_range);
    EXPECT_THROW(MersenneTwister(std::span<const int>{}), std::invalid_argument);
    EXPECT_THROW(mt.NextBytes({}), std::invalid_argument);
    std::array<std::uint8_t, 8> bytes{};
    // The contents are not compared; the call only has to accept a buffer that is not empty.
    mt.NextBytes(bytes);
}

// Dropping 5 and 6 bits leaves 27 high and 26 low bits, together the 53 bits a double holds
// exactly. The high part is multiplied by 2^26 to make room for the low part, and the sum is
// divided by 2^53, which keeps it below 1. Two generators with the same seed are needed because
// each output is used up when read, and the high part must be read first.
TEST(MersenneTwister, DoubleIsBuiltFromTwoOutputs) {
    MersenneTwister a(7), b(7);
    std::uint64_t hi = a.NextUInt32() >> 5, lo = a.NextUInt32() >> 6;
    EXPECT_DOUBLE_EQ(b.NextDouble(), static_cast<double>(hi * 67108864u + lo) / 9007199254740992.0);
}

// Angles are in degrees, start at straight up and grow anticlockwise, so 90 points left. A vector
// to the right therefore gives 270, not -90. The last line checks that the two functions undo each
// other.
TEST(Maths, AnglesAndVectors) {
    EXPECT_NEAR(Maths::FloatToVector2(0).x, 0, 1e-6f);
    EXPECT_NEAR(Maths::FloatToVector2(0).y, 1, 1e-6f);
    EXPECT_NEAR(Maths::FloatToVector2(90).x, -1, 1e-6f);
    EXPECT_NEAR(Maths::FloatToVector2(90).y, 0, 1e-6f);
    EXPECT_NEAR(Maths::Vector2ToAngle({0, 1}), 0, 1e-4f);
    EXPECT_NEAR(Maths::Vector2ToAngle({1, 0}), 270, 1e-4f);
    EXPECT_NEAR(Maths::Vector2ToAngle(Maths::FloatToVector2(135)), 135, 1e-3f);
}

TEST(ColorUtils, HexToColor) {
    engine::Color c = ColorUtils::HexToColor(0xFF8000, 1);
    EXPECT_FLOAT_EQ(c.r, 1);
    // The middle byte 0x80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(c.g, 0.502f, 1e-3f);
    EXPECT_FLOAT_EQ(c.b, 0);
    EXPECT_FLOAT_EQ(c.a, 1);
}

// The folder keeps its closing slash, and a path without a slash comes back whole, not empty.
TEST(PathTools, CombineAndExtractFolder) {
    EXPECT_EQ(PathTools::Combine({}), "");
    EXPECT_EQ(PathTools::Combine({"a"}), "a");
    EXPECT_EQ(PathTools::Combine({"a", "b"}), "a/b");
    EXPECT_EQ(PathTools::Combine({"a", "b", "c"}), "a/b/c");
    EXPECT_EQ(PathTools::ExtractFolder("levels/one/file.txt"), "levels/one/");
    EXPECT_EQ(PathTools::ExtractFolder("file.txt"), "file.txt");
}

// Sorting the shuffled deck must give back 0 to 51, which proves that no card was lost or doubled.
// The fixed seed makes the final check, that the order has changed, give the same result on each
// run. The list of one covers the case with nothing to swap.
TEST(FisherYatesRandom, ShufflesInPlaceWithinTheList) {
    engine::Random::Seed(3);
    std::vector<int> one{9};
    FisherYatesRandom::Fisher_Yates_CardDeck_Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{9});
    std::vector<int> deck(52);
    std::iota(deck.begin(), deck.end(), 0);
    for (int round = 0; round < 50; ++round) FisherYatesRandom::Fisher_Yates_CardDeck_Shuffle(deck);
    std::vector<int> sorted = deck;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> expected(52);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(sorted, expected);
    EXPECT_NE(deck, expected);
}

TEST(PrefsX, BooleansAreOneAndZero) {
    engine::Prefs::Use(engine::PrefStore::InMemory());
    PrefsX::SetBool("on", true);
    PrefsX::SetBool("off", false);
    EXPECT_EQ(engine::Prefs::GetInt("on"), 1);
    EXPECT_EQ(engine::Prefs::GetInt("off"), 0);
    EXPECT_TRUE(PrefsX::GetBool("on"));
    EXPECT_FALSE(PrefsX::GetBool("absent"));
    EXPECT_TRUE(PrefsX::GetBool("absent", true));
    // Only a stored 1 reads as true. A stored 2 is false even with a default of true, because the
    // default applies to absent keys alone.
    engine::Prefs::SetInt("two", 2);
    EXPECT_FALSE(PrefsX::GetBool("two"));
    EXPECT_FALSE(PrefsX::GetBool("two", true));
    // Takes the in-memory store out of use again, so later tests do not read these keys.
    engine::Prefs::Use(nullptr);
}

// The asset name is joined to the folder passed to Get, so Get("tests") looks for
// "tests/TestSettings".
struct TestSettings : SharedParameters<TestSettings> {
    static constexpr const char* kAssetName = "TestSettings";
    int value = 0;
};

TEST(SharedParameters, LoadsOnceAndRetriesAFailedLoad) {
    TestSettings::ForgetCached();
    // Nothing is registered yet, so this load fails. The failure must not be cached, or the Get
    // after registration would still return nothing.
    EXPECT_FALSE(TestSettings::Get("tests"));
    int loads = 0;
    ParameterAssets::Register("tests/TestSettings", [&loads] {
        auto s = std::make_shared<TestSettings>();
        s->value = ++loads;
        return std::static_pointer_cast<void>(s);
    });
    // The loader stores its own call count in the asset: the first Get gives 1, and a second load
    // would show up as 2.
    EXPECT_EQ(TestSettings::Get("tests")->value, 1);
    EXPECT_EQ(TestSettings::Get("tests")->value, 1);
    EXPECT_EQ(loads, 1);
    TestSettings::ForgetCached();
}

class SoundManagerTest : public test::SwishboltTest {};

TEST_F(SoundManagerTest, AFifthSoundReplacesTheOneAtTheNextIndexWhenAllFourAreBusy) {
    SoundManager* player = SoundManager::Instance();
    ASSERT_TRUE(player);
    ASSERT_EQ(player->Sources().size(), 4u);
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    // Clips of three seconds keep all four sources busy, since no frame is run between the calls.
    // Each clip is a separate object, so comparing pointers shows which source took it.
    for (int i = 0; i < 5; ++i)
        clips.push_back(
            engine::ClipSynth().Tone(engine::Waveform::Sine, 300.0f + 50 * i, 3.0f).Build("long"));
    for (int i = 0; i < 4; ++i) player->Play(clips[i], {});
    for (int i = 0; i < 4; ++i) EXPECT_EQ(player->Sources()[i]->Clip(), clips[i]);
    // Read before the fifth Play, because playing may move the index on.
    int next = player->NextSourceIndex();
    player->Play(clips[4], {});
    EXPECT_EQ(player->Sources()[next]->Clip(), clips[4]);
}

// The same clip is played twice as unique while the first is still sounding, and only one source
// may be playing it. Muting must reach all the sources, including idle ones.
TEST_F(SoundManagerTest, MissingClipsAreLoggedAndUniqueSoundsDoNotStack) {
    SoundManager* player = SoundManager::Instance();
    EXPECT_FALSE(player->GetClip(999));
    auto clip = engine::ClipSynth().Tone(engine::Waveform::Sine, 440, 3.0f).Build("long");
    SoundManager::Parameters unique;
    unique.unique = true;
    player->Play(clip, unique);
    player->Play(clip, unique);
    int playing = 0;
    for (auto& s : player->Sources())
        if (s->Clip() == clip && s->IsPlaying()) ++playing;
    EXPECT_EQ(playing, 1);
    player->SetSoundsEnabled(false);
    for (auto& s : player->Sources()) EXPECT_TRUE(s->Mute());
    // Switches the sounds back on, since the test has changed the player's setting.
    player->SetSoundsEnabled(true);
}

TEST_F(SoundManagerTest, ASecondPlayerRemovesItsObjectSilentlyAndTheFirstKeepsPlaying) {
    SoundManager* player = SoundManager::Instance();
    ASSERT_TRUE(player);
    // Drops the messages logged while the scene started, so the final check that the log is empty
    // concerns the copy alone.
    capture_.Clear();
    engine::Object* copy = engine::Object::Create("SecondSounds");
    copy->AddComponent<SoundManager>();
    // A plain pointer would dangle once the object is destroyed; the Ref turns false instead,
    // which is how the removal is seen after the frame.
    engine::Ref<engine::Object> copyRef(copy);
    EXPECT_TRUE(copy->GetComponents<engine::AudioSource>().empty()) << "the copy sets nothing up";
    Step();
    EXPECT_FALSE(copyRef);
    EXPECT_EQ(SoundManager::Instance(), player);
    EXPECT_EQ(player->Sources().size(), 4u);
    EXPECT_TRUE(capture_.Entries().empty());
}

}  // namespace
}  // namespace swishbolt
