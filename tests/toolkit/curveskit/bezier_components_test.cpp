/*
 * Runs the components that turn a Bezier curve into something else: an edge collider's points, a
 * filled strip of mesh under the curve, and positions for a row of objects. Each test builds a
 * small, nearly always straight curve, attaches the component, and then either lets a frame pass
 * or calls the update directly before reading the result. The collider and the surface work from
 * the curve's sampled vertices, so verticesBySegment fixes the sizes expected here. Missing parts
 * are tested too: a component without its curve or mesh filter must leave things as they were.
 */
#include <algorithm>
#include <cstdint>

#include <gtest/gtest.h>

#include "curve_fixture.h"
#include "engine/physics2d/edge_collider2d.h"
#include "engine/render/mesh_renderer.h"
#include "support/vector_expect.h"
#include "toolkit/curveskit/bezier_curve_2d_mesh_height_surface.h"
#include "toolkit/curveskit/bezier_curve_collider.h"
#include "toolkit/curveskit/bezier_curve_place_transforms.h"

namespace CurvesKit {
namespace {

using engine::Color;
using engine::test::ExpectNear;

// An empty subclass, so that the collider and surface tests run under their own suite name on the
// shared curve fixture.
class BezierComponentsTest : public test::CurveTest {};

TEST_F(BezierComponentsTest, TheColliderTakesTheVerticesInItsOwnPlane) {
    BezierCurve* curve = MakeCurve({{{0, 0, 0}}, {{4, 2, 1}}});
    curve->verticesBySegment = 5;
    engine::Object& o = curve->object();
    // The points are children of the curve's object, so curve and collider move together and the
    // local coordinates stay (0, 0) and (4, 2).
    o.transform().SetPosition({1, 0, 0});  // moves the points with it
    auto* edge = o.AddComponent<engine::EdgeCollider2D>();
    // Added last on purpose: adding it is enough to find the curve and the edge collider on the
    // same object and to fill in the points, with no frame in between.
    auto* fit = o.AddComponent<BezierCurve_Collider>();
    EXPECT_EQ(fit->bezierCurve.get(), curve);
    ASSERT_EQ(edge->Points().size(), 5u);
    ExpectNear(glm::vec3(edge->Points()[0], 0), {0, 0, 0});
    ExpectNear(glm::vec3(edge->Points()[4], 0), {4, 2, 0});

    // SetPosition takes a world position. Less the object's (1, 0, 0) it becomes the local (0, 6)
    // expected below.
    curve->points[1]->transform().SetPosition({1, 6, 0});
    fit->Refresh();
    ExpectNear(glm::vec3(edge->Points()[4], 0), {0, 6, 0});
}

TEST_F(BezierComponentsTest, TheColliderWithoutACurveOrWithTooFewPointsStaysAsItWas) {
    engine::Object* bare = engine::Object::Create("Bare");
    auto* edge = bare->AddComponent<engine::EdgeCollider2D>();
    // Whatever a fresh collider holds is taken as the reference, so the test does not depend on
    // the engine's default points.
    std::vector<glm::vec2> before = edge->Points();
    auto* fit = bare->AddComponent<BezierCurve_Collider>();
    EXPECT_EQ(edge->Points(), before);
    // A single point makes no segment and so yields no vertices. An empty list must not replace
    // the collider's points, and this counts as an ordinary state, not an error in the log.
    fit->bezierCurve = MakeCurve({{{3, 3, 0}}});
    fit->UpdateCollider();
    EXPECT_EQ(edge->Points(), before);
    EXPECT_EQ(capture_.Count(engine::LogLevel::Error), 0u);
}

// One row of the table. With n vertices along the curve a plain surface has 2 rows and a skinned
// one has 3; each strip between two rows has n - 1 quads of 6 indices. For n = 4 that gives 8 and
// 18, or 12 and 36.
struct SurfaceCase {
    const char* name;
    float skin;
    EVertexColorMode mode;
    size_t vertices, indices;
    // Listed from the top row down. Empty means the mesh must carry no colours at all.
    std::vector<Color> rowColors;  // one per row, or none
};

class HeightSurfaceTest : public test::CurveTest, public ::testing::WithParamInterface<SurfaceCase> {};

TEST_P(HeightSurfaceTest, RowsQuadsAndColours) {
    const SurfaceCase& c = GetParam();
    BezierCurve* curve = MakeCurve({{{0, 2, 0}}, {{4, 3, 0}}});
    // One segment with 4 vertices, so n is 4 in every case of the table.
    curve->verticesBySegment = 4;
    engine::Object* ground = engine::Object::Create("Ground");
    ground->AddComponent<engine::MeshFilter>();
    auto* surface = ground->AddComponent<BezierCurve_2DMesh_HeightSurface>();
    surface->bezierCurve = curve;
    surface->bottomHeight = -1;
    surface->skinThickness = c.skin;
    surface->vertexColorMode = c.mode;
    // Uniform and skin colours differ from each other and from the white and black of the
    // gradient, so a row that took the wrong source shows up.
    surface->uniformColor = Color(0, 0, 1);
    surface->skinColor = Color(0, 1, 0);
    // The surface is never rebuilt by hand here: one frame has to be enough to pick up the fields
    // set above.
    rt_.Step(0.02f);

    const engine::Mesh& mesh = *surface->Mesh();
    EXPECT_EQ(ground->GetComponent<engine::MeshFilter>()->SharedMesh(), surface->Mesh());
    EXPECT_EQ(mesh.name, "Curve_HeightSurface");
    ASSERT_EQ(mesh.Vertices().size(), c.vertices);
    ASSERT_EQ(mesh.Indices().size(), c.indices);
    const size_t n = 4;
    // A positive skin adds a row above the curve, so the top is 2 + 0.5 = 2.5. A negative one goes
    // below it, and the curve itself stays the first row at 2.
    float topY = c.skin > 0 ? 2 + c.skin : 2;
    ExpectNear(mesh.Vertices()[0], {0, topY, 0});
    // Counting back from the end finds the bottom row with or without a skin: 8 - 4 = 4 or 12 - 4
    // = 8. It is flat at bottomHeight, whatever the curve does.
    ExpectNear(mesh.Vertices()[c.vertices - n], {0, -1, 0});  // the bottom row
    ExpectNear(mesh.Vertices()[c.vertices - 1], {4, -1, 0});
    // The first quad (0, 1, n + 1, n) as the triangles (0, 1, n) and (n, 1, n + 1).
    EXPECT_EQ(std::vector<std::uint32_t>(mesh.Indices().begin(), mesh.Indices().begin() + 6),
              (std::vector<std::uint32_t>{0, 1, 4, 4, 1, 5}));
    if (c.rowColors.empty()) {
        EXPECT_TRUE(mesh.Colors().empty());
    } else {
        ASSERT_EQ(mesh.Colors().size(), c.vertices);
        // Integer division turns a vertex index into its row: with n = 4, vertex 5 is in row 1.
        for (size_t i = 0; i < c.vertices; ++i) EXPECT_EQ(mesh.Colors()[i], c.rowColors[i / n]) << i;
    }
    for (glm::vec3 normal : mesh.Normals()) ExpectNear(normal, {0, 0, -1});
}

// The lambda uses the case name as the test name, so names must be unique and made of letters,
// digits or underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    Surfaces, HeightSurfaceTest,
    ::testing::Values(
        SurfaceCase{"Plain", 0, EVertexColorMode::None, 8, 18, {}},
        SurfaceCase{"Uniform", 0, EVertexColorMode::Uniform, 8, 18, {Color(0, 0, 1), Color(0, 0, 1)}},
        SurfaceCase{"Gradient", 0, EVertexColorMode::Gradient, 8, 18, {Color::White(), Color::Black()}},
        SurfaceCase{"SkinAbove", 0.5f, EVertexColorMode::Gradient, 12, 36,
                    {Color(0, 1, 0), Color::White(), Color::Black()}},
        SurfaceCase{"SkinBelow", -0.5f, EVertexColorMode::None, 12, 36, {}}),
    [](const ::testing::TestParamInfo<SurfaceCase>& info) { return std::string(info.param.name); });

TEST_F(BezierComponentsTest, TheSurfaceFlipsItsWindingAndLeavesAZeroWidthQuadBetweenSegments) {
    BezierCurve* curve = MakeCurve({{{0, 1, 0}}, {{1, 1, 0}}, {{2, 1, 0}}});
    engine::Object* ground = engine::Object::Create("Ground");
    ground->AddComponent<engine::MeshFilter>();
    auto* surface = ground->AddComponent<BezierCurve_2DMesh_HeightSurface>();
    surface->bezierCurve = curve;
    surface->flip = true;
    surface->Rebuild();
    const engine::Mesh& mesh = *surface->Mesh();
    // Two segments of the default 10 vertices make 20 a row, and the point they share is stored
    // twice, as 9 and 10. The quad between them has no width but is still built, hence 19 quads
    // and not 18.
    EXPECT_EQ(mesh.Vertices()[9], mesh.Vertices()[10]);
    EXPECT_EQ(mesh.Indices().size(), 19u * 6);
    // Unflipped, the first triangle would be (0, 1, 20). Swapping its last two corners reverses
    // the winding, and the normals turn from -z to +z with it.
    EXPECT_EQ(std::vector<std::uint32_t>(mesh.Indices().begin(), mesh.Indices().begin() + 3),
              (std::vector<std::uint32_t>{0, 20, 1}));
    for (glm::vec3 normal : mesh.Normals()) ExpectNear(normal, {0, 0, 1});
}

TEST_F(BezierComponentsTest, TheSurfaceOfTooShortACurveIsEmptyAndNothingHappensWithoutItsParts) {
    engine::Object* ground = engine::Object::Create("Ground");
    auto* surface = ground->AddComponent<BezierCurve_2DMesh_HeightSurface>();
    // One point is too few for a surface, but the first check is about the missing filter; the
    // curve's shortness matters once the filter is there.
    surface->bezierCurve = MakeCurve({{{0, 1, 0}}});
    rt_.Step(0.02f);
    EXPECT_EQ(surface->Mesh(), nullptr) << "no mesh filter: nothing happens";

    auto* filter = ground->AddComponent<engine::MeshFilter>();
    rt_.Step(0.02f);
    ASSERT_NE(surface->Mesh(), nullptr) << "the filter is found again every frame";
    // With a filter but no vertices the mesh exists and is empty, so a curve that shrinks to one
    // point would not leave an old shape on display.
    EXPECT_TRUE(surface->Mesh()->Vertices().empty());
    EXPECT_TRUE(surface->Mesh()->Indices().empty());
    EXPECT_EQ(filter->SharedMesh(), surface->Mesh());
}

TEST_F(BezierComponentsTest, TheSurfaceFollowsTheCurveEveryFrameIntoTheSameMesh) {
    BezierCurve* curve = MakeCurve({{{0, 1, 0}}, {{2, 1, 0}}});
    engine::Object* ground = engine::Object::Create("Ground");
    ground->AddComponent<engine::MeshFilter>();
    auto* surface = ground->AddComponent<BezierCurve_2DMesh_HeightSurface>();
    surface->bezierCurve = curve;
    rt_.Step(0.02f);
    // Holding a reference keeps the first mesh alive, so a new mesh could not turn up at the same
    // address and pass the comparison below.
    std::shared_ptr<engine::Mesh> mesh = surface->Mesh();
    curve->points[1]->transform().SetPosition({2, 5, 0});
    rt_.Step(0.02f);
    EXPECT_EQ(surface->Mesh(), mesh);
    // Index 9 is the end of the top row, as the default is 10 vertices for the one segment.
    ExpectNear(mesh->Vertices()[9], {2, 5, 0});
}

TEST_F(BezierComponentsTest, ASurfacePastSixteenBitIndicesKeepsEveryIndex) {
    BezierCurve* curve = MakeCurve({{{0, 1, 0}}, {{100, 1, 0}}});
    // Two rows of 40000 make 80000 vertices, beyond the 65536 that a 16-bit index can address. Cut
    // to 16 bits, 79999 would become 14463.
    curve->verticesBySegment = 40000;
    engine::Object* ground = engine::Object::Create("Ground");
    ground->AddComponent<engine::MeshFilter>();
    auto* surface = ground->AddComponent<BezierCurve_2DMesh_HeightSurface>();
    surface->bezierCurve = curve;
    surface->Rebuild();
    const engine::Mesh& mesh = *surface->Mesh();
    ASSERT_EQ(mesh.Vertices().size(), 80000u);
    std::uint32_t highest = 0;
    for (std::uint32_t index : mesh.Indices()) highest = std::max(highest, index);
    EXPECT_EQ(highest, 79999u);
    // The last quad ends with the triangle (79998, 39999, 79999), so the entry before the last is
    // the end of the top row.
    EXPECT_EQ(mesh.Indices()[mesh.Indices().size() - 2], 39999u);
}

class PlaceTransformsTest : public test::CurveTest {
protected:
    // Builds a parent with the given number of children and a placer on it. The curve may be null.
    // The placer's transforms list stays empty until UpdatePlacement gathers the children.
    BezierCurve_PlaceTransforms* MakePlacer(BezierCurve* curve, int children) {
        engine::Object* row = engine::Object::Create("Row");
        for (int i = 0; i < children; ++i) engine::Object::Create("Item", row);
        auto* placer = row->AddComponent<BezierCurve_PlaceTransforms>();
        placer->bezierCurve = curve;
        return placer;
    }
    // World x of the i-th placed object. Call it after UpdatePlacement, since the list is not
    // filled before and the index is not checked.
    float X(BezierCurve_PlaceTransforms* placer, int i) const { return placer->transforms[i]->transform().Position().x; }
};

TEST_F(PlaceTransformsTest, PercentModeSpreadsTheChildrenFromStartToEnd) {
    BezierCurve* curve = MakeCurve({{{0, 0, 0}}, {{3, 0, 0}}});
    auto* placer = MakePlacer(curve, 3);
    placer->UpdatePlacement();
    // Child i of n gets i / (n - 1): 0, 1/2 and 2/2 for three children. A lone child would divide
    // by zero and is given 0 instead.
    EXPECT_EQ(placer->percents, (std::vector<float>{0, 0.5f, 1}));
    EXPECT_EQ(placer->GetPercent(1), 0.5f);
    EXPECT_EQ(X(placer, 0), 0);
    EXPECT_NEAR(X(placer, 1), 1.5f, 1e-5f);
    EXPECT_EQ(X(placer, 2), 3);

    auto* lone = MakePlacer(curve, 1);
    lone->UpdatePlacement();
    EXPECT_EQ(lone->percents, (std::vector<float>{0})) << "a lone child sits on the start";

    // An index out of range answers 0 and logs an error; it neither grows the list nor throws.
    EXPECT_EQ(placer->GetPercent(5), 0);
    EXPECT_TRUE(capture_.Contains(engine::LogLevel::Error, "no placed object at index 5"));
}

TEST_F(PlaceTransformsTest, SpacingModeWalksTheDistanceAndParksTheRestOnTheEnd) {
    BezierCurve* curve = MakeCurve({{{0, 0, 0}}, {{3, 0, 0}}});
    auto* placer = MakePlacer(curve, 5);
    placer->placementMode = EPlacementMode::Spacing;
    placer->UpdatePlacement();
    ASSERT_EQ(placer->percents.size(), 5u);
    EXPECT_EQ(X(placer, 0), 0);
    // A child stops at the first step that reaches the spacing of 1, so gaps run slightly over and
    // never under. The fourth child is left out: the overshoot adds up, so less than 1 may remain
    // before the end at 3.
    for (int i = 1; i <= 2; ++i) {
        EXPECT_GE(X(placer, i) - X(placer, i - 1), 1) << i;
        EXPECT_LT(X(placer, i) - X(placer, i - 1), 1.1f) << i;
    }
    EXPECT_EQ(X(placer, 4), 3);
    EXPECT_EQ(placer->percents[4], 1);

    // With a step of 0 the walk would never advance. The placer gives up with a warning and clears
    // the percents from the run before.
    placer->spacing.step = 0;
    placer->UpdatePlacement();
    EXPECT_TRUE(placer->percents.empty());
    EXPECT_TRUE(capture_.Contains(engine::LogLevel::Warning, "nothing is placed"));
}

TEST_F(PlaceTransformsTest, WithoutACurveOrAutoFillTheSceneKeepsItsOwn) {
    auto* placer = MakePlacer(nullptr, 2);
    // The row has two children, but this list names one object from elsewhere. Had the children
    // been gathered in spite of the missing curve, the size would be 2.
    placer->transforms.emplace_back(engine::Object::Create("Elsewhere"));
    placer->UpdatePlacement();
    EXPECT_EQ(placer->transforms.size(), 1u) << "without a curve nothing happens";

    placer->bezierCurve = MakeCurve({{{5, 0, 0}}, {{6, 0, 0}}});
    // With a curve set, autoFill would now replace the list by the two children. Switched off, the
    // object from elsewhere stays, and being alone it goes to the curve's start.
    placer->autoFill = false;
    placer->UpdatePlacement();
    ASSERT_EQ(placer->transforms.size(), 1u);
    EXPECT_EQ(placer->transforms[0]->transform().Position(), glm::vec3(5, 0, 0));
}

}  // namespace
}  // namespace CurvesKit
