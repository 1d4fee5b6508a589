/*
 * Checks the index lists that the triangle and quad helpers append to a vector, or write into a
 * fixed array at a position that moves on with them.
 */
#include "toolkit/mesh/procedural_mesh_utility.h"

#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace mz {
namespace {

TEST(ProceduralMeshUtility, TrianglesAndQuadsWithOffsetAndFlip) {
    std::vector<int> out;
    ProceduralMeshUtility::AddTriangle(out, 0, 1, 2, 4, true);
    EXPECT_EQ(out, (std::vector<int>{4, 6, 5}));
    out.clear();
    ProceduralMeshUtility::AddQuad(out, 0, false);
    EXPECT_EQ(out, (std::vector<int>{0, 1, 3, 3, 1, 2}));
    out.clear();
    // The offset turns 10 to 13 into 11 to 14; unflipped that is 11, 12, 14, 14, 12, 13, and the
    // flip swaps the last two of each triangle.
    ProceduralMeshUtility::AddQuad(out, 10, 11, 12, 13, 1, true);
    EXPECT_EQ(out, (std::vector<int>{11, 14, 12, 14, 13, 12}));
}

TEST(ProceduralMeshUtility, ArrayFormsWriteAtTheStartAndMoveItOn) {
    std::array<int, 9> out{};
    int at = 3;
    ProceduralMeshUtility::AddQuad(out, at, 0, false);
    EXPECT_EQ(at, 9);
    EXPECT_EQ(out, (std::array<int, 9>{0, 0, 0, 0, 1, 3, 3, 1, 2}));
    engine::LogCapture log;
    ProceduralMeshUtility::AddTriangle(out, at, 0, 1, 2, 0, false);
    EXPECT_EQ(at, 9) << "no room: nothing written";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no room"));
}

}  // namespace
}  // namespace mz
