/*
 * Builds a strip mesh under a curve. Each rebuild samples the curve, moves the samples into this
 * object's local space, lays them out row by row, joins neighbouring rows with quads, and then
 * sets colours, normals and bounds. The same mesh object is cleared and refilled each time, so
 * holders of Mesh() see the new shape.
 */
#include "toolkit/curveskit/bezier_curve_2d_mesh_height_surface.h"

#include <cstdint>
#include <vector>

#include "engine/core/object.h"
#include "toolkit/mesh/procedural_mesh_utility.h"

namespace CurvesKit {

void BezierCurve_2DMesh_HeightSurface::OnCreate() {
    meshFilter = object().GetComponent<engine::MeshFilter>();
    Rebuild();
}

void BezierCurve_2DMesh_HeightSurface::OnEnable() {
    Rebuild();
}

void BezierCurve_2DMesh_HeightSurface::OnUpdate() {
    // Looked up again each frame, so a filter added later is found and one assigned by hand is
    // replaced.
    meshFilter = object().GetComponent<engine::MeshFilter>();
    Rebuild();
}

void BezierCurve_2DMesh_HeightSurface::Rebuild() {
    BezierCurve* curve = bezierCurve.get();
    engine::MeshFilter* filter = meshFilter.get();
    // Leaves before Clear, so the last built mesh keeps its contents when the curve or filter goes
    // missing.
    if (!curve || !filter) return;
    if (!mesh_) mesh_ = std::make_shared<engine::Mesh>();
    mesh_->Clear();

    const std::vector<glm::vec3> curveVertices = curve->ComputeVertices();
    const std::size_t n = curveVertices.size();
    const bool skin = skinThickness != 0;
    const int rows = skin ? 3 : 2;
    const glm::vec3 d{0, skinThickness, 0};
    std::vector<glm::vec3> vertices(n * rows);
    for (std::size_t i = 0; i < n; ++i) {
        glm::vec3 local = transform().InverseTransformPoint(curveVertices[i]);
        glm::vec3 bottom{local.x, bottomHeight, local.z};
        if (!skin) {
            vertices[i] = local;
            vertices[n + i] = bottom;
        } else {
            // Rows stay in the same order for either sign. For a curve height of 2 and a bottom of
            // 0, a skin of 0.5 gives rows at 2.5, 2 and 0, and -0.5 gives 2, 1.5 and 0.
            vertices[i] = skinThickness > 0 ? local + d : local;
            vertices[n + i] = skinThickness > 0 ? local : local + d;
            vertices[2 * n + i] = bottom;
        }
    }

    // Six indices per quad: 10 samples with a skin need 9 * 6 * 2 = 108. The test for n < 2 keeps
    // n - 1 from wrapping around at 0.
    std::vector<int> indices(n < 2 ? 0 : (n - 1) * 6 * (rows - 1));
    int at = 0;
    const int count = static_cast<int>(n);
    for (int i = 0; i + 1 < count; ++i) {
        mz::ProceduralMeshUtility::AddQuad(indices, at, i, i + 1, count + i + 1, count + i, 0, flip);
        if (skin)
            mz::ProceduralMeshUtility::AddQuad(indices, at, count + i, count + i + 1, 2 * count + i + 1,
                                               2 * count + i, 0, flip);
    }
    mesh_->SetVertices(std::move(vertices));
    mesh_->SetTriangles(std::vector<std::uint32_t>(indices.begin(), indices.end()));

    if (vertexColorMode != EVertexColorMode::None) {
        std::vector<engine::Color> colors(n * rows, uniformColor);
        if (vertexColorMode == EVertexColorMode::Gradient) {
            std::vector<engine::Color> byRow =
                skin ? std::vector<engine::Color>{skinColor, topColor, bottomColor}
                     : std::vector<engine::Color>{topColor, bottomColor};
            // Vertices are stored row after row, so i / n is the row: with n = 10, vertex 12 is in
            // row 1. With n = 0 the loop does not run.
            for (std::size_t i = 0; i < colors.size(); ++i) colors[i] = byRow[i / n];
        }
        mesh_->SetColors(std::move(colors));
    }
    // Needs the new vertices and triangles in place.
    mesh_->RecalculateNormals();
    mesh_->RecalculateBounds();
    mesh_->name = curve->object().Name() + "_HeightSurface";
    filter->SetSharedMesh(mesh_);
}

}  // namespace CurvesKit
