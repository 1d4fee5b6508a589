// Ray casts, sphere casts and sphere overlaps: first hits, layer masks, triggers only when asked, and
// never the collider a cast starts in.

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "physics3d_fixture.h"

namespace engine {
namespace {

class QueryTest : public Physics3DTest {
protected:
    void SetUp() override {
        Physics3DTest::SetUp();
        floor = Floor();
        // Only the floor is put on layer 3, so the mask 1u << 3 picks it alone and the inverse
        // leaves it out.
        floor->SetLayer(3);
        ball = Ball({0, 0.5f, 0});
        // A thin trigger between the ball's centre and the floor, and one around the ball.
        Trigger("Sheet", {0, 0.25f, 0}, {2, 0.02f, 2});
        Trigger("Zone", {0, 0.5f, 0}, {3, 3, 3});
        // Lets the ball settle on the floor; the 0.02 tolerances below allow for where it comes to
        // rest.
        Step(20);
    }
    Object* Trigger(const std::string& name, const glm::vec3& at, const glm::vec3& size) {
        Object* o = Object::Create(name);
        o->transform().SetPosition(at);
        auto* box = o->AddComponent<BoxCollider>();
        box->SetSize(size);
        box->SetTrigger(true);
        return o;
    }
    Object* floor = nullptr;
    Object* ball = nullptr;
};

// The ray starts inside the ball, which is skipped, so the first hit is the floor one radius
// below. The floor has no Body, hence the null hit.body.
TEST_F(QueryTest, DownwardRayFromTheBallCentreHitsTheFloor) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ball->transform().Position(), {0, -1, 0}, &hit, 2));
    EXPECT_EQ(hit.collider, floor->GetComponent<BoxCollider>());
    EXPECT_EQ(hit.body, nullptr);
    EXPECT_NEAR(hit.distance, 0.5f, 0.02f);
    EXPECT_NEAR(hit.point.y, 0.0f, 0.02f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
}

TEST_F(QueryTest, TriggersCountOnlyWhenAskedAndNeverTheOneTheRayStartsIn) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ball->transform().Position(), {0, -1, 0}, &hit, 2, Physics::kAllLayers,
                                 QueryTriggers::Include));
    EXPECT_EQ(hit.collider->object().Name(), "Sheet");  // not the zone around the origin, nor the ball
    // The sheet is 0.02 thick around y = 0.25, so its top is at 0.26 and the ray from 0.5 travels
    // 0.24.
    EXPECT_NEAR(hit.distance, 0.24f, 0.02f);
}

TEST_F(QueryTest, RayMissesBeyondItsLengthAndOutsideItsMask) {
    glm::vec3 centre = ball->transform().Position();
    // The floor is 0.5 below the centre, so a ray of 0.4 ends short of it. The hit pointer may be
    // null when only the answer matters.
    EXPECT_FALSE(Physics::Raycast(centre, {0, -1, 0}, nullptr, 0.4f));
    EXPECT_FALSE(Physics::Raycast(centre, {0, -1, 0}, nullptr, 2, ~(1u << 3)));
    EXPECT_TRUE(Physics::Raycast(centre, {0, -1, 0}, nullptr, 2, 1u << 3));
    // From above, the ball is the first thing down.
    RaycastHit hit;
    // The direction has length 3, yet the distance expected is 4, from y = 5 to the ball's top at
    // 1: distances are in world units, not multiples of the direction given.
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -3, 0}, &hit));
    EXPECT_EQ(hit.collider, ball->GetComponent<SphereCollider>());
    EXPECT_EQ(hit.body, ball->GetComponent<Body>());
    EXPECT_NEAR(hit.distance, 4.0f, 0.02f);  // down to the top of the ball
}

// One bad value per call: a zero direction, an infinite origin, a negative radius and a zero
// radius. Each must log exactly one warning, which makes the four counted at the end.
TEST_F(QueryTest, BadCastInputIsLoggedAndHitsNothing) {
    LogCapture capture;
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, 0, 0}));
    EXPECT_FALSE(Physics::Raycast({0, std::numeric_limits<float>::infinity(), 0}, {0, -1, 0}));
    EXPECT_FALSE(Physics::SphereCast({0, 5, 0}, -1, {0, -1, 0}));
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 0).empty());
    EXPECT_EQ(capture.Count(LogLevel::Warning), 4u);
}

TEST_F(QueryTest, SphereCastStopsWhereTheSphereTouches) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast({4, 3, 0}, 0.5f, {0, -1, 0}, &hit));
    EXPECT_EQ(hit.collider, floor->GetComponent<BoxCollider>());
    // The distance is how far the sphere's centre travels: from y = 3 down to 0.5, where its
    // underside meets the floor. At x = 4 the path is well clear of the ball.
    EXPECT_NEAR(hit.distance, 2.5f, 0.02f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
    // Straight above the ball it meets the ball first; started inside the ball it ignores it.
    ASSERT_TRUE(Physics::SphereCast({0, 4, 0}, 0.5f, {0, -1, 0}, &hit));
    EXPECT_EQ(hit.collider, ball->GetComponent<SphereCollider>());
    // Two radii of 0.5 touch when the centres are 1 apart, so the cast stops at y = 1.5, having
    // moved 2.5 from 4.
    EXPECT_NEAR(hit.distance, 2.5f, 0.02f);
    ASSERT_TRUE(Physics::SphereCast({0, 0.6f, 0}, 0.2f, {0, -1, 0}, &hit));
    EXPECT_EQ(hit.collider, floor->GetComponent<BoxCollider>());
}

