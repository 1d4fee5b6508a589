#pragma once
// Marks a handle object of a curve point: its world position pulls the curve.

#include "engine/core/component.h"

namespace CurvesKit {

class BezierTangentPoint : public engine::Component {};

}  // namespace CurvesKit
