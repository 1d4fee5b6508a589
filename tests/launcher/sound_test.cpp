// The launcher's sound player: five voices per looping effect, background tracks and the switches.

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/clip_synth.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/resources/templates.h"
#include "launcher/scenes/launcher_scenes.h"
#include "launcher/services/sound.h"
#include "launcher_fixture.h"

namespace launcher::test {
namespace {

std::shared_ptr<engine::AudioClip> Tone(float seconds) {
    return engine::ClipSynth().Tone(engine::Waveform::Sine, 440.0f, seconds).Build("tone");
}

engine::Object* Voice(const std::string& name, engine::Object* parent, float seconds) {
    engine::Object* o = engine::Object::Create(name, parent);
    o->AddComponent<engine::AudioSource>()->SetClip(Tone(seconds));
    return o;
}

class SoundPlayer : public LauncherTest {
protected:
    // Sets up one looping effect, two tracks, one one-shot effect and one restartable one; all but
    // the loop's template are children of the player's object. The tones last 2, 10, 1 and 1 s,
    // long enough to be still sounding when the tests look at them.
    SoundPlayer() {
        const engine::Template& loop =
            engine::Templates::Register("test/loop-voice", [] { return Voice("Loop", nullptr, 2); });
        engine::Object* root = engine::Object::Create("_Sound");
        sound_ = root->AddComponent<Sound>();
        sound_->SetSoundFXMulty({&loop});
        tracks_ = {Voice("Track0", root, 10), Voice("Track1", root, 10)};
        sound_->SetSoundBG({tracks_[0], tracks_[1]});
        fx_ = Voice("Fx", root, 1);
        sound_->SetSoundFX({fx_});
        restart_ = Voice("Click", root, 1);
        sound_->SetSoundMC({restart_});
        Frames(1);
    }
    // Empties the registry the constructor added to, so the next test can register the same name
    // again.
    ~SoundPlayer() override { engine::Templates::Clear(); }
    int PlayingLoopVoices() {
        int playing = 0;
        for (engine::AudioSource* voice : sound_->LoopVoices(0)) playing += voice->IsPlaying();
        return playing;
    }
    static engine::AudioSource* Source(const engine::Ref<engine::Object>& o) {
        return o->GetComponent<engine::AudioSource>();
    }
    engine::Ref<Sound> sound_;
    std::vector<engine::Ref<engine::Object>> tracks_;
    engine::Ref<engine::Object> fx_;
    engine::Ref<engine::Object> restart_;
};

// Five requests take the five voices and the sixth finds none idle, so it adds nothing. The child
// count, two tracks, Fx and Click plus five voices, shows that no sixth voice was made for it.
TEST_F(SoundPlayer, SixRequestsOfALoopingEffectSoundFiveVoices) {
    ASSERT_EQ(sound_->LoopVoices(0).size(), 5u);
    for (int i = 0; i < 6; ++i) sound_->PlaySoundFXLoop(0);
    EXPECT_EQ(PlayingLoopVoices(), 5);
    EXPECT_EQ(sound_->object().Children().size(), 4u + 5u);
}

TEST_F(SoundPlayer, TheDelayedLoopPlaysHalfASecondLater) {
    // The 9 s passed here have no bearing on the delay: the voice is silent at 0.375 s and plays
    // at 0.5 s.
    sound_->PlaySoundFXLoopDelay(0, 9.0f);
    Seconds(0.375f);
    EXPECT_EQ(PlayingLoopVoices(), 0);
    Seconds(0.125f);
    EXPECT_EQ(PlayingLoopVoices(), 1);
}

TEST_F(SoundPlayer, ABackgroundTrackThatPlaysIsNotRestartedAndAnotherReplacesIt) {
    sound_->PlaySoundBG(0);
    Seconds(1);
    float at = Source(tracks_[0])->Time();
    EXPECT_GT(at, 0.0f);
    sound_->PlaySoundBG(0);
    // No frame runs between the two requests, so an unchanged position means the track was left
    // alone; a restart would have put it back to 0.
    EXPECT_FLOAT_EQ(Source(tracks_[0])->Time(), at);
    sound_->PlaySoundBG(1);
    EXPECT_FALSE(Source(tracks_[0])->IsPlaying());
    EXPECT_TRUE(Source(tracks_[1])->IsPlaying());
    sound_->SoundStop();
    EXPECT_FALSE(Source(tracks_[1])->IsPlaying());
}

TEST_F(SoundPlayer, WithTheEffectsSwitchOffNothingStartsNotEvenMusic) {
    Sound::soundSfx = false;
    sound_->PlaySoundBG(0);
    sound_->PlaySoundFX(0);
    sound_->PlaySoundMC(0);
    sound_->PlaySoundFXLoop(0);
    // This method's name differs from PlaySoundFXLoopDelay in the case of one letter, so both need
    // the switch checked separately.
    sound_->PlaySoundFXLoopdelay(0, 0);
    Frames(2);
    EXPECT_FALSE(Sound::soundMusic);
    EXPECT_FALSE(Source(tracks_[0])->IsPlaying());
    EXPECT_FALSE(Source(fx_)->IsPlaying());
    EXPECT_FALSE(Source(restart_)->IsPlaying());
    EXPECT_EQ(PlayingLoopVoices(), 0);
}

// Both tones last 1 s and are still playing at 0.5 s. The second PlaySoundFX leaves its position
// near 0.5 s, whereas PlaySoundMC goes back to the start.
TEST_F(SoundPlayer, AOneShotEffectIsNotRestartedButARestartableOneIs) {
    sound_->PlaySoundFX(0);
    sound_->PlaySoundMC(0);
    Seconds(0.5f);
    sound_->PlaySoundFX(0);
    EXPECT_GT(Source(fx_)->Time(), 0.25f);
    sound_->PlaySoundMC(0);
    EXPECT_LT(Source(restart_)->Time(), 0.01f);
}

TEST_F(LauncherTest, TheLaunchersPlayerCarriesItsJumpIndexAndItsRightAndWinSoundsAcrossScenes) {
    RegisterScenes();
    rt_.Start(kMenuScene);
    Frames(1);
    // The player is fetched through Instance on each call, so no pointer is carried over the scene
    // load. A failed ASSERT leaves the lambda, not the test, so the second check still runs.
    auto check = [](const char* when) {
        Sound* sound = Sound::Instance();
        ASSERT_NE(sound, nullptr) << when;
        EXPECT_EQ(sound->IndexSoundJump(), Sound::kTapSound) << when;
        for (engine::Object* voice : {sound->Right(), sound->Win()}) {
            ASSERT_NE(voice, nullptr) << when;
            EXPECT_EQ(voice->Parent(), &sound->object()) << when;
            auto* source = voice->GetComponent<engine::AudioSource>();
            ASSERT_NE(source, nullptr) << when;
            EXPECT_NE(source->Clip(), nullptr) << when;
        }
        EXPECT_NE(sound->Right(), sound->Win()) << when;
    };
    check("in the menu");
    engine::SceneManager::LoadScene(kBackScene);
    Frames(2);
    check("after a scene load");
}

// With one loop, two tracks and one effect set, 3, -1 and 9 all fall outside. Each call logs one
// warning, and -1 covers the lower bound.
TEST_F(SoundPlayer, IndicesOutsideTheArraysAreLoggedAndIgnored) {
    sound_->PlaySoundFXLoop(3);
    sound_->PlaySoundBG(-1);
    sound_->PlaySoundFX(9);
    EXPECT_EQ(log_.Count(engine::LogLevel::Warning), 3u);
}

}  // namespace
}  // namespace launcher::test
