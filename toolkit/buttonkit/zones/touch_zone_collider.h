#pragma once
// The zone of a 2D collider: the screen point is projected onto the collider's object plane and the
// hit's world x, y tested against the collider (triggers too), or, with invertZone, against what lies
// outside it. A point whose ray misses the plane is outside either way.

#include "engine/core/ref.h"
#include "engine/physics2d/collider2d.h"
#include "toolkit/buttonkit/zones/touch_zone_base.h"

namespace ButtonKit {

class TouchZone_Collider : public TouchZoneBase {
public:
    engine::Ref<engine::Collider2D> colliderComponent;
    bool invertZone = false;

protected:
    bool _ContainsScreenPoint(const glm::vec2& screenPoint, const engine::Camera& camera) const override;
};

}  // namespace ButtonKit
