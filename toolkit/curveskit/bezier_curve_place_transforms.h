#pragma once
// Lays objects out along a Bezier curve: evenly by percent (the first on the start, the last on the
// end), or one after the other at a distance along the curve. Objects past the curve's end sit on
// its last point with percent 1. Without a curve nothing moves.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "toolkit/curveskit/bezier_curve.h"

namespace CurvesKit {

enum class EPlacementMode { Percent = 0, Spacing = 1 };

class BezierCurve_PlaceTransforms : public engine::Component {
public:
    struct SpacingInfos {
        float spacing = 1;   // the distance between neighbours
        float step = 0.01f;  // the percent step of the search; 0 or less is refused
    };

    bool autoFill = true;
    engine::Ref<BezierCurve> bezierCurve;
    EPlacementMode placementMode = EPlacementMode::Percent;
    SpacingInfos spacing;
    // The objects placed, in order.
    std::vector<engine::Ref<engine::Object>> transforms;
    // The percent of each placed object.
    std::vector<float> percents;

    // The percent of the object at index; an index outside the placed ones reads 0 (logged).
    float GetPercent(int index) const;

    // The edit-time refresh, for scene builders: with autoFill, the objects become the direct
    // children of this one, in order; then each is placed. A lone object in Percent mode sits on
    // the start.
    void UpdatePlacement();
};

}  // namespace CurvesKit
