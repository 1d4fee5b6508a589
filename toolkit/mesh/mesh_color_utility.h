#pragma once
// Vertex colours of a mesh, one per vertex: set them all, change only their alpha or only their
// red, green and blue, or make a zeroed buffer to fill. A missing mesh changes nothing.

#include <vector>

#include "engine/core/color.h"
#include "engine/render/mesh.h"

namespace mz {

class mzMeshColorUtility {
public:
    // Every vertex takes the colour; colours missing or fewer than the vertices start anew.
    static void SetVertexColor(engine::Mesh* mesh, engine::Color color);
    // Fills the given buffer with the colour and gives it to the mesh.
    static void SetVertexColor(engine::Mesh* mesh, engine::Color color, std::vector<engine::Color>& colors);
    // Every alpha takes the value; colours of another count than the vertices start anew as white.
    static void SetVertexColorAlpha(engine::Mesh* mesh, float alpha);
    // Red, green and blue of the colours the mesh has take the intensity; alpha stays. A mesh
    // without colours keeps none.
    static void SetVertexColorIntensity(engine::Mesh* mesh, float intensity);
    // Zeroed colours, one per vertex (none for a missing mesh).
    static std::vector<engine::Color> CreateVertexColorBuffer(const engine::Mesh* mesh);
};

}  // namespace mz
