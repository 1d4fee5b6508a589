/*
 * Plays sounds through the audio manager and checks the result by source state, by log text and by
 * the peak the output meter hears over a frame. A request goes from the manager to a source
 * controller, which writes volume, pitch and mute to its audio source after the frame, so tests
 * that depend on these step once before they measure. The stored mute is read when the manager is
 * created, so preferences are written first. Later tests drive the same path from animation events
 * and cover the preview object that removes itself.
 */
#include "toolkit/audiokit/audio_manager.h"

#include <gtest/gtest.h>

#include "audio_fixture.h"
#include "engine/anim/animator.h"
#include "toolkit/audiokit/animation_event_play_sound.h"
#include "toolkit/audiokit/editor_preview_sound_controller.h"

namespace AudioKit {
namespace {

using test::Tone;

// A way of filling the preference store and the mute state the manager should read from it.
struct StoredMute {
    const char* name;
    std::function<void()> store;
    bool muted;
};

class StoredMuteTest : public test::AudioKitTest, public ::testing::WithParamInterface<StoredMute> {};

// The value is stored before the manager exists, because creation is when it is read. The -1
// fallback tells a missing key from a stored 0, so the check also proves that the manager wrote
// the flag back: 7 becomes 1, and a missing value becomes 0. A float of 0.5 counts as muted, so it
// is not cut down to an integer first. Of the texts, \"1\" and \"True\" mute, while unknown words
// do not.
TEST_P(StoredMuteTest, IsReadAsAFlagWhateverItsTypeAndWrittenBackAsANumber) {
    GetParam().store();
    AudioManager* manager = MakeManager();
    EXPECT_EQ(manager->Mute(), GetParam().muted);
    EXPECT_EQ(engine::Prefs::GetInt("Mute", -1), GetParam().muted ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Stored, StoredMuteTest,
    ::testing::Values(StoredMute{"Missing", [] {}, false},
                      StoredMute{"One", [] { engine::Prefs::SetInt("Mute", 1); }, true},
                      StoredMute{"Zero", [] { engine::Prefs::SetInt("Mute", 0); }, false},
                      StoredMute{"Seven", [] { engine::Prefs::SetInt("Mute", 7); }, true},
                      StoredMute{"Float", [] { engine::Prefs::SetFloat("Mute", 0.5f); }, true},
                      StoredMute{"FloatZero", [] { engine::Prefs::SetFloat("Mute", 0); }, false},
                      StoredMute{"TextOne", [] { engine::Prefs::SetString("Mute", "1"); }, true},
                      StoredMute{"TextTrue", [] { engine::Prefs::SetString("Mute", "True"); }, true},
                      StoredMute{"TextZero", [] { engine::Prefs::SetString("Mute", "0"); }, false},
                      StoredMute{"TextOther", [] { engine::Prefs::SetString("Mute", "loud"); }, false},
                      StoredMute{"TextEmpty", [] { engine::Prefs::SetString("Mute", ""); }, false}),
    [](const ::testing::TestParamInfo<StoredMute>& info) { return std::string(info.param.name); });

class AudioManagerTest : public test::AudioKitTest {};

// SetMute changes both the running state and the store, while SetLastLaunchMute changes just the
// store. A second manager is refused with a warning and does not replace the instance.
TEST_F(AudioManagerTest, TheMuteIsStoredForTheNextLaunch) {
    AudioManager* manager = MakeManager();
    manager->SetMute(true);
    EXPECT_TRUE(AudioManager::LastLaunchMute());
    EXPECT_EQ(engine::Prefs::GetInt("Mute"), 1);
    AudioManager::SetLastLaunchMute(false);
    EXPECT_TRUE(manager->Mute()) << "the stored flag is for the next launch";

    engine::Object::Create("Second")->AddComponent<AudioManager>();
    EXPECT_TRUE(capture_.Contains(engine::LogLevel::Warning, "A singleton can only be instantiated once!"));
    EXPECT_EQ(AudioManager::Instance(), manager);
}

// Layer, sequence master, controller base and call volume multiply: 0.5 * 0.5 * 0.5 * 0.8 = 0.1 on
// a clip of constant 1. The second call passes 1 and gives 0.125.
TEST_F(AudioManagerTest, AOneShotSoundsAtTheProductOfEveryVolume) {
    auto layer = std::make_shared<SoundLayer>();
    layer->volume = 0.5f;
    auto asset = std::make_shared<SoundSequenceAsset>("Click");
    asset->soundSequence.masterVolume = 0.5f;
    asset->soundSequence.sounds[0].sound.audioClip = Tone("click", 1.0f);
    asset->soundSequence.sounds[0].sound.soundlayer = layer;
    AudioManager* manager = MakeManager({asset});
    defaultSource_->notAnimatable.baseVolume = 0.5f;
    rt_.Step(0.02f);  // the controller sets its source's volume after the frame

    manager->PlaySound("Click", 0.8f);
    EXPECT_NEAR(Heard(), 0.5f * 0.5f * 0.5f * 0.8f, 1e-4f);
    // The clip lasts a second and a measurement one 0.02 s frame, so without the stop the first
    // play would add to the second.
    defaultSource_->AudioSource()->Stop();
    manager->PlaySound(SoundProperty{EPropertyType::Asset, asset, {}}, 1);
    EXPECT_NEAR(Heard(), 0.5f * 0.5f * 0.5f, 1e-4f);
}

// A one-shot requested while muted is dropped and does not come back. A set-and-play starts on a
// muted source, so looping music is already running when the mute is lifted.
TEST_F(AudioManagerTest, WhileMutedOneShotsAreSkippedButASetAndPlayStartsSilently) {
    AudioManager* manager = MakeManager();
    AudioSourceController* music = MakeController("Music");
    manager->SetMute(true);
    manager->PlaySound(Tone("click"), 1.0f);
    EXPECT_EQ(Heard(), 0);
    EXPECT_FALSE(defaultSource_->AudioSource()->IsPlaying());

    PlaySoundCommand song;
    song.audioClip = Tone("song", 0.4f);
    song.setAndPlay = true;
    song.loop = true;
    song.audioSourceName = "Music";
    song.volume = 0.5f;
    manager->PlaySound(song, 1);
    engine::AudioSource* source = music->AudioSource();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(source->Loop());
    EXPECT_EQ(source->Clip(), song.audioClip);
    EXPECT_FLOAT_EQ(music->VolumeScale(), 0.5f);
    EXPECT_EQ(Heard(), 0) << "silent through its controller";
    EXPECT_TRUE(source->Mute());

    manager->SetMute(false);
    Heard();  // the controller lifts the mute after this frame
    // Clip value 0.4 times command volume 0.5.
    EXPECT_NEAR(Heard(), 0.2f, 1e-4f);
}

// A wrong source name costs a warning, not the sound: the command falls back to the default
// source.
TEST_F(AudioManagerTest, ACommandForAnUnknownSourcePlaysOnTheDefaultOne) {
    AudioManager* manager = MakeManager();
    PlaySoundCommand command;
    command.audioClip = Tone("beep");
    command.audioSourceName = "Nowhere";
    manager->PlaySound(command, 1);
    EXPECT_TRUE(capture_.Contains(engine::LogLevel::Warning, "Audio source controller : Nowhere not found."));
    EXPECT_TRUE(defaultSource_->AudioSource()->IsPlaying());
}

TEST_F(AudioManagerTest, WhatCannotBePlayedIsSaidInItsOwnWords) {
    AudioManager* manager = MakeManager();
    manager->PlaySound("Missing", 1);
    EXPECT_TRUE(capture_.Contains(engine::LogLevel::Warning, "Sound not found : Missing"));
    manager->PlaySound(std::shared_ptr<SoundAsset>(), 1);
    EXPECT_TRUE(capture_.Contains(engine::LogLevel::Warning, "SoundAsset null"));
    // With the sole default controller disabled there is nothing left to choose, so the manager
    // warns and stays silent.
    defaultSource_->SetEnabled(false);
    manager->PlaySound(Tone("beep"), 1.0f);
    EXPECT_TRUE(capture_.Contains(engine::LogLevel::Warning, "No Audio Source Controller Available!"));
    EXPECT_EQ(Heard(), 0);
}

// The controller multiplies its factors into the source after the frame: base volume 0.5 *
// animated 0.5 = 0.25, and base pitch 2 * scale 0.75 = 1.5.
TEST_F(AudioManagerTest, SourcesRegisterByNameAndApplyTheirFactorsAfterEveryFrame) {
    AudioManager* manager = MakeManager();
    AudioSourceController* voice = MakeController("Voice");
    EXPECT_EQ(manager->Find("Voice"), voice);
    voice->notAnimatable = {0.5f, 2};
    voice->animatedVolumePercent = 0.5f;
    voice->SetPitchScale(0.75f);
    rt_.Step(0.02f);
    EXPECT_FLOAT_EQ(voice->AudioSource()->Volume(), 0.25f);
    EXPECT_FLOAT_EQ(voice->AudioSource()->Pitch(), 1.5f);

    AudioSourceController* twin = MakeController("Voice");
    EXPECT_EQ(manager->Find("Voice"), voice) << "the first keeps the name";
    EXPECT_TRUE(capture_.Contains(engine::LogLevel::Error, "a second audio source controller named \"Voice\""));
    // Destroying the twin must not remove the name, since the entry belongs to the first
    // controller. Destroying that one does clear it.
    engine::DestroyImmediate(&twin->object());
    EXPECT_EQ(manager->Find("Voice"), voice);
    engine::DestroyImmediate(&voice->object());
    EXPECT_EQ(manager->Find("Voice"), nullptr);
}

// No manager is made here, so the controller warns on creation and leaves its source alone: the
// volume stays 1 although the base is set to 0.1.
TEST_F(AudioManagerTest, AControllerWithoutAManagerDoesNothing) {
    AudioSourceController* lone = MakeController("Lone");
    EXPECT_TRUE(capture_.Contains(engine::LogLevel::Warning, "found no audio manager"));
    lone->notAnimatable.baseVolume = 0.1f;
    rt_.Step(0.02f);
    EXPECT_EQ(lone->AudioSource()->Volume(), 1) << "untouched";
}

// A disabled source cannot start, so the request has to be remembered until the source is enabled.
TEST_F(AudioManagerTest, ASetAndPlayOnADisabledSourceStartsWhenItIsEnabled) {
    AudioManager* manager = MakeManager();
    AudioSourceController* music = MakeController("Music");
    music->AudioSource()->SetEnabled(false);
    manager->SetAndPlaySound(music, Tone("song"), 1, false, 1);
    EXPECT_FALSE(music->AudioSource()->IsPlaying());
    music->AudioSource()->SetEnabled(true);
    EXPECT_TRUE(music->AudioSource()->IsPlaying());
}

// The target may be a controller, a raw source, or nothing, which means the default source.
TEST_F(AudioManagerTest, TheOneShotFormsPickTheirSource) {
    AudioManager* manager = MakeManager();
    AudioSourceController* other = MakeController("Other");
    manager->PlaySound(Tone("a"), other, 1.0f);
    EXPECT_TRUE(other->AudioSource()->IsPlaying());
    EXPECT_FALSE(defaultSource_->AudioSource()->IsPlaying());
    // The cast selects the overload that takes a raw source; a plain nullptr would not say which
    // pointer type is meant.
    manager->PlaySound(Tone("b"), static_cast<engine::AudioSource*>(nullptr));
    EXPECT_TRUE(defaultSource_->AudioSource()->IsPlaying()) << "no source: the default one's";
    // Still playing from the first call, so it is stopped to let the last check prove the third.
    other->AudioSource()->Stop();
    manager->PlaySound(Tone("c"), other->AudioSource(), 0.5f);
    EXPECT_TRUE(other->AudioSource()->IsPlaying());
}

// Builds an animated object whose player asks for the sound named Step. SetUpSound is not the
// framework's SetUp hook, so each test has to call it.
class AnimationSoundTest : public test::AudioKitTest {
protected:
    // The animator has the single state Run; the sign of its speed gives the direction that the
    // play filter looks at.
    AnimationEvent_PlaySound* MakePlayer(EPlayFilter filter, float stateSpeed) {
        auto controller = engine::AnimatorController::Create();
        controller->AddState("Run").SetSpeed(stateSpeed);
        engine::Object* o = engine::Object::Create("Actor");
        o->AddComponent<engine::Animator>(controller);
        auto* player = o->AddComponent<AnimationEvent_PlaySound>();
        player->sound = {EPropertyType::ByName, nullptr, "Step"};
        player->playFilter = filter;
        return player;
    }
    void SetUpSound() {
        auto asset = std::make_shared<SoundSequenceAsset>("Step");
        asset->soundSequence.sounds[0].sound.audioClip = Tone("step");
        MakeManager({asset});
    }
};

// The player reacts to the flag turning on, not to its being on. Five frames with the flag held
// add no second play, and one frame with it off is enough to arm it again.
TEST_F(AnimationSoundTest, AFlagHeldOnPlaysOnceAndAgainOnlyAfterAFrameOff) {
    SetUpSound();
    AnimationEvent_PlaySound* player = MakePlayer(EPlayFilter::None, 1);
    auto plays = [&] { return defaultSource_->AudioSource()->IsPlaying(); };
    player->playSound = true;
    rt_.Step(0.02f);
    EXPECT_TRUE(plays());
    defaultSource_->AudioSource()->Stop();
    rt_.RunFrames(5, 0.02f);
    EXPECT_FALSE(plays()) << "held on: once";
    player->playSound = false;
    rt_.Step(0.02f);
    player->playSound = true;
    rt_.Step(0.02f);
    EXPECT_TRUE(plays());
}

// A negative state speed counts as reverse. Speed 0 is neither direction, so both filters let it
// through.
TEST_F(AnimationSoundTest, FiltersByTheDirectionTheStateRuns) {
    SetUpSound();
    struct Case {
        EPlayFilter filter;
        float speed;
        bool plays;
    } cases[] = {
        {EPlayFilter::DontPlayInReverse, 1, true},  {EPlayFilter::DontPlayInReverse, -1, false},
        {EPlayFilter::DontPlayInReverse, 0, true},  {EPlayFilter::PlayOnlyInReverse, 1, false},
        {EPlayFilter::PlayOnlyInReverse, -1, true}, {EPlayFilter::PlayOnlyInReverse, 0, true},
    };
    for (const Case& c : cases) {
        // Folds filter and speed into one number so that a failure shows which case it came from.
        SCOPED_TRACE(static_cast<int>(c.filter) * 10 + static_cast<int>(c.speed));
        AnimationEvent_PlaySound* player = MakePlayer(c.filter, c.speed);
        // The frame gets the animator running before its state is asked. The stop then silences
        // what an earlier case left playing, as the clip outlasts the frame.
        rt_.Step(0.02f);
        defaultSource_->AudioSource()->Stop();
        EXPECT_EQ(player->CanPlay(), c.plays);
        // Called directly, so the filter must also hold inside PlaySound and not just in CanPlay.
        player->PlaySound();
        EXPECT_EQ(defaultSource_->AudioSource()->IsPlaying(), c.plays);
        engine::DestroyImmediate(&player->object());
    }
}

// Methods are reached by name with a loosely typed argument, as animation events do it.
TEST_F(AnimationSoundTest, AnimationEventsCallItByName) {
    SetUpSound();
    AnimationEvent_PlaySound* player = MakePlayer(EPlayFilter::None, 1);
    EXPECT_TRUE(player->CallMethod("PlaySoundByName", std::string("Step")));
    EXPECT_TRUE(defaultSource_->AudioSource()->IsPlaying());
    defaultSource_->AudioSource()->Stop();
    // Held as a pointer to the base type, the type the method is given here; the cast below is
    // just to reach the sequence.
    std::shared_ptr<SoundAsset> asset = std::make_shared<SoundSequenceAsset>("Other");
    static_cast<SoundSequenceAsset&>(*asset).soundSequence.sounds[0].sound.audioClip = Tone("other");
    player->CallMethod("PlaySoundByAsset", asset);
    EXPECT_EQ(defaultSource_->AudioSource()->IsPlaying(), true);
    defaultSource_->AudioSource()->Stop();
    // An argument of the wrong type plays nothing and does not fail.
    player->CallMethod("PlaySoundByAsset", std::string("not an asset"));
    EXPECT_FALSE(defaultSource_->AudioSource()->IsPlaying());
}

// The clip has 800 samples at 8000 per second, so it lasts 0.1 s. After one frame of 0.02 s the
// object is still there; ten more bring the time to 0.22 s and it is gone. A null source yields no
// controller.
TEST_F(AudioManagerTest, APreviewObjectGoesOnceItsSoundEnds) {
    engine::Object* o = engine::Object::Create("Preview");
    auto* source = o->AddComponent<engine::AudioSource>();
    source->SetClip(engine::AudioClip::Create("short", std::vector<float>(800, 0.2f), 8000));
    source->Play();
    EXPECT_NE(Editor_PreviewSoundController::Create(source), nullptr);
    EXPECT_EQ(Editor_PreviewSoundController::Create(nullptr), nullptr);
    rt_.Step(0.02f);
    EXPECT_NE(engine::FindObject("Preview"), nullptr);
    rt_.RunFrames(10, 0.02f);
    EXPECT_EQ(engine::FindObject("Preview"), nullptr);
}

}  // namespace
}  // namespace AudioKit
