/*
 * Emits triangle indices either by appending to a vector or by writing into a fixed array at a
 * running position. Both forms take their corner order from one helper, and quads are built from
 * two triangle calls, so winding and offset are handled in a single place.
 */
#include "toolkit/mesh/procedural_mesh_utility.h"

#include <array>

#include "engine/core/log.h"

namespace mz {
namespace {

// Flipping swaps the last two corners and keeps the first: (0, 1, 2) with offset 4 gives 4, 5, 6,
// or 4, 6, 5 flipped.
std::array<int, 3> Triangle(int a, int b, int c, int offset, bool flip) {
    return flip ? std::array<int, 3>{a + offset, c + offset, b + offset}
                : std::array<int, 3>{a + offset, b + offset, c + offset};
}

}  // namespace

void ProceduralMeshUtility::AddTriangle(std::vector<int>& indices, int a, int b, int c, int offset, bool flip) {
    for (int index : Triangle(a, b, c, offset, flip)) indices.push_back(index);
}

void ProceduralMeshUtility::AddQuad(std::vector<int>& indices, int offset, bool flip) {
    AddQuad(indices, 0, 1, 2, 3, offset, flip);
}

void ProceduralMeshUtility::AddQuad(std::vector<int>& indices, int a, int b, int c, int d, int offset, bool flip) {
    // The two triangles share the edge b-d and wind the same way; corners 0 to 3 give 0, 1, 3, 3,
    // 1, 2.
    AddTriangle(indices, a, b, d, offset, flip);
    AddTriangle(indices, d, b, c, offset, flip);
}

void ProceduralMeshUtility::AddTriangle(std::span<int> indices, int& startIndex, int a, int b, int c, int offset,
                                        bool flip) {
    // The sign is tested before the cast, since a negative value would become a huge unsigned one.
    // In an array of 6, index 3 fits and 4 is refused, with startIndex unmoved.
    if (startIndex < 0 || static_cast<std::size_t>(startIndex) + 3 > indices.size()) {
        engine::Log::Error("ProceduralMeshUtility: no room for a triangle at index " + std::to_string(startIndex));
        return;
    }
    for (int index : Triangle(a, b, c, offset, flip)) indices[startIndex++] = index;
}

void ProceduralMeshUtility::AddQuad(std::span<int> indices, int& startIndex, int offset, bool flip) {
    AddQuad(indices, startIndex, 0, 1, 2, 3, offset, flip);
}

void ProceduralMeshUtility::AddQuad(std::span<int> indices, int& startIndex, int a, int b, int c, int d, int offset,
                                    bool flip) {
    // startIndex is passed by reference, so this call moves it by 3 and the second triangle lands
    // right behind.
    AddTriangle(indices, startIndex, a, b, d, offset, flip);
    AddTriangle(indices, startIndex, d, b, c, offset, flip);
}

}  // namespace mz
