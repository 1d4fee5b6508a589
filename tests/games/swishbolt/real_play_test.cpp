// A player's run: taps low on the field only, timed by watching the ball and the hoop's mouth, with
// the game's own physics deciding what goes in.

#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/physics2d/body2d.h"
#include "games/swishbolt/modes/normal_game_mode.h"
#include "games/swishbolt/rules/ball.h"
#include "games/swishbolt/rules/hoop.h"
#include "swishbolt_fixture.h"

namespace swishbolt::test {
namespace {

class RealPlayTest : public SwishboltTest, public ::testing::WithParamInterface<int> {};

TEST_P(RealPlayTest, TapsTimedOnTheBallScoreBaskets) {
    engine::Random::Seed(static_cast<uint32_t>(GetParam()));
    StartGame();
    for (int frame = 0; frame < 60 * 30; ++frame) {
        Ball* ball = Mode().CurrentBall();
        Hoop* hoop = Mode().CurrentHoop();
        auto* body = ball ? ball->object().GetComponent<engine::Body2D>() : nullptr;
        engine::Transform* mouth = hoop ? hoop->transform().Find("HoopBody/Enter") : nullptr;
        if (!ball || !body || !mouth) {
            Step();
            continue;
        }
        // Keep the ball above the rim while it drifts across, and let it drop once it is over the mouth.
        const glm::vec3 at = ball->transform().Position(), target = mouth->Position();
        const bool overTheMouth = std::fabs(at.x - target.x) < 0.3f;
        if (!overTheMouth && body->Velocity().y < 0 && at.y < target.y + 1.5f)
            TapField();
        else
            Step();
    }
    EXPECT_GE(Mode().Score(), 6) << "seed " << GetParam() << ": baskets scored by the taps";
}

INSTANTIATE_TEST_SUITE_P(Seeds, RealPlayTest, testing::Values(1, 2, 3, 4, 5, 6, 7, 8));

}  // namespace
}  // namespace swishbolt::test
