/*
 * Steps AudioSource through whole frames and checks IsPlaying and Time after each stretch. The
 * fixture builds the sources and clips, and Frames moves playback on by 0.25 s a frame, so a 1 s
 * clip at normal pitch ends on its fourth frame. Most expectations are that arithmetic carried
 * out: position is frames times 0.25 times pitch, wrapped for a loop and back at zero once the
 * main clip has ended. IsPlaying covers one-shots as well as the main clip, while Time follows the
 * main clip alone, and several tests rely on that difference. Refused or clamped calls are checked
 * through the warnings held in capture_.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "audio_fixture.h"
#include "engine/audio/audio_system.h"
#include "engine/core/scene.h"

namespace engine::test {
namespace {

using AudioSourceTest = AudioTest;

TEST_F(AudioSourceTest, PlaysOnRealTimeWhileTheTimeScaleIsZeroAndEndsAtTheClipLength) {
    AudioSource* source = MakeSource(ConstantClip(1.0f));
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Time(), 0.0f);

    // The game's delta is zero here, so the 0.75 s of progress has to come from a clock that the
    // time scale does not touch.
    Frames(3);
    EXPECT_EQ(Time::DeltaTime(), 0.0f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Time(), 0.75f);

    // The fourth frame reaches exactly 1.0 s. A clip that has ended reports position 0, not its
    // length.
    Frames(1);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Time(), 0.0f);
}

TEST_F(AudioSourceTest, ALoopingClipWrapsAndPlaysOn) {
    AudioSource* source = MakeSource(ConstantClip(1.0f));
    source->SetLoop(true);
    source->Play();
    // Five frames are 1.25 s, which wraps once and leaves 0.25 s of the second pass played.
    Frames(5);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Time(), 0.25f);

    // Turning the loop off lets the current pass end.
    source->SetLoop(false);
    // From 0.25 s, two frames reach 0.75 s and the third reaches the end, which now stops the
    // voice instead of wrapping it.
    Frames(2);
    EXPECT_TRUE(source->IsPlaying());
    Frames(1);
    EXPECT_FALSE(source->IsPlaying());
}

// One way of leaving the paused state. The same test body runs for each, so both must behave alike
// after a pause.
struct Resume {
    const char* name;
    std::function<void(AudioSource&)> call;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base next to the one AudioTest already has.
class AudioSourceResumeTest : public AudioTest, public testing::WithParamInterface<Resume> {};

TEST_P(AudioSourceResumeTest, PauseHoldsThePositionUntilResumed) {
    AudioSource* source = MakeSource(ConstantClip(1.0f));
    source->Play();
    Frames(1);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(source->IsPaused());
    // Eight frames are 2 s, twice the clip's length, so a pause that let time run would have ended
    // the clip by now.
    Frames(8);
    EXPECT_FLOAT_EQ(source->Time(), 0.25f);

    // On a paused source Play carries on from 0.25 s just as UnPause does. It rewinds only when
    // the source is already playing.
    GetParam().call(*source);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FALSE(source->IsPaused());
    Frames(2);
    EXPECT_FLOAT_EQ(source->Time(), 0.75f);
    Frames(1);
    EXPECT_FALSE(source->IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(Calls, AudioSourceResumeTest,
                         testing::Values(Resume{"UnPause", [](AudioSource& s) { s.UnPause(); }},
                                         Resume{"Play", [](AudioSource& s) { s.Play(); }}),
                         [](const testing::TestParamInfo<Resume>& info) {
                             // The name becomes part of the test's name, so it must be unique in
                             // the suite and hold only letters, digits and underscores.
                             return std::string(info.param.name);
                         });

TEST_F(AudioSourceTest, PlayWhilePlayingRestartsAndStopEndsEverything) {
    AudioSource* source = MakeSource(ConstantClip(1.0f));
    source->Play();
    Frames(2);
    // The position was 0.5 s. A second Play rewinds at once, before another frame runs.
    source->Play();
    EXPECT_FLOAT_EQ(source->Time(), 0.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(source->Time(), 0.25f);

    // The 2 s one-shot would outlast the main clip, so IsPlaying turning false shows that Stop
    // ends one-shots too.
    source->PlayOneShot(ConstantClip(2.0f));
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Time(), 0.0f);
    Frames(1);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsEndAtTheirOwnLengthsAndLeaveTheMainClipAlone) {
    // With no main clip, IsPlaying can only be true because of the one-shots.
    AudioSource* source = MakeSource(nullptr);
    source->PlayOneShot(ConstantClip(0.5f), 0.5f);
    source->PlayOneShot(ConstantClip(1.0f));
    EXPECT_TRUE(source->IsPlaying());
    // At 0.75 s the 0.5 s shot has ended and the 1 s shot has one frame left.
    Frames(3);
    EXPECT_TRUE(source->IsPlaying());  // the longer one still sounds
    Frames(1);
    EXPECT_FALSE(source->IsPlaying());

    AudioSource* music = MakeSource(ConstantClip(4.0f), "Music");
    music->Play();
    Frames(1);
    // The one-shot starts with the music at 0.25 s and is over by 0.75 s. The music's position
    // must come out as if it had never played.
    music->PlayOneShot(ConstantClip(0.5f));
    Frames(2);
    EXPECT_FLOAT_EQ(music->Time(), 0.75f);
    music->Stop();
    EXPECT_FALSE(music->IsPlaying());
}

// The frame count is the clip's length divided by pitch and by 0.25 s: at pitch 0.5 that is 1 /
// 0.5 / 0.25 = 8.
struct PitchCase {
    float pitch;
    int framesToEnd;  // of 0.25 s, for a 1 s clip
};

class AudioSourcePitchTest : public AudioTest, public testing::WithParamInterface<PitchCase> {};

TEST_P(AudioSourcePitchTest, PitchScalesHowLongAClipLasts) {
    AudioSource* source = MakeSource(ConstantClip(1.0f));
    source->SetPitch(GetParam().pitch);
    source->Play();
    // Stopping one frame short pins the end to an exact frame, so a clip that ends early fails as
    // surely as one that ends late.
    Frames(GetParam().framesToEnd - 1);
    EXPECT_TRUE(source->IsPlaying());
    Frames(1);
    EXPECT_FALSE(source->IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(Pitches, AudioSourcePitchTest,
                         testing::Values(PitchCase{1.0f, 4}, PitchCase{2.0f, 2}, PitchCase{0.5f, 8}));

TEST_F(AudioSourceTest, PitchZeroHoldsTheClipInPlace) {
    AudioSource* source = MakeSource(ConstantClip(1.0f));
    // Each frame adds 0.25 s times zero, so the clip never reaches its end and goes on counting as
    // playing.
    source->SetPitch(0.0f);
    source->Play();
    Frames(10);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Time(), 0.0f);
}

TEST_F(AudioSourceTest, PlayOnEnableFollowsTheObjectsActivation) {
    Object* speaker = Object::Create("Speaker");
    // The object is inactive before the component is added, so the clip and the flag are both in
    // place when it is first enabled.
    speaker->SetActive(false);
    auto* source = speaker->AddComponent<AudioSource>();
    source->SetClip(ConstantClip(1.0f));
    source->SetPlayOnEnable(true);
    EXPECT_FALSE(source->IsPlaying());

    speaker->SetActive(true);
    EXPECT_TRUE(source->IsPlaying());
    Frames(1);
    // Deactivation stops and rewinds rather than pausing. The 0.25 s already played is lost, and
    // the next activation starts from 0.
    speaker->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Time(), 0.0f);

    speaker->SetActive(true);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Time(), 0.0f);
}

TEST_F(AudioSourceTest, ASourceBuiltWithItsSceneStartsWhenTheSceneIsUp) {
    AudioSource* built = nullptr;
    SceneList::Add("Jingle", [&] {
        // The clip and the flag are set after the component is added to its object, yet the source
        // must be playing once Start returns.
        built = Object::Create("Speaker")->AddComponent<AudioSource>();
        built->SetClip(ConstantClip(1.0f));
        built->SetLoop(true);
        built->SetPlayOnEnable(true);
    });
    ASSERT_TRUE(rt_.Start("Jingle"));
    ASSERT_NE(built, nullptr);
    EXPECT_TRUE(built->IsPlaying());
    // Six frames are 1.5 s, one full pass and half of the next.
    Frames(6);
    EXPECT_TRUE(built->IsPlaying());
    EXPECT_FLOAT_EQ(built->Time(), 0.5f);
    // The registered builder holds a reference to the local built, so it must not stay in the
    // shared list after this test returns.
    SceneList::Clear();
}

TEST_F(AudioSourceTest, SetTimeChoosesWhereTheClipPlaysFrom) {
    AudioSource* source = MakeSource(ConstantClip(1.0f));
    // A position set before Play is where Play begins. It is not reset to 0.
    source->SetTime(0.5f);
    EXPECT_FLOAT_EQ(source->Time(), 0.5f);
    source->Play();
    Frames(1);
    EXPECT_FLOAT_EQ(source->Time(), 0.75f);
    source->SetTime(0.25f);
    EXPECT_FLOAT_EQ(source->Time(), 0.25f);

    // The time is clamped to just below the length, not to the length itself, so the voice still
    // has something to play and does not end.
    source->SetTime(5.0f);
    EXPECT_TRUE(capture_.Contains(LogLevel::Warning, "clamped"));
    EXPECT_LT(source->Time(), 1.0f);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioSourceTest, ChangingTheClipStopsTheMainClipOnly) {
    AudioSource* source = MakeSource(ConstantClip(1.0f));
    source->Play();
    source->PlayOneShot(ConstantClip(1.0f));
    // The main clip stops and its position returns to 0. The one-shot keeps its own time and ends
    // on the fourth frame.
    source->SetClip(ConstantClip(2.0f));
    Frames(1);
    EXPECT_TRUE(source->IsPlaying());  // the one-shot
    EXPECT_FLOAT_EQ(source->Time(), 0.0f);
    Frames(3);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, PlayingWithoutAClipOrWhileDisabledIsLoggedAndIgnored) {
    AudioSource* empty = MakeSource(nullptr);
    empty->Play();
    empty->PlayOneShot(nullptr);
    EXPECT_FALSE(empty->IsPlaying());
    // One warning comes from Play without a clip and one from the null one-shot.
    EXPECT_EQ(capture_.Count(LogLevel::Warning), 2u);

    AudioSource* off = MakeSource(ConstantClip(1.0f), "Off");
    off->SetEnabled(false);
    off->Play();
    off->PlayOneShot(ConstantClip(1.0f));
    EXPECT_FALSE(off->IsPlaying());
    EXPECT_TRUE(capture_.Contains(LogLevel::Warning, "Off: Play on a disabled audio source"));
}

// A value to set, what the getter must then return, and whether the setter must warn.
struct SetterCase {
    const char* what;
    std::function<void(AudioSource&, float)> set;
    std::function<float(const AudioSource&)> get;
    float value;
    float expected;
    bool logged;
};

class AudioSourceSetterTest : public AudioTest, public testing::WithParamInterface<SetterCase> {};

TEST_P(AudioSourceSetterTest, ValuesOutsideTheirRangeAreClampedAndNaNIsIgnored) {
    const SetterCase& c = GetParam();
    SCOPED_TRACE(c.what);
    AudioSource* source = MakeSource(ConstantClip(1.0f));
    c.set(*source, c.value);
    EXPECT_FLOAT_EQ(c.get(*source), c.expected);
    // A bad value warns exactly once and a good one not at all.
    EXPECT_EQ(capture_.Count(LogLevel::Warning), c.logged ? 1u : 0u);
}

const auto kVolume = [](AudioSource& s, float v) { s.SetVolume(v); };
const auto kGetVolume = [](const AudioSource& s) { return s.Volume(); };
const auto kPitch = [](AudioSource& s, float v) { s.SetPitch(v); };
const auto kGetPitch = [](const AudioSource& s) { return s.Pitch(); };
const auto kPan = [](AudioSource& s, float v) { s.SetPanStereo(v); };
const auto kGetPan = [](const AudioSource& s) { return s.PanStereo(); };

// The cases show volume held to 0 to 1, pitch to 0 to 3 and pan to at most 1. The source is new in
// each case, so a NaN that is ignored leaves the default: 1 for volume and 0 for pan.
INSTANTIATE_TEST_SUITE_P(Setters, AudioSourceSetterTest,
                         testing::Values(SetterCase{"volume", kVolume, kGetVolume, 0.3f, 0.3f, false},
                                         SetterCase{"volume", kVolume, kGetVolume, 2.0f, 1.0f, true},
                                         SetterCase{"volume", kVolume, kGetVolume, -1.0f, 0.0f, true},
                                         SetterCase{"volume", kVolume, kGetVolume, NAN, 1.0f, true},
                                         SetterCase{"pitch", kPitch, kGetPitch, 1.5f, 1.5f, false},
                                         SetterCase{"pitch", kPitch, kGetPitch, -2.0f, 0.0f, true},
                                         SetterCase{"pitch", kPitch, kGetPitch, 9.0f, 3.0f, true},
                                         SetterCase{"pan", kPan, kGetPan, -0.5f, -0.5f, false},
                                         SetterCase{"pan", kPan, kGetPan, 4.0f, 1.0f, true},
                                         SetterCase{"pan", kPan, kGetPan, NAN, 0.0f, true}));

TEST_F(AudioSourceTest, MuteSilencesButKeepsTime) {
    AudioSource* source = MakeSource(ConstantClip(1.0f));
    source->SetMute(true);
    source->Play();
    Frames(3);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Time(), 0.75f);
    // Sixteen frames of two interleaved channels. The clip is a non-zero constant, so a zero
    // sample can only come from the mute.
    float out[2 * 16];
    AudioSystem::Current().Mixer()->Render(out, 16);
    EXPECT_EQ(out[0], 0.0f);
    Frames(1);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, DestroyingASourceEndsItsVoices) {
    AudioSource* source = MakeSource(ConstantClip(1.0f));
    source->Play();
    const auto& mixer = AudioSystem::Current().Mixer();
    EXPECT_EQ(mixer->ChannelCount(), 1u);
    Destroy(&source->object());
    // The channel count is read after a frame has run, by which time the destroyed source's
    // channel must be gone.
    Frames(1);
    EXPECT_EQ(mixer->ChannelCount(), 0u);
}

}  // namespace
}  // namespace engine::test
