/*
 * Plays a constant clip through the audio system and reads the level back from the meter, checking
 * the volume chain and the reset on each read.
 */
#include "engine/audio/output_meter.h"

#include <gtest/gtest.h>

#include "audio_fixture.h"
#include "engine/audio/audio_system.h"

namespace engine::test {
namespace {

class OutputMeterTest : public AudioTest {};

TEST_F(OutputMeterTest, ReadsThePeakOfWhatTheMixerPlaysAndStartsOverAfterEachRead) {
    OutputMeter& meter = AudioSystem::Current().Meter();
    EXPECT_STREQ(AudioSystem::Current().BackendName(), "meter");
    EXPECT_EQ(&AudioSystem::Current().Meter(), &meter) << "one meter";
    // The clip lasts two frames at level 0.5, so the first read is 0.5 * 0.6 = 0.3 and halving the
    // listener's volume makes it 0.15.
    AudioSource* source = MakeSource(ConstantClip(2 * kFrame, 0.5f));
    source->SetVolume(0.6f);
    source->Play();
    Frames(1);
    EXPECT_NEAR(meter.TakePeak(), 0.3f, 1e-4f);
    AudioListener::SetVolume(0.5f);
    Frames(1);
    EXPECT_NEAR(meter.TakePeak(), 0.15f, 1e-4f) << "the listener's volume counts";
    // The clip is over, so a zero here also shows that the last peak was cleared by its read.
    Frames(1);
    EXPECT_FALSE(source->IsPlaying()) << "voices keep time as with the null backend";
    EXPECT_EQ(meter.TakePeak(), 0);
}

}  // namespace
}  // namespace engine::test
