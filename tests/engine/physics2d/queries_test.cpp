// Overlap and ray queries.

#include "engine/core/log.h"
#include "engine/physics2d/capsule_collider2d.h"
#include "physics2d_fixture.h"

namespace engine::test {
namespace {

class QueriesTest : public Physics2DTest {};

TEST_F(QueriesTest, ADownwardRayFromABallsCentreHitsTheFloorPastItselfAndTriggers) {
    Object* floor = Box("Floor", {0, -1.5f}, {10, 1});  // top at y -1
    Box("Zone", {0, -0.7f}, {3, 0.2f})->GetComponent<BoxCollider2D>()->SetTrigger(true);
    Ball("Ball", {0, 0}, 0.5f);
    // The ray starts inside the ball, and the ball must not be reported. The zone's top at y -0.6
    // comes first on the way down but is a trigger, so the floor at distance 1 is the hit.
    auto hit = Physics2D::Raycast({0, 0}, {0, -1}, 2);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, floor->GetComponent<BoxCollider2D>());
    EXPECT_NEAR(hit->distance, 1, 1e-4f);
    EXPECT_NEAR(hit->normal.y, 1, 1e-4f);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, -1}, 0.9f)) << "the floor is beyond reach";
    auto withTriggers = Physics2D::Raycast({0, 0}, {0, -1}, 2, Physics2D::kAllLayers, true);
    ASSERT_TRUE(withTriggers);
    // With triggers asked for, the zone at distance 0.6 is nearer than the floor at 1.
    EXPECT_EQ(withTriggers->collider->object().Name(), "Zone");
}

TEST_F(QueriesTest, RaycastAllReportsEachColliderOnceNearestFirst) {
    Object* far = Box("Far", {6, 0}, {1, 1});
    Object* pill = Object::Create("Pill");  // two circles and a box inside
    pill->transform().SetPosition({3, 0, 0});
    pill->AddComponent<CapsuleCollider2D>()->SetDirection(CapsuleDirection2D::Horizontal);
    pill->GetComponent<CapsuleCollider2D>()->SetSize({2, 0.5f});
    auto hits = Physics2D::RaycastAll({0, 0}, {1, 0});
    // The ray passes through more than one of the pill's inner shapes, but they belong to one
    // collider and have to be merged into a single hit.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->object().Name(), "Pill");
    // The pill is 2 long around x 3, so its near end is at x 2.
    EXPECT_NEAR(hits[0].distance, 2, 1e-3f);
    EXPECT_EQ(hits[1].collider, far->GetComponent<BoxCollider2D>());
    EXPECT_NEAR(hits[1].point.x, 5.5f, 1e-3f);
}

TEST_F(QueriesTest, OverlapPointFillsASmallBufferAndFiltersTriggersAndLayers) {
    for (const char* name : {"A", "B", "C"}) Box(name, {0, 0}, {1, 1});
    Object* zone = Box("Zone", {0, 0}, {4, 4});
    zone->GetComponent<BoxCollider2D>()->SetTrigger(true);
    zone->SetLayer(5);

    Collider2D* results[2] = {};
    // Three solid boxes lie under the point, but the result is the number written to the buffer,
    // which stops at its size of 2.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, results), 2);
    EXPECT_NE(results[0], results[1]);
    Collider2D* wide[8] = {};
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, wide), 3) << "triggers only on request";
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, wide, Physics2D::kAllLayers, true), 4);
    // The mask holds one bit per layer, so 1 << 5 lets through only the zone on layer 5.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, wide, 1 << 5, true), 1);
    // x 1.5 is outside the small boxes, which end at 0.5, and inside the zone, which ends at 2.
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 0}, Physics2D::kAllLayers, true),
              zone->GetComponent<BoxCollider2D>());
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 0}), nullptr);
}

TEST_F(QueriesTest, OverlapCircleFindsShapesItTouches) {
    Object* box = Box("Box", {2, 0}, {1, 1});
    // The box's near face is at x 1.5, so a radius of 1.4 falls short and 1.6 reaches it.
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 1.4f), nullptr);
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 1.6f), box->GetComponent<BoxCollider2D>());
    Box("Other", {-2, 0}, {1, 1});
    Collider2D* results[4] = {};
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 1.6f, results), 2);
}

