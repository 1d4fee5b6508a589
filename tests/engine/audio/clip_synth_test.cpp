/*
 * Builds clips from tones, sweeps, noise and rests, and measures the raw samples instead of
 * comparing them with stored audio. Pitch is read by counting sign changes, two for each cycle,
 * and loudness by the largest absolute sample. Parts are chained on a ClipSynth, which holds the
 * growing buffer, and Build turns that buffer into an AudioClip scaled to a chosen peak. The later
 * tests cover the envelope that shapes each note and the ready-made Synth presets. LogCapture
 * counts warnings from its construction on, so where it is declared decides which calls are
 * counted.
 */
#include "engine/audio/clip_synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/synth.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kRate = ClipSynth::kDefaultSampleRate;
// No attack, no decay, full sustain and no release, so the note keeps one level from end to end
// and the measurements see only the waveform.
const Envelope kFlat{0.0f, 0.0f, 1.0f, 0.0f};

// Counts how often the sign flips in [from, to), where to must not exceed the size. Zeros are
// skipped so that passing through one counts once: 0.5, 0, -0.5, 0.5 gives 2.
int SignChanges(const std::vector<float>& s, size_t from, size_t to) {
    int changes = 0;
    float last = 0;
    for (size_t i = from; i < to; ++i) {
        if (s[i] == 0.0f) continue;
        // While last is still 0 no non-zero sample has been seen, so the first one is never taken
        // for a change.
        if (last != 0.0f && (s[i] > 0) != (last > 0)) ++changes;
        last = s[i];
    }
    return changes;
}

float Peak(const std::vector<float>& s) {
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::fabs(v));
    return peak;
}

TEST(ClipSynthTest, PartsFollowEachOtherAndLayersGrowTheClipOnlyIfTheyMust) {
    ClipSynth synth;
    // The parts add up to 0.25 + 0.1 + 0.15 = 0.5 s. A chord takes its length once, however many
    // notes it has.
    synth.Tone(Waveform::Sine, 440, 0.25f).Rest(0.1f).Chord(Waveform::Saw, {300, 400}, 0.15f);
    EXPECT_EQ(synth.Samples().size(), static_cast<size_t>(0.5 * kRate));

    ClipSynth tail;
    tail.Noise(0.2f, 2000);
    // Then appends, so 0.5 s grows to 0.7 s. Layer mixes in at an offset: 0.2 s of noise at 0.1 s
    // ends inside the clip, but at 0.6 s it ends at 0.8 s and extends it.
    synth.Then(tail);
    EXPECT_FLOAT_EQ(synth.Length(), 0.7f);
    synth.Layer(tail, 0.1f);
    EXPECT_FLOAT_EQ(synth.Length(), 0.7f);
    synth.Layer(tail, 0.6f);
    EXPECT_FLOAT_EQ(synth.Length(), 0.8f);

    const auto clip = synth.Build("parts");
    EXPECT_EQ(clip->Name(), "parts");
    EXPECT_FLOAT_EQ(clip->Length(), 0.8f);
    EXPECT_EQ(clip->Samples(), static_cast<int>(0.8 * kRate));
    EXPECT_EQ(clip->Frequency(), kRate);
}

struct FrequencyCase {
    Waveform wave;
    float frequency;
};

class ClipSynthFrequencyTest : public testing::TestWithParam<FrequencyCase> {};

TEST_P(ClipSynthFrequencyTest, AOneSecondToneCrossesZeroTwicePerCycle) {
    const auto [wave, frequency] = GetParam();
    ClipSynth synth;
    synth.Tone(wave, frequency, 1.0f, kFlat);
    const int changes = SignChanges(synth.Samples(), 0, synth.Samples().size());
    // A 440 Hz tone should give 880 changes. The margin of 2 allows for a crossing that falls on
    // either edge of the buffer.
    EXPECT_NEAR(changes, 2 * frequency, 2) << "wave " << static_cast<int>(wave);
}

INSTANTIATE_TEST_SUITE_P(
    Tones, ClipSynthFrequencyTest,
    testing::Values(FrequencyCase{Waveform::Sine, 220}, FrequencyCase{Waveform::Sine, 440},
                    FrequencyCase{Waveform::Sine, 1000}, FrequencyCase{Waveform::Sine, 5000},
                    FrequencyCase{Waveform::Triangle, 330}, FrequencyCase{Waveform::Square, 250},
                    FrequencyCase{Waveform::Saw, 300}));

