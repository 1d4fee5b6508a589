/*
 * Evaluates a curve made of cubic segments between neighbouring points. A percent is clamped,
 * split by Segment into a segment index and a parameter within it, and evaluated from the control
 * records of the two points around it. The walk and the length estimate sample GetPoint, while
 * vertices and tangents come from the utility, fed with a fresh list of control records. Nothing
 * is cached, so a moved point shows in the next call.
 */
#include "toolkit/curveskit/bezier_curve.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/gizmos.h"

namespace CurvesKit {
namespace {

float ClampPercent(float percent) {
    // NaN needs its own case because clamp would let it through, and Segment would then convert it
    // to an integer.
    return std::isnan(percent) ? 0.0f : std::clamp(percent, 0.0f, 1.0f);
}

}  // namespace

BezierControlPoint BezierCurve::ControlAt(std::size_t i) const {
    const BezierPoint* point = points[i].get();
    return point ? point->ControlPoint() : BezierControlPoint{};
}

std::pair<std::size_t, float> BezierCurve::Segment(float percent) const {
    const float segments = static_cast<float>(points.size() - 1);
    // The cap keeps percent 1 in the last segment. With 4 points, 0.5 gives floor(1.5) = 1 and t =
    // (0.5 - 1/3) * 3 = 0.5, while 1 gives floor(3) = 3, capped to 2, and t = 1.
    std::size_t i = std::min(static_cast<std::size_t>(std::floor(segments * percent)), points.size() - 2);
    float t = (percent - static_cast<float>(i) / segments) * segments;
    return {i, t};
}

glm::vec3 BezierCurve::GetPoint(float percent) const {
    if (points.empty()) return transform().Position();
    percent = ClampPercent(percent);
    // Answers the last point exactly, and keeps a single point away from Segment, where size() - 2
    // would wrap around.
    if (percent >= 1 || points.size() == 1) return ControlAt(percent >= 1 ? points.size() - 1 : 0).position;
    auto [i, t] = Segment(percent);
    BezierControlPoint a = ControlAt(i), b = ControlAt(i + 1);
    // Tangents are offsets from their point, so adding the position turns them into the two inner
    // control points.
    return BezierCurveUtility::EvaluateBezier(t, a.position, a.position + a.rightTangent, b.position + b.leftTangent,
                                              b.position);
}

glm::vec3 BezierCurve::GetTangent(float percent) const {
    if (points.empty()) return transform().Position();
    if (points.size() == 1) return glm::vec3(0.0f);
    auto [i, t] = Segment(ClampPercent(percent));
    BezierControlPoint a = ControlAt(i), b = ControlAt(i + 1);
    return BezierCurveUtility::EvaluateBezierTangent(t, a.position, a.position + a.rightTangent,
                                                     b.position + b.leftTangent, b.position);
}

glm::vec3 BezierCurve::GetPointAlongTheCurve(float beginPercent, float distanceAlongTheCurve, float& endPercent,
                                             float stepInPercent, float /*treshold*/) const {
    glm::vec3 previous = GetPoint(beginPercent);
    endPercent = beginPercent;
    if (distanceAlongTheCurve <= 0) return previous;
    // Written as a negation so that a NaN step is refused too.
    if (!(stepInPercent > 0)) {
        engine::Log::Warning("BezierCurve: a step of " + std::to_string(stepInPercent) +
                             " along the curve never gets anywhere; it must be above 0");
        return previous;
    }
    float walked = 0;
    glm::vec3 p = previous;
    float percent = beginPercent;
    do {
        percent += stepInPercent;
        // Checked before the distance is added, so reaching the end stops the walk however much
        // distance is left.
        if (percent >= 1) {
            endPercent = 1;
            return GetPoint(1);
        }
        p = GetPoint(percent);
        walked += glm::length(p - previous);
        // The stop falls on a whole step and is not interpolated back. If each step of 0.1 covers
        // 1 unit, a distance of 2.5 from percent 0 ends near 0.3, after 3 units.
        previous = p;
    } while (walked < distanceAlongTheCurve);
    endPercent = percent;
    return p;
}

float BezierCurve::GetCurveLengthApproximation(int vertexCount) const {
    if (vertexCount <= 0) return 0;
    vertexCount = std::max(vertexCount, 2);
    float length = 0;
    glm::vec3 previous = GetPoint(0);
    for (int i = 1; i < vertexCount; ++i) {
        // Dividing by vertexCount - 1 puts the last sample on percent 1: 5 vertices sample 0,
        // 0.25, 0.5, 0.75 and 1. Chords cut corners, so the sum does not exceed the true length,
        // rounding aside.
        glm::vec3 p = GetPoint(static_cast<float>(i) / static_cast<float>(vertexCount - 1));
        length += glm::length(p - previous);
        previous = p;
    }
    return length;
}

std::vector<BezierControlPoint> BezierCurve::ComputeControlPoints() const {
    std::vector<BezierControlPoint> controls;
    controls.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) controls.push_back(ControlAt(i));
    return controls;
}

std::vector<glm::vec3> BezierCurve::ComputeVertices() const {
    return BezierCurveUtility::ComputeVertices(ComputeControlPoints(), verticesBySegment);
}

std::vector<glm::vec3> BezierCurve::ComputeTangents() const {
    return BezierCurveUtility::ComputeTangents(ComputeControlPoints(), verticesBySegment);
}

void BezierCurve::RefreshPoints() {
    if (!autoFill) return;
    // The list is replaced, not extended: repeated calls add no duplicates, and entries set by
    // hand are lost.
    points.clear();
    for (BezierPoint* point : object().GetComponentsInChildren<BezierPoint>(true)) points.emplace_back(point);
    // Reached only with autoFill, so autoName alone renames nothing.
    if (!autoName) return;
    int number = 1;
    for (const engine::Ref<BezierPoint>& point : points) point->object().SetName(std::to_string(number++));
}

void BezierCurve::DrawGizmos() const {
    engine::Color previous = engine::Gizmos::GetColor();
    std::vector<glm::vec3> vertices = ComputeVertices();
    engine::Gizmos::SetColor(gizmo.curveColor);
    // Written as i + 1 < size() because size() - 1 would wrap around for an empty list.
    for (std::size_t i = 0; i + 1 < vertices.size(); ++i) engine::Gizmos::DrawLine(vertices[i], vertices[i + 1]);
    if (gizmo.displayTangents) {
        std::vector<glm::vec3> tangents = ComputeTangents();
        engine::Gizmos::SetColor(gizmo.tangentColor);
        for (std::size_t i = 0; i + 1 < vertices.size(); ++i) {
            glm::vec3 half = tangents[i] * gizmo.tangentScale * 0.5f;
            engine::Gizmos::DrawLine(vertices[i] - half, vertices[i] + half);
        }
    }
    // The gizmo colour is shared state, so the caller's colour is put back.
    engine::Gizmos::SetColor(previous);
}

}  // namespace CurvesKit
