#pragma once
// A piecewise cubic Bezier curve laid out with objects: its points, in curve order, each with its
// handles (see BezierPoint). A curve of N points has N - 1 segments; a percent of 0 to 1 runs over
// all of them, each segment taking an equal share whatever its length.
//
// Percents outside 0..1 are clamped (NaN reads 0). One point is a curve that stays on that point,
// with a zero tangent; a curve without points answers its own object's position.

#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "toolkit/curveskit/bezier_curve_utility.h"
#include "toolkit/curveskit/bezier_point.h"

namespace CurvesKit {

class BezierCurve : public engine::Component {
public:
    struct GizmoParameters {
        bool displayTangents = false;
        float tangentScale = 1;
        engine::Color curveColor = engine::Color::White();
        engine::Color tangentColor{0, 1, 1, 1};
    };

    std::vector<engine::Ref<BezierPoint>> points;
    bool autoFill = true;
    bool autoName = false;
    // Below 2 counts as 2.
    int verticesBySegment = 10;
    GizmoParameters gizmo;

    glm::vec3 GetPoint(float percent) const;
    glm::vec3 GetTangent(float percent) const;
    // Walks from beginPercent by stepInPercent until the straight steps add up to at least
    // distanceAlongTheCurve, and answers where it stopped (endPercent with it); past the end it
    // stops on the last point with endPercent 1. A step of 0 or less is refused (logged): the walk
    // stays at beginPercent. treshold is not used.
    glm::vec3 GetPointAlongTheCurve(float beginPercent, float distanceAlongTheCurve, float& endPercent,
                                    float stepInPercent, float treshold = 0) const;
    // The length of the polyline through vertexCount evenly spaced percents (0 for none; one counts
    // as two).
    float GetCurveLengthApproximation(int vertexCount) const;

    // One record per entry of points; a missing entry gives a record of zeros.
    std::vector<BezierControlPoint> ComputeControlPoints() const;
    std::vector<glm::vec3> ComputeVertices() const;
    std::vector<glm::vec3> ComputeTangents() const;

    // The edit-time refresh, for scene builders once the points are laid out: with autoFill, the
    // points become every BezierPoint of this object and its descendants in hierarchy order, and
    // with autoName their objects are named "1", "2", ... in that order.
    void RefreshPoints();

    // Editor drawing: the vertices joined in curveColor and, with displayTangents, each vertex's
    // tangent (times tangentScale) centred on it in tangentColor.
    void DrawGizmos() const;

private:
    // The control record of entry i, zeros for a missing one.
    BezierControlPoint ControlAt(std::size_t i) const;
    // The segment and the parameter in it for a clamped percent; needs two points or more.
    std::pair<std::size_t, float> Segment(float percent) const;
};

}  // namespace CurvesKit