TEST(ClipSynthTest, ASweepGlidesFromItsStartPitchToItsEndPitch) {
    ClipSynth synth;
    synth.Sweep(Waveform::Sine, 200, 1600, 1.0f, kFlat);
    const auto& s = synth.Samples();
    const size_t tenth = kRate / 10;
    // The pitch 0.05 s in and 0.05 s before the end, from the crossings of a tenth of a second.
    const float start = SignChanges(s, 0, tenth) * 5.0f;
    // Crossings over 0.1 s, halved for cycles and multiplied by ten for a second, come to a factor
    // of 5.
    const float end = SignChanges(s, s.size() - tenth, s.size()) * 5.0f;
    // The glide is exponential: 1600 / 200 is 8, so the pitch at time t is 200 * 8^t, about 222 Hz
    // at 0.05 s and 1442 Hz at 0.95 s. A linear glide would give 270 and 1530, outside both
    // margins.
    EXPECT_NEAR(start, 200 * std::pow(8.0f, 0.05f), 20);
    EXPECT_NEAR(end, 200 * std::pow(8.0f, 0.95f), 80);
}

TEST(ClipSynthTest, LowPassedNoiseIsDarkerThanWhiteAndRepeatsForASeed) {
    ClipSynth white, dark;
    white.Seed(3).Noise(0.5f, 0, kFlat);
    dark.Seed(3).Noise(0.5f, 400, kFlat);
    const int whiteRate = SignChanges(white.Samples(), 0, white.Samples().size());
    const int darkRate = SignChanges(dark.Samples(), 0, dark.Samples().size());
    EXPECT_GT(whiteRate, kRate / 4);  // half the samples change sign
    EXPECT_LT(darkRate * 10, whiteRate);

    ClipSynth again, other;
    again.Seed(3).Noise(0.5f, 0, kFlat);
    other.Seed(4).Noise(0.5f, 0, kFlat);
    // The same seed must repeat sample for sample, not just sound alike.
    EXPECT_EQ(again.Samples(), white.Samples());
    EXPECT_NE(other.Samples(), white.Samples());
}

TEST(ClipSynthTest, BuildNormalisesEveryMixToThePeakItIsGiven) {
    ClipSynth loud;
    loud.Chord(Waveform::Square, {200, 251, 299, 402, 503, 601}, 0.3f, kFlat, 40.0f)
        .Noise(0.2f, 0, kFlat, 25.0f)
        .Sweep(Waveform::Saw, 100, 3000, 0.2f, kFlat, 9.0f);
    // Layering goes onto a copy, so loud stays as it was and both mixes can be checked.
    ClipSynth layered = loud;
    layered.Layer(loud).Layer(loud, 0.05f);
    for (const ClipSynth* synth : {&loud, &layered})
        for (float peak : {0.25f, 0.9f, 1.0f}) EXPECT_NEAR(synth->Build("x", peak)->Peak(), peak, 1e-6f);

    // Declared after the loop, so the count of 2 covers only the two bad peaks: 3.0 is held to
    // full scale and -1.0 falls back to the default.
    LogCapture capture;
    EXPECT_LE(loud.Build("x", 3.0f)->Peak(), 1.0f);
    EXPECT_NEAR(loud.Build("x", -1.0f)->Peak(), ClipSynth::kDefaultPeak, 1e-6f);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 2u);
    // A silent mix has no peak to scale from and must stay at zero instead of being divided by it.
    EXPECT_EQ(ClipSynth().Rest(0.1f).Build("quiet")->Peak(), 0.0f);
}

TEST(ClipSynthTest, BadPartsAreLoggedSkippedOrSilentAndTheClipIsCapped) {
    LogCapture capture;
    ClipSynth synth;
    // Negative, NaN and zero lengths add no samples at all.
    synth.Tone(Waveform::Sine, 440, -1.0f).Tone(Waveform::Sine, 440, NAN).Rest(0.0f);
    EXPECT_TRUE(synth.Samples().empty());

    // These parts have a valid length but nothing that can sound, so each keeps its 0.1 s as
    // silence and later parts stay in time. With the three skipped above that makes six warnings.
    synth.Tone(Waveform::Sine, 30000, 0.1f)
        .Sweep(Waveform::Sine, -5, 300, 0.1f)
        .Chord(Waveform::Sine, {}, 0.1f);
    EXPECT_FLOAT_EQ(synth.Length(), 0.3f);
    EXPECT_EQ(Peak(synth.Samples()), 0.0f);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 6u);

    synth.Rest(100.0f);
    EXPECT_FLOAT_EQ(synth.Length(), ClipSynth::kMaxSeconds);
    // The synth is both source and target here, so Layer must cope with reading the buffer it
    // writes. The copy would reach past the cap and is cut there, and the tone after it finds no
    // room.
    synth.Layer(synth, 10.0f).Tone(Waveform::Sine, 440, 1.0f);
    EXPECT_FLOAT_EQ(synth.Length(), ClipSynth::kMaxSeconds);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "within 30 s"));

    ClipSynth other(22050);
    other.Rest(0.1f);
    const size_t before = synth.Samples().size();
    // Clips at different rates are not joined. The synth is already full, so the warning naming
    // the rate is what tells this refusal from reaching the cap.
    synth.Then(other);
    EXPECT_EQ(synth.Samples().size(), before);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "22050"));
}

