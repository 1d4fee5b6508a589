// Real play: a player who only drags the shield, watching the obstacles come down as anyone at the
// screen would, keeps the balloon alive through sections and scores with the game's own physics and
// timing.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/object.h"
#include "engine/time/time.h"
#include "floatara_fixture.h"
#include "games/floatara/play/floatara_game_controller.h"
#include "games/floatara/play/score_controller.h"
#include "games/floatara/play/spawner.h"
#include "games/floatara/rules/prefs_manager.h"

namespace floatara::test {
namespace {

class RealPlayTest : public FloataraTest {};

TEST_F(RealPlayTest, DraggingTheShieldKeepsTheBalloonAliveAndScores) {
    StartPlay();
    float played = GuardFor(3 * Spawner::kPeriod);
    // An unguarded balloon dies in the first section.
    EXPECT_GT(played, 1.2f * Spawner::kPeriod) << "the guarded balloon gets past the first section";
    EXPECT_GE(Spawner::levelCount, 1);
    EXPECT_GE(ScoreController::score, 0.75f * played - 0.5f) << "the score is the time survived";
    if (FloataraGameController::running) {
        EXPECT_EQ(TextOf("Canvas/SafeArea/UIGroup/TopContainer/Level/LVL"),
                  std::to_string(Spawner::levelCount) + " /25");
    }
}

}  // namespace
}  // namespace floatara::test
