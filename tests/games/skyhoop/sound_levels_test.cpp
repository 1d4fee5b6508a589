// The game's sounds as a player hears them: its real sources, through the engine's mixer at the
// sound-on volume. Each effect alone peaks within the house range (0.2 to 0.7 of full scale), and
// in play nothing comes near clipping.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/object.h"
#include "games/skyhoop/flight/wingball.h"
#include "games/skyhoop/state/app.h"
#include "skyhoop_play.h"

namespace skyhoop::test {
namespace {

constexpr float kQuietest = 0.2f;
constexpr float kLoudest = 0.7f;

class SoundLevelsTest : public SkyhoopPlay {
protected:
    void SetUp() override {
        Enter();
        meter_ = &engine::AudioSystem::Current().Meter();
    }
    void Silence() {
        for (engine::AudioSource* s : engine::FindObjectsOfType<engine::AudioSource>(true)) s->Stop();
        Step();
        meter_->TakePeak();
    }
    // The loudest sample of one source played alone, from its start to its end.
    float PeakOf(engine::AudioSource& source) {
        Silence();
        source.Play();
        RunSeconds(source.Clip()->Length() + 0.1f);
        return meter_->TakePeak();
    }
    engine::OutputMeter* meter_ = nullptr;
};

TEST_F(SoundLevelsTest, EveryEffectAlonePeaksInTheHouseRange) {
    engine::AudioSource* bounce = Ball().bounce.get();
    int measured = 0;
    for (engine::AudioSource* source : engine::FindObjectsOfType<engine::AudioSource>(true)) {
        if (!source->Clip() || source == bounce) continue;
        float peak = PeakOf(*source);
        EXPECT_GE(peak, kQuietest) << source->object().Path();
        EXPECT_LE(peak, kLoudest) << source->object().Path();
        ++measured;
    }
    EXPECT_GE(measured, 8);
    // The impact sets the bounce's volume: one at 11.5 units a second plays at half, 21.5 or more
    // at full.
    for (float volume : {0.5f, 1.0f}) {
        bounce->SetVolume(volume);
        float peak = PeakOf(*bounce);
        EXPECT_GE(peak, kQuietest) << "bounce at " << volume;
        EXPECT_LE(peak, kLoudest) << "bounce at " << volume;
    }
}

// Half-second windows of a run flown by taps, as the ear takes it.
TEST_F(SoundLevelsTest, AFlightThroughHoopsSoundsAtTheHouseLevelWithoutClipping) {
    meter_->TakePeak();
    StartEndless();
    std::vector<float> windows;
    auto window = [&] {
        float peak = meter_->TakePeak();
        if (peak > 0.01f) windows.push_back(peak);
    };
    for (int k = 0; k < 12 && App::GetState() == App::State::Playing; ++k) {
        Fly(1, 0.5f);
        window();
    }
    Crash();
    window();
    ASSERT_GE(windows.size(), 4u);
    std::vector<float> sorted = windows;
    std::sort(sorted.begin(), sorted.end());
    float median = sorted[sorted.size() / 2];
    EXPECT_GE(median, kQuietest);
    EXPECT_LE(median, kLoudest);
    EXPECT_LT(sorted.back(), 0.95f) << "nothing reaches the limiter";
}

}  // namespace
}  // namespace skyhoop::test
