// The game's sounds as a player hears them, through the engine's mixer with the sound switched on:
// each effect alone peaks inside the house range (0.2 to 0.7 of full scale), and two levels played
// by swipes, their paint blips over the slides' whooshes and knocks and the win, never come near
// clipping.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tintroll_fixture.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/sound_bank.h"
#include "engine/core/object.h"
#include "games/tintroll/ball/tintroll_player_controller.h"
#include "games/tintroll/profile/player_account.h"
#include "games/tintroll/run/world_manager.h"
#include "games/tintroll/scene/sounds.h"
#include "games/tintroll/views/audio_player_helper.h"

namespace tintroll::test {
namespace {

constexpr float kQuietest = 0.2f;
constexpr float kLoudest = 0.7f;

using helper::EDirection;

class SoundLevelsTest : public TintrollTest {
protected:
    void SetUp() override {
        Account().IsSfxOn().SetValue(true);
        meter_ = &engine::AudioSystem::Current().Meter();
        Step();
        meter_->TakePeak();
    }
    float PeakOf(const std::shared_ptr<engine::AudioClip>& clip) {
        for (engine::AudioSource* s : engine::FindObjectsOfType<engine::AudioSource>(true)) s->Stop();
        Step();
        meter_->TakePeak();
        EXPECT_NE(AudioPlayerHelper::Play(clip), nullptr) << clip->Name();
        RunSeconds(clip->Length() + 0.1f);
        return meter_->TakePeak();
    }
    engine::OutputMeter* meter_ = nullptr;
};

TEST_F(SoundLevelsTest, EveryEffectAlonePeaksInTheHouseRange) {
    for (const auto& clip : {sounds::Slide(), sounds::Knock(), sounds::Paint(), sounds::Gem(), sounds::Combo(),
                             sounds::Praise(), sounds::Win(), engine::SoundBank::Get("tap")}) {
        const float peak = PeakOf(clip);
        EXPECT_GE(peak, kQuietest) << clip->Name();
        EXPECT_LE(peak, kLoudest) << clip->Name();
    }
}

TEST_F(SoundLevelsTest, TwoLevelsBySwipesStayWellBelowFullScale) {
    float loudest = 0;
    auto play = [&](EDirection d) {
        Swipe(d);
        for (int i = 0; i < 90 && Controller().IsMoving(); ++i) {
            Step();
            loudest = std::max(loudest, meter_->TakePeak());
        }
    };
    for (EDirection d : {EDirection::Up, EDirection::Right}) play(d);
    ASSERT_TRUE(World().IsGameWin());
    RunSeconds(1);
    loudest = std::max(loudest, meter_->TakePeak());
    ASSERT_TRUE(Click("Next"));
    Step(2);
    for (EDirection d : {EDirection::Up, EDirection::Right, EDirection::Down}) play(d);
    ASSERT_TRUE(World().IsGameWin());
    RunSeconds(1);
    loudest = std::max(loudest, meter_->TakePeak());
    EXPECT_GE(loudest, kQuietest) << "the level was heard";
    EXPECT_LT(loudest, 0.95f) << "nothing reaches the limiter";
}

}  // namespace
}  // namespace tintroll::test
