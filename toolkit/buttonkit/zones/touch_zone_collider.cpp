/*
 * Tests a screen point against a 2D collider by way of a world point on the collider's plane.
 */
#include "toolkit/buttonkit/zones/touch_zone_collider.h"

#include "engine/core/object.h"
#include "toolkit/buttonkit/geometry/space2d_utility.h"

namespace ButtonKit {

bool TouchZone_Collider::_ContainsScreenPoint(const glm::vec2& screenPoint, const engine::Camera& camera) const {
    const engine::Collider2D* collider = colliderComponent.get();
    // Returns before the inversion below, so a missing collider contains nothing even with
    // invertZone.
    if (!collider) return false;
    glm::vec2 world;
    if (!Space2DUtility::ProjectScreenPointOn2DObjectInWorldSpace(collider->transform(), camera, screenPoint, world))
        return false;
    return collider->OverlapPoint(world) != invertZone;
}

}  // namespace ButtonKit
