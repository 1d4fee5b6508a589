#pragma once
// Marks a handle object of a curve point: its world position pulls the curve.

#include "engine/core/component.h"

namespace CurvesKit {

class BezierTangentPoint : public engine::Component {
public:
    // Editor drawing: the edges of a cube of side 0.1 around the handle, in the current colour.
    void DrawGizmos() const;
};

}  // namespace CurvesKit
