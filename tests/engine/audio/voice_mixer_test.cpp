/*
 * Drives VoiceMixer directly, without sources or a scene, and checks the samples it renders and
 * the state it reports. A test adds a configured channel, plays a clip on it, then moves time on
 * with Render, which also yields interleaved stereo, or with Advance, which yields no sound. Clips
 * mostly share the mixer's 8 kHz rate, so one output frame uses one clip frame and expected values
 * can be worked out by hand. The listener's volume is shared by all mixers and scales the result.
 */
#include "engine/audio/voice_mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "audio_fixture.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"

namespace engine::test {
namespace {

constexpr int kOut = 8000;

class VoiceMixerTest : public ::testing::Test {
protected:
    // The listener's volume outlives each test, so it is reset on the way in and on the way out to
    // keep one test from changing the next.
    VoiceMixerTest() { AudioListener::SetVolume(1.0f); }
    ~VoiceMixerTest() override { AudioListener::SetVolume(1.0f); }

    // Adds a channel with default settings, changed by edit if one is given. The settings are in
    // place before any clip plays.
    VoiceMixer::ChannelId Channel(const std::function<void(VoiceMixer::Settings&)>& edit = {}) {
        VoiceMixer::Settings settings;
        // An empty std::function throws when called, so the default argument has to be tested for
        // first.
        if (edit) edit(settings);
        auto id = mixer_.AddChannel();
        mixer_.Configure(id, settings);
        return id;
    }
    // Returns left and right samples in turn, so frame i is at 2 * i and 2 * i + 1. Each call
    // moves the voices on by that many frames.
    std::vector<float> Render(int frames) {
        std::vector<float> out(2 * static_cast<size_t>(frames));
        mixer_.Render(out.data(), frames);
        return out;
    }
    static float Peak(const std::vector<float>& samples) {
        float peak = 0;
        for (float s : samples) peak = std::max(peak, std::fabs(s));
        return peak;
    }

    VoiceMixer mixer_{kOut};
};

// A mono sine. At the default rate it needs no resampling, so its samples can be compared with the
// output one to one.
std::shared_ptr<AudioClip> Sine(float frequency, float seconds, float amplitude, int rate = kOut) {
    std::vector<float> data(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * frequency * i / rate));
    return AudioClip::Create("sine", std::move(data), rate);
}

struct PanCase {
    float pan;
    float left;
    float right;
};

class VoiceMixerPanTest : public VoiceMixerTest, public testing::WithParamInterface<PanCase> {};

TEST_P(VoiceMixerPanTest, PanTakesLevelFromTheFarSideOnly) {
    const auto id = Channel([&](auto& s) { s.pan = GetParam().pan; });
    mixer_.Play(id, ConstantClip(0.1f, 0.5f, kOut), 0);
    const auto out = Render(4);
    // Indexes 2 and 3 are the left and right samples of the second frame.
    EXPECT_NEAR(out[2], GetParam().left, 1e-6f);
    EXPECT_NEAR(out[3], GetParam().right, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Pans, VoiceMixerPanTest,
                         testing::Values(PanCase{0.0f, 0.5f, 0.5f}, PanCase{-1.0f, 0.5f, 0.0f},
                                         PanCase{1.0f, 0.0f, 0.5f}, PanCase{0.5f, 0.25f, 0.5f}));

TEST_F(VoiceMixerTest, VolumeOneShotScaleAndListenerVolumeMultiply) {
    const auto id = Channel([&](auto& s) { s.volume = 0.5f; });
    mixer_.PlayOneShot(id, ConstantClip(0.1f, 0.8f, kOut), 0.5f);
    // 0.8 from the clip, times 0.5 for the channel, times 0.5 for the one-shot.
    EXPECT_NEAR(Render(2)[0], 0.2f, 1e-6f);

    // The voice is already sounding, so the listener's volume must be applied at render time and
    // not fixed when the clip starts.
    AudioListener::SetVolume(0.5f);
    EXPECT_NEAR(Render(2)[0], 0.1f, 1e-6f);
    AudioListener::SetVolume(0.0f);
    EXPECT_EQ(Peak(Render(16)), 0.0f);
}

TEST_F(VoiceMixerTest, ListenerVolumeIsClampedAndIgnoresNaN) {
    AudioListener::SetVolume(3.0f);
    EXPECT_EQ(AudioListener::Volume(), 1.0f);
    AudioListener::SetVolume(-1.0f);
    EXPECT_EQ(AudioListener::Volume(), 0.0f);
    AudioListener::SetVolume(0.4f);
    LogCapture capture;
    AudioListener::SetVolume(NAN);
    EXPECT_FLOAT_EQ(AudioListener::Volume(), 0.4f);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "NaN"));
}

TEST_F(VoiceMixerTest, TwoFullScaleVoicesInPhaseStayBelowFullScale) {
    // Two copies in phase add up to peaks of 1.8, well over the ceiling.
    const auto clip = Sine(200.0f, 0.5f, 0.9f);
    mixer_.Play(Channel(), clip, 0);
    mixer_.Play(Channel(), clip, 0);
    const auto out = Render(kOut / 2);
    EXPECT_LE(Peak(out), SoftLimiter::kCeiling + 1e-6f);
    EXPECT_GT(Peak(out), 0.9f);  // limited, not just halved
}

