#pragma once
// Writers of triangle indices for procedural meshes: each index gets `offset` added, and `flip`
// reverses the winding. A quad (a, b, c, d) is the triangles (a, b, d) and (d, b, c); the quad without
// corners is (0, 1, 2, 3). The array forms write at startIndex and move it past what they wrote.

#include <span>
#include <vector>

namespace mz {

class ProceduralMeshUtility {
public:
    static void AddTriangle(std::vector<int>& indices, int a, int b, int c, int offset, bool flip);
    static void AddQuad(std::vector<int>& indices, int offset, bool flip);
    static void AddQuad(std::vector<int>& indices, int a, int b, int c, int d, int offset, bool flip);

    // The array must have room for what is written.
    static void AddTriangle(std::span<int> indices, int& startIndex, int a, int b, int c, int offset, bool flip);
    static void AddQuad(std::span<int> indices, int& startIndex, int offset, bool flip);
    static void AddQuad(std::span<int> indices, int& startIndex, int a, int b, int c, int d, int offset,
                        bool flip);
};

}  // namespace mz
