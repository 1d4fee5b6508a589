/*
 * Exercises the helpers that work on a finished mesh: copying it, colouring its vertices,
 * computing its tangents and drawing its normals. Most inputs are four-vertex quads whose normals
 * and texture layout are known, so the expected values can be worked out by hand. The helpers are
 * also called with a null mesh, which they must survive. The gizmo test works on a line list
 * shared through static calls, so it clears that list before and after use.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/render/gizmos.h"
#include "toolkit/mesh/mesh_color_utility.h"
#include "toolkit/mesh/mesh_copy_utility.h"
#include "toolkit/mesh/mesh_gizmos_utility.h"
#include "toolkit/mesh/mesh_tangent_utility.h"
#include "toolkit/mesh/quad_mesh_utility.h"

namespace mz {
namespace {

using engine::Color;

// Fills the source with a value in each channel and copies it over a cube, so cube data left
// behind in the target would make a comparison fail. The second form returns a new mesh, told
// apart from the source by its serial number.
TEST(MeshCopy, EveryChannelAndSubMeshIsCopied) {
    engine::Mesh from;
    from.name = "Source";
    from.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {5, 5, 5}});
    from.SetUv({{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    from.SetUv2({{1, 1}, {1, 0}, {0, 1}, {0, 0}});
    from.SetColors({Color::White(), Color::Black(), Color(1, 0, 0), Color(0, 1, 0)});
    from.SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
    from.SetTangents({{1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, -1}, {1, 0, 0, 1}});
    engine::BoneWeight weight;
    weight.weight[0] = 1;
    from.SetBoneWeights({weight, weight, weight, weight});
    from.SetBindPoses({glm::mat4(2.0f)});
    // The mesh gets both slots before index lists are written to them: triangles in 0, a line in
    // 1.
    from.SetSubMeshCount(2);
    from.SetTriangles({0, 1, 2}, 0);
    from.SetIndices({2, 3}, engine::MeshTopology::Lines, 1);

    engine::Mesh to = engine::Mesh::Cube();
    mzMeshCopyUtility::CopyMesh(&from, to);
    EXPECT_EQ(to.name, "Source");
    EXPECT_EQ(to.Vertices(), from.Vertices());
    EXPECT_EQ(to.Uv(), from.Uv());
    EXPECT_EQ(to.Uv2(), from.Uv2());
    EXPECT_EQ(to.Colors(), from.Colors());
    EXPECT_EQ(to.Normals(), from.Normals());
    EXPECT_EQ(to.Tangents(), from.Tangents());
    ASSERT_EQ(to.BoneWeights().size(), 4u);
    EXPECT_EQ(to.BoneWeights()[3].weight[0], 1);
    EXPECT_EQ(to.BindPoses(), from.BindPoses());
    ASSERT_EQ(to.SubMeshCount(), 2);
    EXPECT_EQ(to.Indices(1), (std::vector<std::uint32_t>{2, 3}));
    EXPECT_EQ(to.Topology(1), engine::MeshTopology::Lines);
    // No triangle uses the fourth vertex, only the line sub-mesh does, yet the copied bounds must
    // reach it.
    EXPECT_EQ(to.GetBounds().Max(), glm::vec3(5, 5, 5));

    auto copy = mzMeshCopyUtility::CopyMesh(&from);
    EXPECT_EQ(copy->Vertices(), from.Vertices());
    EXPECT_NE(copy->Serial(), from.Serial()) << "a mesh of its own";

    mzMeshCopyUtility::CopyMesh(nullptr, to);
    EXPECT_TRUE(to.Vertices().empty()) << "copying none leaves the target cleared";
}

TEST(MeshColor, SettersKeepTheirOwnRules) {
    auto mesh = mzQuadMeshUtility::CreateQuadMesh(EMeshCreationAxis::Up);

    mzMeshColorUtility::SetVertexColorIntensity(mesh.get(), 0.5f);
    EXPECT_TRUE(mesh->Colors().empty()) << "intensity changes only colours that exist";

    mzMeshColorUtility::SetVertexColorAlpha(mesh.get(), 0.25f);
    EXPECT_EQ(mesh->Colors(), std::vector<Color>(4, Color(1, 1, 1, 0.25f))) << "white when there were none";

    mzMeshColorUtility::SetVertexColorIntensity(mesh.get(), 0.5f);
    // Only red, green and blue change to 0.5; the alpha of 0.25 set just before must survive.
    EXPECT_EQ(mesh->Colors(), std::vector<Color>(4, Color(0.5f, 0.5f, 0.5f, 0.25f)));

    // One colour for four vertices is a mismatch, and the setter must answer it with a full list
    // of four.
    mesh->SetColors({Color::Black()});
    mzMeshColorUtility::SetVertexColor(mesh.get(), Color(0, 0, 1));
    EXPECT_EQ(mesh->Colors(), std::vector<Color>(4, Color(0, 0, 1))) << "too few colours start anew";

    std::vector<Color> buffer = mzMeshColorUtility::CreateVertexColorBuffer(mesh.get());
    EXPECT_EQ(buffer, std::vector<Color>(4, Color::Clear()));
    // This form writes the colour into the caller's buffer as well as into the mesh, which is why
    // both are compared.
    mzMeshColorUtility::SetVertexColor(mesh.get(), Color(1, 0, 0), buffer);
    EXPECT_EQ(buffer, std::vector<Color>(4, Color(1, 0, 0)));
    EXPECT_EQ(mesh->Colors(), buffer);

    // These three calls have no expectation of their own; they pass by returning without a crash.
    mzMeshColorUtility::SetVertexColor(nullptr, Color::White());
    mzMeshColorUtility::SetVertexColorAlpha(nullptr, 1);
    mzMeshColorUtility::SetVertexColorIntensity(nullptr, 1);
    EXPECT_TRUE(mzMeshColorUtility::CreateVertexColorBuffer(nullptr).empty());
}

TEST(MeshTangents, FollowTheTextureAcrossAndMarkAMirror) {
    auto mesh = mzQuadMeshUtility::CreateQuadMesh(EMeshCreationAxis::Back);
    mzMeshTangentUtility::CalculateMeshTangents(mesh.get());
    ASSERT_EQ(mesh->Tangents().size(), 4u);
    for (glm::vec4 t : mesh->Tangents()) {
        EXPECT_NEAR(t.x, 1, 1e-5f);
        EXPECT_NEAR(t.y, 0, 1e-5f);
        EXPECT_NEAR(t.z, 0, 1e-5f);
        // Facing -z, normal x tangent points down while the texture's t runs up.
        EXPECT_EQ(t.w, -1);
    }
    // The texture flipped upside down: the sign turns over.
    mesh->SetUv({{0, 1}, {0, 0}, {1, 0}, {1, 1}});
    // The texture's t now falls from 1 at the lower corners to 0 at the upper ones, so it runs
    // down, the same way as normal x tangent, and w becomes +1.
    mzMeshTangentUtility::CalculateMeshTangents(mesh.get());
    for (glm::vec4 t : mesh->Tangents()) {
        EXPECT_NEAR(t.x, 1, 1e-5f);
        EXPECT_EQ(t.w, 1);
    }
}

TEST(MeshTangents, AMeshWithoutTextureOrNormalsForEveryVertexKeepsItsTangents) {
    engine::LogCapture log;
    auto mesh = mzQuadMeshUtility::CreateQuadMesh(EMeshCreationAxis::Up);
    // One texture coordinate for four vertices is too few, so the call must warn and leave the
    // tangents empty.
    mesh->SetUv({{0, 0}});
    mzMeshTangentUtility::CalculateMeshTangents(mesh.get());
    EXPECT_TRUE(mesh->Tangents().empty());
    // The coordinates are made whole again so that the missing normals are the sole reason for the
    // second refusal.
    mesh->SetUv({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh->SetNormals({});
    mzMeshTangentUtility::CalculateMeshTangents(mesh.get());
    EXPECT_TRUE(mesh->Tangents().empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u);
    // The null call comes after the warnings are counted, so the test does not settle whether it
    // logs.
    mzMeshTangentUtility::CalculateMeshTangents(nullptr);
}

TEST(MeshTangents, DegenerateTextureCornersAddNothingAndStayFinite) {
    auto mesh = mzQuadMeshUtility::CreateQuadMesh(EMeshCreationAxis::Back);
    // With all corners at one texture point the texture edges have zero length, and dividing by
    // their area would give infinity or NaN. Each tangent read back must still be a unit vector at
    // right angles to the normal.
    mesh->SetUv(std::vector<glm::vec2>(4, glm::vec2(0.5f)));
    mzMeshTangentUtility::CalculateMeshTangents(mesh.get());
    for (glm::vec4 t : mesh->Tangents()) {
        EXPECT_NEAR(glm::length(glm::vec3(t)), 1, 1e-5f);
        EXPECT_NEAR(glm::dot(glm::vec3(t), glm::vec3(0, 0, -1)), 0, 1e-5f) << "perpendicular to the normal";
    }
}

TEST(MeshGizmos, ANormalIsALineFromItsVertexInTheGivenColour) {
    engine::Gizmos::Clear();
    engine::Gizmos::SetColor(Color::White());
    auto mesh = mzQuadMeshUtility::CreateQuadMesh(EMeshCreationAxis::Up);
    mzMeshGizmosUtility::DrawNormalsGizmos(mesh.get(), Color(1, 0, 0), 0.5f);
    // This is a reference to the live list, so the size check after the null call would notice an
    // added line.
    const auto& lines = engine::Gizmos::Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2].from, mesh->Vertices()[2]);
    // The normal (0, 1, 0) times the length 0.5 takes the line from (0.5, 0, 0.5) to (0.5, 0.5,
    // 0.5).
    EXPECT_EQ(lines[2].to, mesh->Vertices()[2] + glm::vec3(0, 0.5f, 0));
    EXPECT_EQ(lines[2].color, Color(1, 0, 0));
    // The draw must put back the colour that was current before it, or later gizmos would turn
    // red.
    EXPECT_EQ(engine::Gizmos::GetColor(), Color::White());
    mzMeshGizmosUtility::DrawNormalsGizmos(nullptr, Color(1, 0, 0), 1);
    EXPECT_EQ(lines.size(), 4u);
    engine::Gizmos::Clear();
}

}  // namespace
}  // namespace mz