TEST_F(VoiceMixerTest, ASingleVoiceBelowTheCeilingPassesUnchanged) {
    const auto clip = Sine(200.0f, 0.25f, 0.7f);
    mixer_.Play(Channel(), clip, 0);
    const auto out = Render(kOut / 4);
    for (int i = 0; i < kOut / 4; ++i) ASSERT_NEAR(out[2 * i], clip->Data()[i], 1e-6f) << "frame " << i;
}

TEST_F(VoiceMixerTest, ClipsAtAnotherRateAreResampledToTheirRealLength) {
    // 0.1 s at 16 kHz is 800 output frames at 8 kHz.
    const auto id = Channel();
    mixer_.Play(id, ConstantClip(0.1f, 0.5f, 16000), 0);
    // Each output frame uses two clip samples, so 799 frames leave 2 of the 1600 and one more
    // frame ends the clip.
    Render(799);
    EXPECT_TRUE(mixer_.StateOf(id).playing);
    Render(1);
    EXPECT_FALSE(mixer_.StateOf(id).playing);
}

TEST_F(VoiceMixerTest, AdvanceAndRenderAgreeOnTime) {
    const auto rendered = Channel([&](auto& s) { s.pitch = 2.0f; });
    const auto advanced = Channel([&](auto& s) { s.pitch = 2.0f; });
    mixer_.Play(rendered, ConstantClip(1.0f, 0.1f, kOut), 0);
    Render(kOut / 4);
    // Read before Advance is called, because that moves every playing channel, this one included.
    const double renderedAt = mixer_.StateOf(rendered).seconds;
    mixer_.Advance(-1.0);  // ignored
    // Started only after the render, so its position comes from Advance alone: 0.25 s at pitch 2
    // is 0.5 s of clip.
    mixer_.Play(advanced, ConstantClip(1.0f, 0.1f, kOut), 0);
    mixer_.Advance(0.25);
    EXPECT_DOUBLE_EQ(renderedAt, 0.5);
    EXPECT_DOUBLE_EQ(mixer_.StateOf(advanced).seconds, 0.5);
}

TEST_F(VoiceMixerTest, MutedAndPausedChannelsAreSilentButOnlyMutedOnesMoveOn) {
    const auto muted = Channel([&](auto& s) { s.mute = true; });
    const auto paused = Channel();
    mixer_.Play(muted, ConstantClip(1.0f, 0.5f, kOut), 0);
    mixer_.Play(paused, ConstantClip(1.0f, 0.5f, kOut), 0);
    mixer_.SetPaused(paused, true);
    // Both channels are silent for the same half second, and only their positions tell mute from
    // pause.
    EXPECT_EQ(Peak(Render(kOut / 2)), 0.0f);
    EXPECT_DOUBLE_EQ(mixer_.StateOf(muted).seconds, 0.5);
    EXPECT_DOUBLE_EQ(mixer_.StateOf(paused).seconds, 0.0);
}

TEST_F(VoiceMixerTest, StereoClipsKeepTheirSidesApart) {
    // Three frames of left and right in turn. The last argument is the channel count.
    const auto clip = AudioClip::Create("wide", {0.25f, -0.5f, 0.25f, -0.5f, 0.25f, -0.5f}, kOut, 2);
    mixer_.Play(Channel(), clip, 0);
    const auto out = Render(2);
    EXPECT_FLOAT_EQ(out[0], 0.25f);
    EXPECT_FLOAT_EQ(out[1], -0.5f);
}

TEST_F(VoiceMixerTest, ALoopingVoiceCarriesOnAcrossBuffers) {
    const auto id = Channel([&](auto& s) { s.loop = true; });
    mixer_.Play(id, ConstantClip(0.01f, 0.5f, kOut), 0);
    // The clip is 80 frames long, and 1000 / 80 = 12.5 passes leaves it 40 frames in, which is
    // 0.005 s.
    const auto out = Render(1000);  // twelve and a half passes
    EXPECT_TRUE(mixer_.StateOf(id).playing);
    EXPECT_FLOAT_EQ(out[2 * 999], 0.5f);
    EXPECT_NEAR(mixer_.StateOf(id).seconds, 0.005, 1e-9);
}

TEST_F(VoiceMixerTest, ASourceKeepsOnlyItsNewestOneShots) {
    const auto id = Channel();
    for (size_t i = 0; i < VoiceMixer::kMaxOneShots + 5; ++i)
        mixer_.PlayOneShot(id, ConstantClip(1.0f), 1.0f);
    // Starting more one-shots than the limit drops some instead of growing the list, and the count
    // stays at the limit.
    EXPECT_EQ(mixer_.StateOf(id).oneShots, static_cast<int>(VoiceMixer::kMaxOneShots));
}

TEST_F(VoiceMixerTest, CallsOnUnknownChannelsDoNothing) {
    const auto id = Channel();
    // The id was valid once, so this covers a caller that still holds it after the channel is
    // gone.
    mixer_.RemoveChannel(id);
    mixer_.Play(id, ConstantClip(1.0f), 0);
    mixer_.PlayOneShot(id, ConstantClip(1.0f), 1.0f);
    mixer_.Seek(id, 0.5);
    EXPECT_FALSE(mixer_.StateOf(id).playing);
    EXPECT_EQ(mixer_.ChannelCount(), 0u);
    EXPECT_EQ(Peak(Render(8)), 0.0f);
}

}  // namespace
}  // namespace engine::test
