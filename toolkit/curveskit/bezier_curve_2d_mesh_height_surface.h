#pragma once
// A mesh that fills the area between a Bezier curve and a bottom height, in its object's local
// space: a top row on the curve and a bottom row straight below it at bottomHeight, joined by one
// quad per pair of neighbouring vertices. With a skin, a band of skinThickness runs along the curve
// (above it when positive, below when negative) as a third row. It is rebuilt when created, when
// enabled and every frame, into the one mesh it owns, which it gives to its mesh filter.
//
// Vertex colours: none, one colour, or a gradient by row (skin, top, bottom). A curve of fewer than
// two points gives an empty mesh.

#include <memory>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "toolkit/curveskit/bezier_curve.h"

namespace CurvesKit {

enum class EVertexColorMode { None = 0, Uniform = 1, Gradient = 2 };

class BezierCurve_2DMesh_HeightSurface : public engine::Component {
public:
    engine::Ref<BezierCurve> bezierCurve;
    float bottomHeight = 0;
    // Reverses the winding of every triangle.
    bool flip = false;
    float skinThickness = 0;
    EVertexColorMode vertexColorMode = EVertexColorMode::None;
    engine::Color uniformColor = engine::Color::White();
    engine::Color skinColor = engine::Color::White();
    engine::Color topColor = engine::Color::White();
    engine::Color bottomColor = engine::Color::Black();
    engine::Ref<engine::MeshFilter> meshFilter;

    const std::shared_ptr<engine::Mesh>& Mesh() const { return mesh_; }

    // Nothing without a curve or a mesh filter.
    void Rebuild();

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    std::shared_ptr<engine::Mesh> mesh_;
};

}  // namespace CurvesKit
