// Contacts are followed for the components that hear them: one added while its collider already
// touches another starts with an enter, on either side of the pair.

#include "physics3d_fixture.h"

namespace engine {
namespace {

TEST_F(Physics3DTest, ListenerAddedDuringAContactStartsWithEnter) {
    Object* floor = Floor();
    Object* ball = Ball({0, 0.5f, 0});
    Step(30);  // resting on the floor, heard by nobody
    auto* onBall = ball->AddComponent<ContactLog>();
    auto* onFloor = floor->AddComponent<ContactLog>();
    Step(3);
    for (auto [log, other] : {std::pair{onBall, "Floor"}, std::pair{onFloor, "Ball"}}) {
        ASSERT_GE(log->entries.size(), 2u) << other;
        EXPECT_EQ(log->entries[0].text, std::string("collision-enter ") + other);
        EXPECT_EQ(log->entries[1].text, std::string("collision-stay ") + other);
        EXPECT_EQ(log->entries[1].step, log->entries[0].step + 1);
    }
}

}  // namespace
}  // namespace engine
