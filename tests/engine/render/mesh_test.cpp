/*
 * Checks mesh data without a runtime: derived normals, tangents and bounds, sub-mesh topology,
 * blend shapes, and the serial and version numbers. The serial belongs to the mesh object and
 * survives a refill, while the version rises when the content is replaced.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/render/mesh.h"

namespace engine {
namespace {

bool Finite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

TEST(MeshTest, RecalculatedNormalsFaceTheViewerOfClockwiseFaces) {
    Mesh quad = Mesh::Quad();
    // A copy by value, since RecalculateNormals overwrites the mesh's own array.
    std::vector<glm::vec3> authored = quad.Normals();
    quad.RecalculateNormals();
    for (size_t i = 0; i < authored.size(); ++i) EXPECT_EQ(quad.Normals()[i], authored[i]);
    EXPECT_EQ(quad.Normals()[0], glm::vec3(0, 0, -1));
}

TEST(MeshTest, ZeroAreaFacesLeaveNormalsFinite) {
    Mesh m;
    // Two collapsed quads: every face has zero area.
    m.SetVertices({{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 2, 2}});
    // Faces 0,1,2 and 1,3,2 collapse to a line because vertices 0 and 1 coincide, as do 2 and 3;
    // face 4,4,4 is a point. Their cross products are zero, so a plain normalise would divide by
    // zero.
    m.SetTriangles({0, 1, 2, 1, 3, 2, 4, 4, 4});
    m.RecalculateNormals();
    ASSERT_EQ(m.Normals().size(), 5u);
    for (glm::vec3 n : m.Normals()) {
        EXPECT_TRUE(Finite(n));
        EXPECT_NEAR(glm::length(n), 1.0f, 1e-5f);
    }
    m.RecalculateTangents();
    for (glm::vec4 t : m.Tangents()) EXPECT_TRUE(Finite(glm::vec3(t)));
}

TEST(MeshTest, BoundsFollowTheVertices) {
    Mesh m;
    m.SetVertices({{-1, 0, 2}, {3, 4, 2}, {0, -2, 5}});
    EXPECT_EQ(m.GetBounds().Min(), glm::vec3(-1, -2, 2));
    EXPECT_EQ(m.GetBounds().Max(), glm::vec3(3, 4, 5));
}

TEST(MeshTest, SubMeshesKeepTheirTopology) {
    Mesh m = Mesh::Cube();
    // Writing sub-mesh 2 of a one-part cube grows the list to three and leaves sub-mesh 1 empty.
    m.SetIndices({0, 1, 1, 2}, MeshTopology::Lines, 2);
    EXPECT_EQ(m.SubMeshCount(), 3);
    EXPECT_TRUE(m.Indices(1).empty());
    EXPECT_EQ(m.Topology(2), MeshTopology::Lines);
    EXPECT_EQ(m.Triangles().size(), 36u) << "lines are not triangles";
    EXPECT_TRUE(m.Indices(9).empty());
    LogCapture log;
    m.SetIndices({0}, MeshTopology::Points, -1);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

TEST(MeshTest, RefillingReusesStorageAndKeepsTheSerial) {
    Mesh m = Mesh::Sphere(1, 24);
    const auto serial = m.Serial();
    const glm::vec3* storage = m.Vertices().data();
    auto copy = m.Vertices();
    m.Clear();
    EXPECT_TRUE(m.Vertices().empty());
    Mesh source;
    // Same vertex count as before, so the capacity that Clear kept is enough and the data pointer
    // need not change.
    source.SetVertices(copy);
    auto version = m.Version();
    m = source;
    EXPECT_EQ(m.Serial(), serial);
    EXPECT_GT(m.Version(), version);
    EXPECT_EQ(m.Vertices().data(), storage) << "assignment fits into the old capacity";
    Mesh other(m);
    EXPECT_NE(other.Serial(), m.Serial());
}

TEST(MeshTest, BlendShapesMustMatchTheVertexCount) {
    Mesh m = Mesh::Quad();
    LogCapture log;
    // One delta for four vertices, so the shape is refused.
    m.AddBlendShape({"Bad", {{0, 0, 0}}, {}});
    EXPECT_EQ(m.BlendShapeCount(), 0);
    m.AddBlendShape({"Smile", std::vector<glm::vec3>(4, glm::vec3(0, 1, 0)), {}});
    EXPECT_EQ(m.BlendShapeIndex("Smile"), 0);
    EXPECT_EQ(m.BlendShapeIndex("Frown"), -1);
}

}  // namespace
}  // namespace engine