TEST_F(QueryTest, OverlapSphereFindsWhatItTouches) {
    // Sorts the names so that the comparisons don't depend on the order in which the overlap
    // returns colliders.
    auto names = [](std::vector<Collider*> found) {
        std::vector<std::string> out;
        for (Collider* c : found) out.push_back(c->object().Name());
        std::sort(out.begin(), out.end());
        return out;
    };
    using Names = std::vector<std::string>;
    // This sphere spans y from 0.9 to 1.5, so it reaches the ball's top at 1 but not the floor.
    // The next ones, centred at 0.2, reach down to -0.1 and touch both.
    EXPECT_EQ(names(Physics::OverlapSphere({0, 1.2f, 0}, 0.3f)), (Names{"Ball"}));
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0.2f, 0}, 0.3f)), (Names{"Ball", "Floor"}));
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0.2f, 0}, 0.3f, Physics::kAllLayers, QueryTriggers::Include)),
              (Names{"Ball", "Floor", "Sheet", "Zone"}));
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0.2f, 0}, 0.3f, 1u << 3)), (Names{"Floor"}));
    EXPECT_TRUE(Physics::OverlapSphere({0, 10, 0}, 0.3f).empty());
}

// No Step runs between the teleport and the ray. The floor extends to x = 10, so a query still
// using the ball's old place would hit the floor here instead of missing.
TEST_F(QueryTest, QueriesSeeABodyTeleportedBetweenSteps) {
    ball->GetComponent<Body>()->SetPosition({6, 0.5f, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({6, 5, 0}, {0, -1, 0}, &hit));
    EXPECT_EQ(hit.collider, ball->GetComponent<SphereCollider>());
}

// Grounded and death rays are cast between steps, after per-frame hooks wrote transforms.
TEST_F(QueryTest, QueriesSeeTransformWritesSinceTheLastStep) {
    Object* block = Object::Create("Block");
    block->transform().SetPosition({-6, 0.5f, 0});
    block->AddComponent<BoxCollider>();
    Object* holder = Object::Create("Holder");
    Object* carried = Object::Create("Carried", holder);
    carried->transform().SetLocalPosition({-8, 0.5f, 0});
    carried->AddComponent<BoxCollider>();
    // Puts the block and the carried box into the world at their first places, so the writes below
    // move colliders that queries already know.
    Step();
    ball->transform().SetPosition({6, 0.5f, 0});
    block->transform().SetPosition({-3, 0.5f, 0});
    holder->transform().SetPosition({0, 0, 4});  // an ancestor's write moves it too
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({6, 5, 0}, {0, -1, 0}, &hit));
    EXPECT_EQ(hit.collider, ball->GetComponent<SphereCollider>());
    EXPECT_NEAR(hit.distance, 4, 0.02f);
    ASSERT_TRUE(Physics::SphereCast({-3, 5, 0}, 0.2f, {0, -1, 0}, &hit));
    EXPECT_EQ(hit.collider, block->GetComponent<BoxCollider>());
    // The sphere stops with its centre 0.2 above the block's top at y = 1, so it travels from 5 to
    // 1.2.
    EXPECT_NEAR(hit.distance, 3.8f, 0.02f);
    // The carried box was never written itself: its local x of -8 plus the holder's new z of 4
    // puts it under this ray.
    ASSERT_TRUE(Physics::Raycast({-8, 5, 4}, {0, -1, 0}, &hit));
    EXPECT_EQ(hit.collider, carried->GetComponent<BoxCollider>());
    auto found = Physics::OverlapSphere({6, 0.5f, 0}, 0.1f);
    EXPECT_EQ(found, std::vector<Collider*>{ball->GetComponent<SphereCollider>()});
    EXPECT_TRUE(Physics::OverlapSphere({0, 0.5f, 0}, 0.1f).empty()) << "the ball left its old place";
    // A length of 4.2 reaches down to y = 0.8: far enough to hit the block's top at 1 had it
    // stayed, but short of the floor, which would otherwise count as a hit.
    EXPECT_FALSE(Physics::Raycast({-6, 5, 0}, {0, -1, 0}, nullptr, 4.2f)) << "so did the block";

    // Written back before the step: the step sees no move, and the query's sync pushed nothing.
    block->transform().SetPosition({-6, 0.5f, 0});
    ASSERT_TRUE(Physics::Raycast({-6, 5, 0}, {0, -1, 0}, &hit));
    EXPECT_EQ(hit.collider, block->GetComponent<BoxCollider>());
    Step(5);
    // The ball's jump from x = 0 to 6 must count as a placement, not as motion: read as movement
    // over one step of 0.02 s it would be 300 units per second.
    EXPECT_NEAR(ball->transform().Position().x, 6, 1e-3f);
    EXPECT_LT(glm::length(ball->GetComponent<Body>()->Velocity()), 0.05f);
    ASSERT_TRUE(Physics::Raycast({-6, 5, 0}, {0, -1, 0}, &hit));
    EXPECT_EQ(hit.collider, block->GetComponent<BoxCollider>());
    // The same short ray at the block's passing place: its visit to x = -3 must leave no collider
    // behind after the steps.
    EXPECT_FALSE(Physics::Raycast({-3, 5, 0}, {0, -1, 0}, nullptr, 4.2f));
}

}  // namespace
}  // namespace engine
