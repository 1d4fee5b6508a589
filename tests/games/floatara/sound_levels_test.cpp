// The game's sounds as a player hears them, through the engine's mixer: the pop of the balloon
// alone peaks within the house range for effects (0.2 to 0.7 of full scale), the music within the
// one for music (0.1 to 0.3), and the two together stay clear of clipping.

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/object.h"
#include "floatara_fixture.h"
#include "games/floatara/play/floatara_game_controller.h"
#include "games/floatara/play/game_ui_controller.h"
#include "games/floatara/screens/floatara_sound_manager.h"

namespace floatara::test {
namespace {

class SoundLevelsTest : public FloataraTest {
protected:
    SoundLevelsTest() : meter_(engine::AudioSystem::Current().Meter()) {}
    engine::AudioSource& Pop() { return *Find("Player")->GetComponent<engine::AudioSource>(); }
    engine::AudioSource& Music() { return *FloataraSoundManager::Instance()->sounds[0]; }
    void MusicOn() {
        GameUIController::Instance()->toggleMusic();
        RunGameSeconds(FloataraSoundManager::fadeTime + 0.1f);
        ASSERT_FLOAT_EQ(Music().Volume(), FloataraSoundManager::maxVolume);
    }
    engine::OutputMeter& meter_;
};

TEST_F(SoundLevelsTest, ThePopAndTheMusicEachSitInTheirRange) {
    ASSERT_FLOAT_EQ(Music().Volume(), 0) << "music starts off";
    meter_.TakePeak();
    Pop().Play();
    Step(30);
    float pop = meter_.TakePeak();
    EXPECT_GE(pop, 0.2f);
    EXPECT_LE(pop, 0.7f);

    MusicOn();
    meter_.TakePeak();
    RunGameSeconds(4);
    float music = meter_.TakePeak();
    EXPECT_GE(music, 0.1f);
    EXPECT_LE(music, 0.3f);
}

TEST_F(SoundLevelsTest, ADeathOverTheMusicStaysClearOfClipping) {
    MusicOn();
    StartPlay();
    meter_.TakePeak();
    HitBalloon();
    RunGameSeconds(0.3f);
    float peak = meter_.TakePeak();
    EXPECT_GE(peak, 0.2f) << "the pop is heard over the music";
    EXPECT_LT(peak, 0.95f);
}

}  // namespace
}  // namespace floatara::test
