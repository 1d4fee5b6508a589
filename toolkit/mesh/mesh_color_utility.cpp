/*
 * Edits a mesh's vertex colours by copying the colour array, changing the copy and giving it back
 * through SetColors, so nothing reaches the mesh until that last call.
 */
#include "toolkit/mesh/mesh_color_utility.h"

namespace mz {

void mzMeshColorUtility::SetVertexColor(engine::Mesh* mesh, engine::Color color) {
    if (!mesh) return;
    std::vector<engine::Color> colors = mesh->Colors();
    // A longer array keeps its length; only a shorter one is rebuilt to match the vertices.
    if (colors.size() < mesh->Vertices().size()) colors.assign(mesh->Vertices().size(), color);
    SetVertexColor(mesh, color, colors);
}

void mzMeshColorUtility::SetVertexColor(engine::Mesh* mesh, engine::Color color,
                                        std::vector<engine::Color>& colors) {
    // The buffer's own size decides how many colours there are, and it is filled even when the
    // mesh is null.
    for (engine::Color& c : colors) c = color;
    if (mesh) mesh->SetColors(colors);
}

void mzMeshColorUtility::SetVertexColorAlpha(engine::Mesh* mesh, float alpha) {
    if (!mesh) return;
    std::vector<engine::Color> colors = mesh->Colors();
    if (colors.size() != mesh->Vertices().size()) colors.assign(mesh->Vertices().size(), engine::Color::White());
    for (engine::Color& c : colors) c.a = alpha;
    mesh->SetColors(std::move(colors));
}

void mzMeshColorUtility::SetVertexColorIntensity(engine::Mesh* mesh, float intensity) {
    if (!mesh) return;
    std::vector<engine::Color> colors = mesh->Colors();
    // The old alpha is read before the colour is replaced: intensity 0.5 turns (1, 0, 0, 0.25)
    // into (0.5, 0.5, 0.5, 0.25).
    for (engine::Color& c : colors) c = {intensity, intensity, intensity, c.a};
    mesh->SetColors(std::move(colors));
}

std::vector<engine::Color> mzMeshColorUtility::CreateVertexColorBuffer(const engine::Mesh* mesh) {
    return std::vector<engine::Color>(mesh ? mesh->Vertices().size() : 0, engine::Color::Clear());
}

}  // namespace mz
