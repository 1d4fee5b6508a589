// The three places where the play depends on the order of equal-priority subscribers.

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/physics2d/body2d.h"
#include "games/skyhoop/challenges/challenge.h"
#include "games/skyhoop/course/hoop.h"
#include "games/skyhoop/course/hoop_kinds.h"
#include "games/skyhoop/course/hoop_spawner.h"
#include "games/skyhoop/flight/wingball.h"
#include "games/skyhoop/state/app.h"
#include "games/skyhoop/view/game_camera.h"
#include "skyhoop_play.h"

namespace skyhoop::test {
namespace {

class OrderTest : public SkyhoopPlay {
protected:
    void SetUp() override { Enter(); }
    // Builds a challenge of the given length, with the described hoop first and default ones after
    // it. Even a length of 0 yields one hoop, as the first is added unconditionally. The component
    // belongs to the object created here.
    Challenge& Course(int hoops, AbstractHoop first) {
        auto* c = engine::Object::Create("98")->AddComponent<Challenge>();
        c->AddHoop(first);
        for (int k = 1; k < hoops; ++k) c->AddHoop({});
        return *c;
    }
};

TEST_F(OrderTest, HoopsTheSpawnerMakesInsideANewGameReceiveThatNewGame) {
    Challenge& c = Course(6, {});
    // Counted before the new game. If the number did not grow, the pool alone could have filled
    // the course, and the loop would prove nothing about hoops made during the call.
    size_t before = engine::FindObjectsOfType<StaticHoop>(true).size();
    Neuron::NewGame(&c);
    ASSERT_GT(engine::FindObjectsOfType<StaticHoop>(true).size(), before)
        << "some hoops were made for the course";
    for (const HoopRef& hoop : Spawner().Hoops())
        EXPECT_EQ(dynamic_cast<StaticHoop*>(hoop.get())->CurrentChallenge(), &c);
}

TEST_F(OrderTest, AHoopWaitingInItsPoolStillHearsTheNewGame) {
    Challenge& c = Course(1, {});
    StaticHoop* a = StaticHoop::Get();
    // Both are taken before either is given back; otherwise the second Get could hand out the
    // first hoop again.
    StaticHoop* b = StaticHoop::Get();
    a->Disable();
    b->Disable();
    Neuron::NewGame(&c);  // the course takes one of them; the other waits in its pool
    ASSERT_TRUE(StaticHoop::InPool(a) || StaticHoop::InPool(b));
    for (StaticHoop* hoop : {a, b}) EXPECT_EQ(hoop->CurrentChallenge(), &c);
}

TEST_F(OrderTest, TheBallTakesItsForwardSpeedBeforeThePassedHoopsTriggersApply) {
    AbstractHoop fast;
    fast.AddTrigger({"scrollSpeed", 7});
    Challenge& c = Course(2, fast);
    Neuron::NewGame(&c);
    Step();
    Tap();
    Neuron::PassHoop(2);
    // Passing the hoop gives the ball the old speed, 4, and only then raises the challenge's to 7.
    // In the other order the ball would have 7 already; as it is, the next flap picks it up.
    EXPECT_FLOAT_EQ(Ball().Body()->Velocity().x, 4);
    EXPECT_FLOAT_EQ(c.scrollSpeed, 7);
    Ball().Flap();
    EXPECT_FLOAT_EQ(Ball().Body()->Velocity().x, 7);
}

TEST_F(OrderTest, OnAContinueTheCameraFollowsTheBallToItsNewPlace) {
    StartEndless();
    Crash();
    Neuron::Continue();
    float ballX = Ball().GetPosition();
    EXPECT_FLOAT_EQ(ballX, Spawner().GetCurrentHoop()->GetX() - Wingball::kContinueLead);
    // No frame runs after Continue, so the camera must have been placed inside that call, after
    // the ball. Handled first, it would have followed the ball's place at the crash.
    EXPECT_FLOAT_EQ(GameCamera::i()->transform().Position().x, ballX + GameCamera::BALL_OFFSET);
}

}  // namespace
}  // namespace skyhoop::test
