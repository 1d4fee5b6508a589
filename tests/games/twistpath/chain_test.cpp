// The ball chain: a ball out of the maze falls free of it, so nothing left inside carries its weight.

#include <gtest/gtest.h>

#include <set>

#include "engine/core/object.h"
#include "engine/physics3d/spring_joint.h"
#include "games/twistpath/play/maze.h"
#include "games/twistpath/play/twistpath_ball.h"
#include "games/twistpath/rules/transition.h"
#include "twistpath_fixture.h"

namespace twistpath::test {
namespace {

engine::SpringJoint* JointOf(const engine::Ref<TwistpathBall>& ball) {
    return ball->object().GetComponent<engine::SpringJoint>();
}

struct OutCase {
    const char* name;
    size_t out;              // the ball moved below the exit line
    std::set<size_t> letGo;  // balls whose joints no longer hold, the one out among them
};

class ChainOutTest : public TwistpathTest, public testing::WithParamInterface<OutCase> {};

// Each ball springs to the one before it and the first to the second, so a ball out is let go of by the
// one after it (and by the first, for the second ball); every other link holds.
TEST_P(ChainOutTest, ABallOutLetsGoOfItsNeighboursAndTheyOfIt) {
    const OutCase& c = GetParam();
    Maze& maze = MazeAt(0);
    const auto balls = maze.BallsList();
    ASSERT_EQ(balls.size(), 100u);
    balls[c.out]->transform().SetPosition({0, maze.transform().Position().y - Transition::kExitDrop - 5, 0});
    Step(2);
    ASSERT_EQ(maze.BallsList().size(), 99u);
    for (size_t i = 0; i < balls.size(); ++i)
        EXPECT_EQ(JointOf(balls[i])->Enabled(), c.letGo.count(i) == 0) << "ball " << i;
}

INSTANTIATE_TEST_SUITE_P(Balls, ChainOutTest,
                         testing::Values(OutCase{"Middle", 50, {50, 51}}, OutCase{"Second", 1, {0, 1, 2}},
                                         OutCase{"First", 0, {0, 1}}, OutCase{"Last", 99, {99}}),
                         [](const testing::TestParamInfo<OutCase>& info) { return info.param.name; });

}  // namespace
}  // namespace twistpath::test
