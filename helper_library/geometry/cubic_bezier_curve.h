#pragma once
// A cubic Bezier curve through four control points, its tangent, and a search for the parameter of
// the point nearest a position.

#include <array>
#include <vector>

#include <glm/glm.hpp>

namespace helper {

class CubicBezierCurve {
public:
    // Takes the first four points; fewer throw std::out_of_range.
    explicit CubicBezierCurve(const std::vector<glm::vec3>& cvs);

    std::array<glm::vec3, 4> controlVerts;

    glm::vec3 GetPoint(float t) const;
    // Towards growing t, not normalised: a third of the curve's derivative.
    glm::vec3 GetTangent(float t) const;
    // Halves [0, 1] towards the closer of its quarter points until it is narrower than
    // paramThreshold, and gives its middle. On a curve that passes pos twice it may settle on the
    // farther pass.
    float GetClosestParam(glm::vec3 pos, float paramThreshold) const;
    float GetClosestParamRec(glm::vec3 pos, float beginT, float endT, float thresholdT) const;
};

}  // namespace helper
