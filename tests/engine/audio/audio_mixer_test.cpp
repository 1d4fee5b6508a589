/*
 * Tests volume control through mixer groups, from the decibel conversions up to rendered samples.
 * Exposed parameters are names for a group's volume in decibels, and a group's gain multiplies its
 * own linear volume with those of its ancestors. The last test plays sources through the groups
 * and reads the level from the audio system's render output, with no device involved. -80 dB
 * counts as complete silence throughout.
 */
#include "engine/audio/audio_mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "audio_fixture.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/decibels.h"

namespace engine::test {
namespace {

struct DecibelCase {
    float decibels;
    float linear;
};

class DecibelToLinearTest : public testing::TestWithParam<DecibelCase> {};

TEST_P(DecibelToLinearTest, ConvertsWithMinusEightyAsSilence) {
    EXPECT_NEAR(DecibelToLinear(GetParam().decibels), GetParam().linear, 1e-5f)
        << GetParam().decibels << " dB";
}

INSTANTIATE_TEST_SUITE_P(Levels, DecibelToLinearTest,
                         testing::Values(DecibelCase{0.0f, 1.0f}, DecibelCase{-6.0206f, 0.5f},
                                         DecibelCase{-20.0f, 0.1f}, DecibelCase{-40.0f, 0.01f},
                                         DecibelCase{6.0206f, 2.0f}, DecibelCase{-79.9f, 1.0116e-4f},
                                         DecibelCase{-80.0f, 0.0f}, DecibelCase{-200.0f, 0.0f},
                                         DecibelCase{NAN, 0.0f}, DecibelCase{60.0f, 10.0f}));

TEST(LinearToDecibelTest, InvertsDecibelToLinearAndFloorsAtMinusEighty) {
    for (float db : {-60.0f, -12.0f, -3.0f, 0.0f, 10.0f})
        EXPECT_NEAR(LinearToDecibel(DecibelToLinear(db)), db, 1e-3f);
    // Zero and negative values have no usable logarithm, and 1e-9 would be -180 dB; all of them
    // land on the floor.
    EXPECT_EQ(LinearToDecibel(0.0f), kSilenceDecibels);
    EXPECT_EQ(LinearToDecibel(-1.0f), kSilenceDecibels);
    EXPECT_EQ(LinearToDecibel(NAN), kSilenceDecibels);
    EXPECT_EQ(LinearToDecibel(1e-9f), kSilenceDecibels);
}

class AudioMixerTest : public AudioTest {
protected:
    AudioMixerTest() : mixer_(AudioMixer::Create("Main")) {
        sound_ = mixer_->AddGroup("Sound");
        // Effects sits inside Sound, so lowering Sound must lower Effects as well. Sound names no
        // parent and hangs below the master group.
        effects_ = mixer_->AddGroup("Effects", "Sound");
        mixer_->ExposeVolume("SoundVolume", "Sound");
        mixer_->ExposeVolume("EffectsVolume", "Effects");
    }

    // The left output of one rendered frame.
    float Level() {
        // Eight stereo frames with left and right interleaved, so index 4 is the left sample of
        // the third frame.
        std::vector<float> out(2 * 8);
        AudioSystem::Current().Mixer()->Render(out.data(), 8);
        return out[4];
    }

