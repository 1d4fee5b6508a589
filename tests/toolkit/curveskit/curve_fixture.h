#pragma once
// A curve laid out with objects, as a scene builder lays one out: a root with the curve and one
// child per point, each with optional handle children.

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "support/core_fixture.h"
#include "toolkit/curveskit/bezier_curve.h"

namespace CurvesKit::test {

struct PointSetup {
    glm::vec3 position;
    std::optional<glm::vec3> left{};   // world position of the left handle
    std::optional<glm::vec3> right{};  // world position of the right handle
};

class CurveTest : public engine::test::CoreTest {
protected:
    BezierCurve* MakeCurve(const std::vector<PointSetup>& setups, const char* name = "Curve") {
        engine::Object* root = engine::Object::Create(name);
        auto* curve = root->AddComponent<BezierCurve>();
        for (const PointSetup& setup : setups) {
            engine::Object* o = engine::Object::Create("Point", root);
            o->transform().SetPosition(setup.position);
            auto* point = o->AddComponent<BezierPoint>();
            point->leftTangent = Handle(o, setup.left);
            point->rightTangent = Handle(o, setup.right);
        }
        curve->RefreshPoints();
        return curve;
    }

private:
    static BezierTangentPoint* Handle(engine::Object* point, const std::optional<glm::vec3>& at) {
        if (!at) return nullptr;
        engine::Object* o = engine::Object::Create("Handle", point);
        o->transform().SetPosition(*at);
        return o->AddComponent<BezierTangentPoint>();
    }
};

}  // namespace CurvesKit::test
