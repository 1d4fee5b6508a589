/*
 * Pins what the quad and triangle builders produce for an axis: corner order, index winding,
 * texture coordinates, normals and bounds. The axis helper supplies a width, a height and a facing
 * vector, and the first test fixes these against a table written by hand. A later quad test takes
 * its expected corner and normal from that same helper, so its result rests on the table being
 * right.
 */
#include <gtest/gtest.h>

#include "support/vector_expect.h"
#include "toolkit/mesh/mesh_creation_utility.h"
#include "toolkit/mesh/quad_mesh_utility.h"
#include "toolkit/mesh/triangle_mesh_utility.h"

namespace mz {
namespace {

using engine::test::ExpectNear;

TEST(MeshCreationAxis, EveryAxisGivesItsWidthHeightAndFacing) {
    // In each row the facing is height cross width, for example (0, 0, 1) x (1, 0, 0) = (0, 1, 0)
    // for Up. A changed row must keep that order or the shape would face the other way. The last
    // row casts a value with no named axis and expects the same vectors as Up.
    struct Case {
        EMeshCreationAxis axis;
        glm::vec3 x, y, n;
    } cases[] = {
        {EMeshCreationAxis::Up, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {EMeshCreationAxis::Down, {-1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
        {EMeshCreationAxis::Forward, {-1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {EMeshCreationAxis::Back, {1, 0, 0}, {0, 1, 0}, {0, 0, -1}},
        {EMeshCreationAxis::Right, {0, 0, 1}, {0, 1, 0}, {1, 0, 0}},
        {EMeshCreationAxis::Left, {0, 0, -1}, {0, 1, 0}, {-1, 0, 0}},
        {static_cast<EMeshCreationAxis>(9), {1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.axis));
        auto [x, y, n] = mzMeshCreationUtility::GetMeshCreationAxisVectors(c.axis);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
        EXPECT_EQ(n, c.n);
        EXPECT_EQ(mzMeshCreationUtility::GetMeshCreationAxisVector(c.axis), c.n);
    }
}

TEST(QuadMesh, AUnitQuadFacingUpLiesInTheGroundPlane) {
    auto mesh = mzQuadMeshUtility::CreateQuadMesh(EMeshCreationAxis::Up);
    ASSERT_EQ(mesh->Vertices().size(), 4u);
    ExpectNear(mesh->Vertices()[0], {-0.5f, 0, -0.5f});
    ExpectNear(mesh->Vertices()[1], {-0.5f, 0, 0.5f});
    ExpectNear(mesh->Vertices()[2], {0.5f, 0, 0.5f});
    ExpectNear(mesh->Vertices()[3], {0.5f, 0, -0.5f});
    // Both triangles start at corner 0 and wind so that their edges' cross product points along
    // the normal: (0, 0, 1) x (1, 0, 1) = (0, 1, 0) for the first.
    EXPECT_EQ(mesh->Indices(), (std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(mesh->Uv(), (std::vector<glm::vec2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}}));
    for (glm::vec3 n : mesh->Normals()) ExpectNear(n, {0, 1, 0});
    ExpectNear(mesh->GetBounds().size, {1, 0, 1});
}

TEST(QuadMesh, EveryAxisFacesItsOwnWayAtItsSize) {
    for (int a = 0; a < 6; ++a) {
        auto axis = static_cast<EMeshCreationAxis>(a);
        SCOPED_TRACE(a);
        auto mesh = mzQuadMeshUtility::CreateQuadMesh(axis, {2, 4});
        auto [x, y, n] = mzMeshCreationUtility::GetMeshCreationAxisVectors(axis);
        for (glm::vec3 normal : mesh->Normals()) ExpectNear(normal, n);
        // Corner 2 is half the width plus half the height from the centre, so a size of {2, 4}
        // gives 1 along x and 2 along y.
        ExpectNear(mesh->Vertices()[2], x * 1.0f + y * 2.0f);
    }
}

TEST(QuadMesh, AnOffsetMovesTheShapeAndARebuildDropsWhatTheMeshHeld) {
    // Starting from a cube means that leftover vertices or indices would show up in the counts
    // below.
    engine::Mesh mesh = engine::Mesh::Cube();
    mzQuadMeshUtility::MakeIntoAQuadMesh(mesh, EMeshCreationAxis::Back, {1, 1}, {0, 0, 3});
    ASSERT_EQ(mesh.Vertices().size(), 4u);
    EXPECT_EQ(mesh.Indices().size(), 6u);
    ExpectNear(mesh.Vertices()[0], {-0.5f, -0.5f, 3});
    ExpectNear(mesh.GetBounds().center, {0, 0, 3});
}

TEST(TriangleMesh, IsocelesAndEquilateralCorners) {
    auto equilateral = mzTriangleMeshUtility::CreateTriangleMesh(ETriangleType::Equilateral,
                                                                 EMeshCreationAxis::Back, {2, 2});
    ASSERT_EQ(equilateral->Vertices().size(), 3u);
    // The corners lie one unit from the origin, at cos 30 = 0.8660254 across and -0.5 down, so a
    // size of 2 is not the side length, which is about 1.732.
    ExpectNear(equilateral->Vertices()[0], {-0.8660254f, -0.5f, 0});
    ExpectNear(equilateral->Vertices()[1], {0, 1, 0});
    ExpectNear(equilateral->Vertices()[2], {0.8660254f, -0.5f, 0});
    for (glm::vec3 n : equilateral->Normals()) ExpectNear(n, {0, 0, -1});

    auto isoceles = mzTriangleMeshUtility::CreateTriangleMesh(ETriangleType::Isoceles, EMeshCreationAxis::Up);
    ExpectNear(isoceles->Vertices()[0], {-0.5f, 0, -0.5f});
    ExpectNear(isoceles->Vertices()[1], {0, 0, 0.5f});
    ExpectNear(isoceles->Vertices()[2], {0.5f, 0, -0.5f});
    EXPECT_EQ(isoceles->Indices(), (std::vector<std::uint32_t>{0, 1, 2}));
    EXPECT_EQ(isoceles->Uv(), (std::vector<glm::vec2>{{0, 0}, {0.5f, 1}, {1, 0}}));
    for (glm::vec3 n : isoceles->Normals()) ExpectNear(n, {0, 1, 0});
}

}  // namespace
}  // namespace mz
