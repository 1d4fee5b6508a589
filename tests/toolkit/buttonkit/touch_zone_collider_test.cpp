/*
 * Checks a touch zone that casts a screen point onto the plane of a 2D collider and asks whether
 * the collider covers the spot. Inversion flips the answer only once the plane has been met.
 */
#include "toolkit/buttonkit/zones/touch_zone_collider.h"

#include <gtest/gtest.h>

#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/circle_collider2d.h"
#include "touch_fixture.h"

namespace ButtonKit {
namespace {

class ColliderZoneTest : public test::TouchTest {
protected:
    ColliderZoneTest() { MakeOrthographicCamera(); }

    // A 1 x 1 box at world (1, 1), its object 5 units in front of the camera's plane.
    TouchZone_Collider* MakeZone(bool trigger = false) {
        engine::Object* o = engine::Object::Create("Pad");
        o->transform().SetPosition({1, 1, -5});
        auto* box = o->AddComponent<engine::BoxCollider2D>();
        box->SetTrigger(trigger);
        auto* zone = o->AddComponent<TouchZone_Collider>();
        zone->colliderComponent = box;
        return zone;
    }
};

TEST_F(ColliderZoneTest, AScreenPointIsTestedWhereItMeetsTheCollidersPlane) {
    for (bool trigger : {false, true}) {
        TouchZone_Collider* zone = MakeZone(trigger);
        // Pixels map to world as (325 - 225) / 100 = 1 and (500 - 400) / 100 = 1. The box covers
        // 0.5 to 1.5 on both axes, so its right edge is at pixel 375.
        EXPECT_TRUE(zone->ContainsScreenPoint({325, 500})) << "trigger " << trigger;   // world (1, 1)
        EXPECT_TRUE(zone->ContainsScreenPoint({370, 545})) << "trigger " << trigger;   // (1.45, 1.45)
        EXPECT_FALSE(zone->ContainsScreenPoint({380, 500})) << "trigger " << trigger;  // (1.55, 1)
        zone->invertZone = true;
        EXPECT_FALSE(zone->ContainsScreenPoint({325, 500}));
        EXPECT_TRUE(zone->ContainsScreenPoint({380, 500}));
        engine::DestroyImmediate(&zone->object());
    }
}

TEST_F(ColliderZoneTest, ItFollowsItsObjectBeforeAnyPhysicsStep) {
    TouchZone_Collider* zone = MakeZone();
    // No frame runs after the move, so the zone must read the transform as it is now.
    zone->transform().SetPosition({-1, -2, -5});
    EXPECT_TRUE(zone->ContainsScreenPoint({125, 200}));
    EXPECT_FALSE(zone->ContainsScreenPoint({325, 500}));
}

TEST_F(ColliderZoneTest, ARayAlongThePlaneIsOutsideEvenWhenInverted) {
    TouchZone_Collider* zone = MakeZone();
    zone->invertZone = true;
    // Turned edge-on, the plane runs parallel to the camera's rays. The first point's ray lies
    // within the plane and the second's beside it; neither gives a hit.
    zone->transform().SetEulerAngles({0, 90, 0});
    EXPECT_FALSE(zone->ContainsScreenPoint({325, 500}));
    EXPECT_FALSE(zone->ContainsScreenPoint({10, 10}));
    zone->colliderComponent = nullptr;
    EXPECT_FALSE(zone->ContainsScreenPoint({10, 10})) << "no collider, no zone";
}

}  // namespace
}  // namespace ButtonKit
