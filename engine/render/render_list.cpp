/*
 * Stores each geometry draw as a range of the shared vertex and index arrays, measured between
 * BeginGeometry and EndGeometry, so pairs must not nest.
 */
#include "engine/render/render_list.h"

namespace engine {

GeometryDraw& RenderList::BeginGeometry() {
    GeometryDraw& g = geometry.emplace_back();
    g.firstVertex = static_cast<std::uint32_t>(vertices.size());
    g.firstIndex = static_cast<std::uint32_t>(indices.size());
    return g;
}

void RenderList::EndGeometry() {
    GeometryDraw& g = geometry.back();
    g.vertexCount = static_cast<std::uint32_t>(vertices.size()) - g.firstVertex;
    g.indexCount = static_cast<std::uint32_t>(indices.size()) - g.firstIndex;
    // An incomplete draw is removed with whatever it appended, leaving no stray vertices behind.
    if (g.indexCount == 0 || g.vertexCount == 0) {
        vertices.resize(g.firstVertex);
        indices.resize(g.firstIndex);
        geometry.pop_back();
    }
}

void RenderList::Clear() {
    sprites.clear();
    meshes.clear();
    geometry.clear();
    vertices.clear();
    indices.clear();
}

}  // namespace engine
