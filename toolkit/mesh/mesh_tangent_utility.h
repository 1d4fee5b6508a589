#pragma once
// Tangents from positions, texture coordinates and normals, triangle by triangle in texture space:
// each vertex gets the sum of its triangles' s directions made perpendicular to
// its normal, with w = -1 where the t directions say the texture is mirrored.

#include "engine/render/mesh.h"

namespace mz {

class mzMeshTangentUtility {
public:
    // A mesh whose texture coordinates or normals do not cover every vertex keeps its tangents (a
    // warning says so); a triangle whose texture corners are degenerate adds nothing.
    static void CalculateMeshTangents(engine::Mesh* mesh);
};

}  // namespace mz