TEST_F(QueriesTest, QueriesSeeTransformWritesBeforeTheNextStep) {
    Object* box = Box("Box", {0, 0}, {1, 1});
    Object* crate = Ball("Crate", {10, 0});
    box->transform().SetPosition({5, 5, 0});
    crate->transform().SetPosition({-5, 5, 0});
    // No step has run since the writes, so the query must bring both the static box and the ball's
    // body up to date first.
    EXPECT_EQ(Physics2D::OverlapPoint({5, 5}), box->GetComponent<BoxCollider2D>());
    EXPECT_EQ(Physics2D::OverlapPoint({-5, 5}), crate->GetComponent<CircleCollider2D>());
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
}

TEST_F(QueriesTest, AColliderTestsAPointAgainstItsOwnShapesTriggersIncluded) {
    Object* zone = Box("Zone", {0, 0}, {4, 2});
    auto* zoneBox = zone->GetComponent<BoxCollider2D>();
    zoneBox->SetTrigger(true);
    zone->SetLayer(5);
    auto* solid = Box("Solid", {0, 0}, {1, 1})->GetComponent<BoxCollider2D>();
    // A turned, offset box on a moving body's child, moved by a transform write since the last step.
    Object* cart = Ball("Cart", {10, 0});
    Object* arm = Box("Arm", {0, 0}, {2, 0.5f}, cart);
    auto* armBox = arm->GetComponent<BoxCollider2D>();
    // The box covers 0 to 2 along the arm's x axis. Turned by 90 degrees it stands above the
    // cart's centre, from y 0 to 2 and 0.25 to either side.
    armBox->SetOffset({1, 0});
    arm->transform().SetLocalPosition({0, 0, 0});
    arm->transform().SetLocalEulerAngles({0, 0, 90});
    Steps(1);
    // The step before let the cart fall a little; this write sets its height back to 0, so the
    // points below can be exact.
    cart->transform().SetPosition({20, 0, 0});

    struct Case {
        Collider2D* collider;
        glm::vec2 point;
        bool inside;
    };
    for (Case c :
         {Case{zoneBox, {1.5f, 0.5f}, true}, Case{zoneBox, {2.5f, 0}, false},
          Case{solid, {1.5f, 0.5f}, false}, Case{solid, {0.4f, -0.4f}, true}, Case{armBox, {20, 1.9f}, true},
          Case{armBox, {21, 0}, false}, Case{armBox, {10, 1}, false}}) {
        SCOPED_TRACE(c.collider->object().Name() + " at " + std::to_string(c.point.x) + ", " +
                     std::to_string(c.point.y));
        EXPECT_EQ(c.collider->OverlapPoint(c.point), c.inside);
    }
    zoneBox->SetEnabled(false);
    EXPECT_FALSE(zoneBox->OverlapPoint({0, 0})) << "out of the world, it holds nothing";
    EXPECT_FALSE(solid->OverlapPoint({NAN, 0}));
    // Only the NAN point is an error. Asking a disabled collider is allowed and just gives false.
    EXPECT_EQ(capture_.Count(LogLevel::Error), 1u);
}

TEST_F(QueriesTest, BadQueriesAreLoggedAndFindNothing) {
    // The box lies where these queries look, so a bad one that ran anyway could find something.
    Box("Box", {0, 0}, {1, 1});
    EXPECT_FALSE(Physics2D::Raycast({0, 5}, {0, 0}));
    EXPECT_TRUE(Physics2D::RaycastAll({0, 5}, {0, -1}, -1).empty());
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, -1), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({NAN, 0}), nullptr);
    // One error for each bad query: no direction, a negative distance, a negative radius and a NAN
    // point.
    EXPECT_EQ(capture_.Count(LogLevel::Error), 4u);
}

TEST(QueriesWithoutWorldTest, FindNothing) {
    // The runtime is created but never started, so the queries have to cope without a world.
    Runtime rt;
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}));
}

}  // namespace
}  // namespace engine::test