struct EnvelopeCase {
    float t;
    float level;
};

class EnvelopeTest : public testing::TestWithParam<EnvelopeCase> {};

// 0.1 s up, 0.1 s down to 0.5, held, 0.2 s out, in a 1 s note.
TEST_P(EnvelopeTest, ShapesTheNoteThroughItsStages) {
    const Envelope adsr{0.1f, 0.1f, 0.5f, 0.2f};
    EXPECT_NEAR(adsr.Level(GetParam().t, 1.0f), GetParam().level, 1e-5f) << "t " << GetParam().t;
}

// At 0.15 s the decay is halfway from 1 to 0.5, giving 0.75. The release starts at 0.8 s, so 0.9 s
// is halfway from 0.5 to 0. Times before the note or after it give 0.
INSTANTIATE_TEST_SUITE_P(Stages, EnvelopeTest,
                         testing::Values(EnvelopeCase{0.0f, 0.0f}, EnvelopeCase{0.05f, 0.5f},
                                         EnvelopeCase{0.1f, 1.0f}, EnvelopeCase{0.15f, 0.75f},
                                         EnvelopeCase{0.5f, 0.5f}, EnvelopeCase{0.9f, 0.25f},
                                         EnvelopeCase{1.0f, 0.0f}, EnvelopeCase{-0.1f, 0.0f},
                                         EnvelopeCase{1.5f, 0.0f}));

TEST(EnvelopeTest, StagesLongerThanTheNoteShrinkInProportion) {
    // Attack and release ask for 2 s in a 1 s note, so both are halved: 0.5 s up, then 0.5 s down.
    const Envelope slow{1.0f, 0.0f, 1.0f, 1.0f};
    EXPECT_NEAR(slow.Level(0.5f, 1.0f), 1.0f, 1e-5f);  // the peak comes halfway through the note
    EXPECT_NEAR(slow.Level(0.25f, 1.0f), 0.5f, 1e-5f);
    EXPECT_NEAR(slow.Level(0.75f, 1.0f), 0.5f, 1e-5f);
    const Envelope pluck = Envelope::Decaying(0.2f);
    EXPECT_NEAR(pluck.Level(0.004f, 0.2f), 1.0f, 1e-5f);
    EXPECT_NEAR(pluck.Level(0.2f, 0.2f), 0.0f, 1e-5f);
}

// The maker is a plain function pointer, so only lambdas without captures fit.
struct PresetCase {
    const char* name;
    std::shared_ptr<AudioClip> (*make)();
    float seconds;
};

class SynthPresetTest : public testing::TestWithParam<PresetCase> {};

TEST_P(SynthPresetTest, MakesAClipOfTheAskedLengthThatNeverClips) {
    const auto clip = GetParam().make();
    ASSERT_NE(clip, nullptr);
    // The length may be off by one sample, from rounding seconds to whole samples.
    EXPECT_NEAR(clip->Length(), GetParam().seconds, 1.0f / kRate) << GetParam().name;
    EXPECT_LE(clip->Peak(), 1.0f);
    EXPECT_GT(clip->Peak(), 0.5f);
    // Soft ends: no click at either edge.
    EXPECT_LT(std::fabs(clip->Data().front()), 0.05f);
    EXPECT_LT(std::fabs(clip->Data().back()), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(
    Presets, SynthPresetTest,
    testing::Values(PresetCase{"blip", [] { return Synth::Blip(660, 0.12f); }, 0.12f},
                    PresetCase{"blip square", [] { return Synth::Blip(330, 0.1f, Waveform::Square); }, 0.1f},
                    PresetCase{"chord",
                               [] {
                                   return Synth::Chord({523.25f, 659.26f, 783.99f}, 0.5f);
                               },
                               0.5f},
                    PresetCase{"noise", [] { return Synth::NoiseBurst(0.2f, 1200); }, 0.2f},
                    PresetCase{"sweep", [] { return Synth::Sweep(300, 900, 0.3f); }, 0.3f}),
    [](const testing::TestParamInfo<PresetCase>& info) {
        // Test names cannot hold spaces, so "blip square" becomes "blip_square".
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST(SynthTest, ABlipSoundsAtItsFrequency) {
    // Half a second at 440 Hz is 220 cycles, hence 440 crossings.
    const auto clip = Synth::Blip(440, 0.5f);
    // The tail dies into tiny values that still cross zero in tune.
    EXPECT_NEAR(SignChanges(clip->Data(), 0, clip->Data().size()), 440, 2);
}

}  // namespace
}  // namespace engine
