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

class RealPlayTest : public FloataraTest {
protected:
    // Where the shield should be now: just under the lowest obstacle that heads for the balloon, on
    // its inner side so the push sends it outwards; else a little above the balloon.
    glm::vec2 GuardPoint() const {
        glm::vec3 balloon = BalloonAt();
        const engine::Object* threat = nullptr;
        for (engine::Object* o : engine::FindObjectsWithTag("Enemy")) {
            glm::vec3 p = o->transform().Position();
            if (p.y < balloon.y - 0.5f || p.y > balloon.y + 8 || std::abs(p.x - balloon.x) > 2.2f) continue;
            if (!threat || p.y < threat->transform().Position().y) threat = o;
        }
        if (!threat) return {balloon.x, balloon.y + 2.5f};
        glm::vec3 p = threat->transform().Position();
        float side = p.x >= balloon.x ? 1.0f : -1.0f;
        return {p.x - side * 0.6f, std::max(p.y - 0.9f, balloon.y + 1.0f)};
    }

    // Plays by dragging until the balloon dies or the time runs out; returns the game time played.
    float Play(float seconds) {
        glm::vec2 finger = ScreenOf(ShieldAt());
        Down(finger);
        double start = engine::Time::State().time;
        while (FloataraGameController::running && engine::Time::State().time < start + seconds) {
            finger = ScreenOf(glm::vec3(GuardPoint(), 0));
            Move(finger);
        }
        Up(finger);
        return static_cast<float>(engine::Time::State().time - start);
    }
};

TEST_F(RealPlayTest, DraggingTheShieldKeepsTheBalloonAliveAndScores) {
    StartPlay();
    float played = Play(3 * Spawner::kPeriod);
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
