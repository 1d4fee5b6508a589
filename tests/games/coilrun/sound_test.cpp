// The sound board as a player hears it through the engine's mixer: each effect peaks inside the
// house range (0.2 to 0.7 of full scale), three quick hits overlap and a fourth is dropped, three
// overlapping hits stay clear of clipping, and with effects off nothing plays. The options' sound
// switch is remembered at the next launch.

#include <gtest/gtest.h>

#include "coilrun_fixture.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/prefs/prefs.h"
#include "games/coilrun/view/sound_snake.h"
#include "games/coilrun/view/sound_switch.h"
#include "launcher/services/main_all.h"

namespace coilrun::test {
namespace {

class Sounds : public CoilrunTest {
protected:
    Sounds() : meter_(engine::AudioSystem::Current().Meter()) {}
    static SoundSnake& Board() { return *SoundSnake::Instance(); }
    static int Playing(int effect) {
        int playing = 0;
        for (int k = 0; k < 3; ++k)
            if (Board().SourceFXLoop()[static_cast<size_t>(effect * 3 + k)]->IsPlaying()) ++playing;
        return playing;
    }
    float PeakOf(int effect) {
        Step(20);
        meter_.TakePeak();
        Board().PlaySoundFXLoop(effect);
        Step(30);
        return meter_.TakePeak();
    }
    engine::OutputMeter& meter_;
};

TEST_F(Sounds, TheHitThePickUpAndTheGameOverEachPeakInTheEffectsRange) {
    for (int effect : {SoundSnake::kHitSound, SoundSnake::kPickUpSound}) {
        const float peak = PeakOf(effect);
        EXPECT_GE(peak, 0.2f) << effect;
        EXPECT_LE(peak, 0.7f) << effect;
    }
    meter_.TakePeak();
    Board().PlaySoundFX(0);
    Step(40);
    const float over = meter_.TakePeak();
    EXPECT_GE(over, 0.2f);
    EXPECT_LE(over, 0.7f);
}

TEST_F(Sounds, ThreeQuickHitsOverlapAFourthIsDroppedAndTogetherTheyDoNotClip) {
    Step();
    meter_.TakePeak();
    for (int i = 0; i < 4; ++i) Board().PlaySoundFXLoop(SoundSnake::kHitSound);
    EXPECT_EQ(Playing(SoundSnake::kHitSound), 3);
    Step(10);
    EXPECT_LT(meter_.TakePeak(), 1.0f);
}

TEST_F(Sounds, WithEffectsOffNothingPlaysNotEvenLater) {
    Board().SoundSfx = false;
    Board().PlaySoundFXLoop(SoundSnake::kHitSound);
    Board().PlaySoundFXDelayTime(0, 0.1f);
    RunSeconds(0.3f);
    EXPECT_EQ(Playing(SoundSnake::kHitSound), 0);
    EXPECT_FALSE(Find("Sounds/GameOverSound")->GetComponent<engine::AudioSource>()->IsPlaying());
}

TEST_F(Sounds, TheSoundSwitchStaysOffAtTheNextLaunch) {
    ASSERT_TRUE(Click("OptionsButton"));
    ASSERT_TRUE(Click("SoundToggle"));
    EXPECT_FALSE(Board().SoundSfx);
    EXPECT_TRUE(IsShown("Canvas/SafeArea/Options/OptionsPanel/Card/SoundToggle/Face/SoundOff"));

    launcher::MainAll::PlaySnake();
    Step(2);
    EXPECT_FALSE(Board().SoundSfx);
    Board().PlaySoundFXLoop(SoundSnake::kHitSound);
    Step();
    EXPECT_EQ(Playing(SoundSnake::kHitSound), 0);
    ASSERT_TRUE(Click("OptionsButton"));
    EXPECT_TRUE(IsShown("Canvas/SafeArea/Options/OptionsPanel/Card/SoundToggle/Face/SoundOff"));
    EXPECT_FALSE(IsShown("Canvas/SafeArea/Options/OptionsPanel/Card/SoundToggle/Face/SoundOn"));
    ASSERT_TRUE(Click("SoundToggle"));
    EXPECT_TRUE(Board().SoundSfx);
    EXPECT_EQ(engine::Prefs::GetInt(SoundSwitch::kSaveKey, -1), 1);
}

}  // namespace
}  // namespace coilrun::test
