#pragma once
// The zone of a UI rectangle, or with invertZone what lies outside it. The zone's camera is used for
// a rectangle on a canvas drawn through a camera; an overlay canvas is already in screen pixels.

#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"
#include "toolkit/buttonkit/zones/touch_zone_base.h"

namespace ButtonKit {

class TouchZone_UIRect : public TouchZoneBase {
public:
    engine::Ref<engine::ui::RectTransform> uiRect;
    bool invertZone = false;

protected:
    bool _ContainsScreenPoint(const glm::vec2& screenPoint, const engine::Camera& camera) const override;
};

}  // namespace ButtonKit
