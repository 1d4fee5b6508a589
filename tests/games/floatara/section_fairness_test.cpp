// Every section can be survived: with the section fixed through the debug select, the shield pilot
// (real drags through the engine's input, the game's own physics) outlives the section's first
// copy on most of a handful of seeds.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/time/time.h"
#include "engine/ui/input_field.h"
#include "floatara_fixture.h"
#include "games/floatara/play/floatara_game_controller.h"
#include "games/floatara/play/spawner.h"

namespace floatara::test {
namespace {

constexpr int kSections = 25;
constexpr unsigned kSeeds[] = {1, 2, 3, 4, 5};
constexpr int kSurvivalsNeeded = 4;
// The first copy falls from the spawner past the balloon within a period and a half.
constexpr float kOneSection = 1.5f * Spawner::kPeriod;

class SectionFairnessTest : public FloataraTest, public ::testing::WithParamInterface<int> {
protected:
    // The debug select, as a tester reaches it: a tap on the title, the number, a tap on GO.
    void FixSection(int section) {
        TapAt({0.5f, 0.82f});
        auto* field = Find("Canvas/SafeArea/Debug/InputField")->GetComponent<engine::ui::InputField>();
        field->SetText(std::to_string(section));
        TapAt({0.72f, 0.3f});
        Step(2);
    }
    bool SurvivesOnce(unsigned seed) {
        engine::Random::Seed(seed);
        TapAt({0.5f, 0.46f});
        RunGameSeconds(0.45f);
        if (!FloataraGameController::running) return false;
        GuardFor(kOneSection);
        bool survived = FloataraGameController::running;
        // Back to the results for the next try.
        if (survived) HitBalloon();
        RunGameSeconds(0.3f);
        Step(2);
        return survived;
    }
};

TEST_P(SectionFairnessTest, TheShieldPilotSurvivesTheSection) {
    Ads("video-none");
    FixSection(GetParam());
    ASSERT_EQ(FloataraGameController::level, GetParam());
    int survived = 0;
    std::string lost;
    for (unsigned seed : kSeeds) {
        if (SurvivesOnce(seed))
            ++survived;
        else
            lost += " " + std::to_string(seed);
        ASSERT_EQ(FloataraGameController::level, GetParam()) << "the select holds for every play";
    }
    EXPECT_GE(survived, kSurvivalsNeeded) << "lost on seeds" << lost;
}

INSTANTIATE_TEST_SUITE_P(EverySection, SectionFairnessTest, ::testing::Range(0, kSections),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Section" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace floatara::test