    std::shared_ptr<AudioMixer> mixer_;
    std::shared_ptr<AudioMixerGroup> sound_;
    std::shared_ptr<AudioMixerGroup> effects_;
};

TEST_F(AudioMixerTest, ExposedParametersReadBackWhatWasSetWithinRange) {
    float db = 1.0f;
    EXPECT_TRUE(mixer_->GetFloat("SoundVolume", db));
    EXPECT_EQ(db, 0.0f);
    EXPECT_TRUE(mixer_->SetFloat("SoundVolume", -12.5f));
    EXPECT_TRUE(mixer_->GetFloat("SoundVolume", db));
    EXPECT_EQ(db, -12.5f);
    EXPECT_FLOAT_EQ(sound_->VolumeDecibels(), -12.5f);

    // Values below the floor are accepted and clamped, so -300 reads back as -80. Clearing the
    // parameter then returns it to 0 dB.
    EXPECT_TRUE(mixer_->SetFloat("SoundVolume", -300.0f));
    mixer_->GetFloat("SoundVolume", db);
    EXPECT_EQ(db, kSilenceDecibels);
    EXPECT_TRUE(mixer_->ClearFloat("SoundVolume"));
    mixer_->GetFloat("SoundVolume", db);
    EXPECT_EQ(db, 0.0f);
}

TEST_F(AudioMixerTest, UnknownNamesAndNaNAreLoggedAndChangeNothing) {
    float db = 7.0f;
    EXPECT_FALSE(mixer_->GetFloat("MusicVolume", db));
    // A failed read leaves the caller's variable as it was.
    EXPECT_EQ(db, 7.0f);
    EXPECT_FALSE(mixer_->SetFloat("MusicVolume", -10.0f));
    EXPECT_FALSE(mixer_->SetFloat("SoundVolume", NAN));
    EXPECT_EQ(sound_->VolumeDecibels(), 0.0f);
    EXPECT_EQ(mixer_->AddGroup("Sound"), nullptr);
    EXPECT_EQ(mixer_->AddGroup("Music", "Nowhere"), nullptr);
    EXPECT_FALSE(mixer_->ExposeVolume("MusicVolume", "Nowhere"));
    // The parameter name is already taken by Sound, and a second use is refused even for another
    // group.
    EXPECT_FALSE(mixer_->ExposeVolume("SoundVolume", "Effects"));
    EXPECT_EQ(capture_.Count(LogLevel::Warning), 6u);
    EXPECT_EQ(mixer_->FindGroup("Effects"), effects_);
    EXPECT_EQ(mixer_->GroupNames(), (std::vector<std::string>{"Effects", "Master", "Sound"}));
}

TEST_F(AudioMixerTest, AGroupsGainIsItsOwnTimesEveryAncestors) {
    mixer_->SetFloat("SoundVolume", -6.0206f);
    // -6.0206 dB halves the level, so Effects ends at 0.5 * 0.5 = 0.25. Silencing the master then
    // gives exactly 0, since one zero factor wins over the rest.
    mixer_->SetFloat("EffectsVolume", -6.0206f);
    EXPECT_NEAR(sound_->EffectiveGain(), 0.5f, 1e-5f);
    EXPECT_NEAR(effects_->EffectiveGain(), 0.25f, 1e-5f);
    mixer_->Master()->SetVolumeDecibels(-80.0f);
    EXPECT_EQ(effects_->EffectiveGain(), 0.0f);
}

TEST_F(AudioMixerTest, GroupVolumesScaleTheirSourcesAndLeaveTheDefaultOutputAlone) {
    AudioSource* grouped = MakeSource(ConstantClip(1.0f, 0.4f), "Grouped");
    grouped->SetOutputGroup(effects_);
    grouped->Play();
    EXPECT_NEAR(Level(), 0.4f, 1e-6f);

    mixer_->SetFloat("SoundVolume", -6.0206f);
    // The source plays through Effects, yet the change to its parent Sound reaches it: 0.4 * 0.5 =
    // 0.2.
    EXPECT_NEAR(Level(), 0.2f, 1e-5f);
    mixer_->SetFloat("SoundVolume", -80.0f);
    EXPECT_EQ(Level(), 0.0f);
    EXPECT_TRUE(grouped->IsPlaying());  // silence is a level, not a stop

    AudioSource* direct = MakeSource(ConstantClip(1.0f, 0.3f), "Direct");
    direct->Play();
    // Sound is still silent here, so the whole 0.3 comes from the source without a group.
    EXPECT_NEAR(Level(), 0.3f, 1e-6f);

    // Without a group the first source is back at its full 0.4, and the two voices add up to 0.7.
    grouped->SetOutputGroup(nullptr);
    EXPECT_NEAR(Level(), 0.7f, 1e-6f);
}

}  // namespace
}  // namespace engine::test
