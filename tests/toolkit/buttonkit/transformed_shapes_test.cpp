/*
 * Checks flat rectangles and polygons, defined in a local XY plane, against world, pixel and
 * viewport numbers worked out by hand. A screen pixel becomes a camera ray, the ray meets the
 * shape's plane, and that hit is tested in the shape's local space; a world point needs no camera,
 * but a polygon given one follows the line of sight instead. The orthographic camera shows 4.5 x 8
 * units at 100 pixels a unit, so pixel (225, 400) looks at world (0, 0) and the other pixels in
 * the tests follow from that.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/math.h"
#include "engine/render/gizmos.h"
#include "toolkit/buttonkit/geometry/polygon2d_with_transform.h"
#include "toolkit/buttonkit/geometry/polygon_shape.h"
#include "toolkit/buttonkit/geometry/rectangle.h"
#include "toolkit/buttonkit/geometry/rectangle_shape.h"
#include "toolkit/buttonkit/geometry/space2d_utility.h"
#include "touch_fixture.h"

namespace ButtonKit {
namespace {

// Compares the length of the difference, so the tolerance bounds the distance between the points
// and not the error on each axis. It uses EXPECT and not ASSERT, so a test carries on after a
// mismatch.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, const std::string& what = {}, float tolerance = 1e-4f) {
    EXPECT_NEAR(glm::length(actual - expected), 0, tolerance) << what << ": " << actual.x << ", " << actual.y << ", "
                                                          << actual.z;
}

// The rectangle is centred on its origin, so size (2, 1) spans x -1..1 and y -0.5..0.5. Half-open
// edges let two rectangles that share an edge claim a point on it once: (-1, -0.5) is in, (1, 0)
// and (0, 0.5) are out.
TEST(Rectangle, HoldsItsMinimumEdgesAndNotItsMaximumOnes) {
    Rectangle r;
    r.SetSize({2, 1});
    struct Case {
        glm::vec2 point;
        bool inside;
    } cases[] = {{{-1, -0.5f}, true}, {{1, 0}, false},     {{0, 0.5f}, false}, {{0.99f, 0.49f}, true},
                 {{-1.01f, 0}, false}, {{0, -0.5f}, true}};
    for (const Case& c : cases) EXPECT_EQ(r.Contains(c.point), c.inside) << c.point.x << ", " << c.point.y;
    EXPECT_EQ(r.GetRect(), engine::Rect(-1, -0.5f, 2, 1));
    EXPECT_EQ(r.TopRight(), glm::vec2(1, 0.5f));
    EXPECT_EQ(r.Extent(), glm::vec2(1, 0.5f));
    // The order matters to code that picks a corner by index: bottom left, top left, top right,
    // bottom right. Later tests rely on 0 being the bottom left and 2 the top right.
    EXPECT_EQ(r.GetLocalVertices(),
              (std::vector<glm::vec3>{{-1, -0.5f, 0}, {-1, 0.5f, 0}, {1, 0.5f, 0}, {1, -0.5f, 0}}));
}

// Adds nothing to the shared fixture; it gives these tests a suite name of their own, which TEST_F
// takes from the class.
class TransformedShapesTest : public test::TouchTest {};

TEST_F(TransformedShapesTest, ARectangleFollowsItsObjectsScaleAndRotation) {
    engine::Object* o = engine::Object::Create("Plate");
    o->transform().SetPosition({3, 1, 0});
    o->transform().SetLocalScale({2, 2, 2});
    Rectangle r;  // the unit square: half a unit locally, one unit in the world
    // Scale 2 makes the half width 1 around x 3, so the plate covers x 2..4: 3.9 is inside and 4.1
    // is not.
    EXPECT_TRUE(r.Contains(&o->transform(), glm::vec3(3.9f, 1, 0)));
    EXPECT_FALSE(r.Contains(&o->transform(), glm::vec3(4.1f, 1, 0)));
    o->transform().SetEulerAngles({0, 0, 90});
    // Scale comes first, then the turn, then the position: (-0.5, -0.5) becomes (-1, -1), a
    // quarter turn makes it (1, -1), and adding (3, 1) gives (4, 0).
    ExpectNear(r.GetWorldVertices(&o->transform())[0], {4, 0, 0}, "(-0.5, -0.5) turned a quarter");
    // Without a transform, local space is world space and z is simply dropped.
    EXPECT_EQ(Rectangle::ProjectIntoLocalSpace(nullptr, {5, 6, 7}), glm::vec2(5, 6));
}

TEST_F(TransformedShapesTest, AScreenPointIsTestedWhereItsRayMeetsThePlane) {
    engine::Camera* camera = MakeOrthographicCamera();
    engine::Object* o = engine::Object::Create("Plate");
    // At z 5 the plane is away from the origin, so the z of the projected point shows that the ray
    // was really followed to the plane.
    o->transform().SetPosition({1, 1, 5});
    auto* shape = o->AddComponent<RectangleShape>();
    shape->SetLocalSize({1, 2});
    glm::vec3 world;
    // Pixel to world: (325 - 225) / 100 = 1 and (550 - 400) / 100 = 1.5. The shape covers x
    // 0.5..1.5 and y 0..2, so this is inside, while the x of 1.65 below is just past the right
    // edge.
    EXPECT_TRUE(shape->Project(*camera, {325, 550}, world));  // world (1, 1.5)
    ExpectNear(world, {1, 1.5f, 5});
    EXPECT_FALSE(shape->Contains(*camera, {390, 500}));  // world (1.65, 1)
    EXPECT_EQ(shape->LossyWorldSize(), glm::vec2(1, 2));
    glm::vec2 local;
    // The same pixel in local space: world y 1.5 less the object's y of 1 leaves 0.5.
    EXPECT_TRUE(Space2DUtility::ProjectScreenPointOn2DObjectInLocalSpace(o->transform(), *camera, {325, 550}, local));
    EXPECT_NEAR(local.y, 0.5f, 1e-4f);
}

// A ray parallel to the plane has no single meeting point, so each query has to answer false
// instead of dividing by a zero slope.
TEST_F(TransformedShapesTest, ARayAlongThePlaneMissesEveryRectangleAndPolygon) {
    engine::Camera* camera = MakeOrthographicCamera();  // every ray runs along +z
    engine::Object* edgeOn = engine::Object::Create("EdgeOn");
    edgeOn->transform().SetEulerAngles({0, 90, 0});  // its plane now holds the z axis
    Rectangle r;
    // Far larger than the view, so that a miss can come from the direction of the ray and not from
    // the size of the rectangle.
    r.SetSize({100, 100});
    EXPECT_FALSE(r.Contains(&edgeOn->transform(), *camera, {225, 400}));
    Polygon2DWithTransform p(EPolygonPrimitive::Square);
    p.SetPlaneTransform(&edgeOn->transform());
    EXPECT_FALSE(p.ContainsAsConvex(glm::vec2(225, 400), *camera));
    glm::vec3 world;
    EXPECT_FALSE(Space2DUtility::ProjectScreenPointOn2DObjectInWorldSpace(edgeOn->transform(), *camera, {225, 400},
                                                                          world));
    // After a miss the output is expected to hold the zero vector, not a point left over from a
    // half-finished computation.
    EXPECT_EQ(world, glm::vec3(0));
}

TEST_F(TransformedShapesTest, APolygonWithoutATransformWorksInWorldXY) {
    Polygon2DWithTransform p;
    // The vertices go round the square in order, as the convex test needs. Their z of 3 must
    // vanish on storing, which the next check reads back as 0.
    for (glm::vec3 v : {glm::vec3(0, 0, 3), glm::vec3(0, 2, 3), glm::vec3(2, 2, 3), glm::vec3(2, 0, 3)}) p.AddVertex(v);
    EXPECT_EQ(p.GetVertex(2), glm::vec3(2, 2, 0));
    // The depth of the query point does not count either: z -8 is inside because (1, 1) is. Unlike
    // Rectangle, which holds its minimum edges, the polygon is asked here about a point on its
    // right edge and refuses it.
    EXPECT_TRUE(p.ContainsAsConvex(glm::vec3(1, 1, -8), nullptr));
    EXPECT_FALSE(p.ContainsAsConvex(glm::vec3(2, 1, 0), nullptr)) << "on an edge";
    EXPECT_EQ(p.ProjectLocalPositionIntoPolygonPlane({4, 5, 6}, nullptr), glm::vec3(4, 5, 6));
    // An index past the four vertices yields zero instead of reading out of bounds.
    EXPECT_EQ(p.GetVertex(7), glm::vec3(0));
    EXPECT_EQ(p.ComputeLocalSize(), glm::vec2(2, 2));
    // Seen through an orthographic camera the world XY plane is facing it.
    engine::Camera* camera = MakeOrthographicCamera();
    EXPECT_TRUE(p.ContainsAsConvex(glm::vec2(325, 500), *camera));   // world (1, 1)
    EXPECT_FALSE(p.ContainsAsConvex(glm::vec2(125, 500), *camera));  // world (-1, 1)
}

// The four vertices come in by three routes, world point, local point and point with an explicit
// transform, and must end up as one local square from -1 to 1.
TEST_F(TransformedShapesTest, APolygonOnATurnedObjectStoresLocalVerticesAndProjectsAlongTheCamerasRay) {
    engine::Camera* camera = MakePerspectiveCamera({0, 0, -10});
    engine::Object* o = engine::Object::Create("Board");
    o->transform().SetPosition({0, 0, 10});
    o->transform().SetEulerAngles({0, 0, 45});
    Polygon2DWithTransform p;
    // The plane has to be set before the first AddVertex: a world point is converted to local
    // space with the plane's transform as it is added.
    p.SetPlaneTransform(&o->transform());
    p.AddVertex(o->transform().TransformPoint({-1, -1, 0}));
    p.AddLocalVertex({-1, 1});
    p.AddVertex(glm::vec3(1, 1, 0), &o->transform());
    p.AddLocalVertex({1, -1});
    EXPECT_NEAR(p.polygon2D.vertices[0].x, -1, 1e-5f);
    ExpectNear(p.GetVertices()[2], o->transform().TransformPoint({1, 1, 0}));

    // A point halfway to the camera on the line of sight through the centre lands on the centre.
    const glm::vec2 local = p.ProjectIntoLocalSpace({0, 0, 0}, camera);
    EXPECT_NEAR(local.x, 0, 1e-4f);
    EXPECT_NEAR(local.y, 0, 1e-4f);
    // Without the camera it is only turned into local space: 10 units in front of the plane.
    EXPECT_NEAR(o->transform().InverseTransformPoint({0, 0, 0}).z, -10, 1e-4f);
    // Behind the board on the line of sight through the corner (0.9, 0.9): the camera sees it inside,
    // while in local space it lies twice as far out.
    const glm::vec3 corner = o->transform().TransformPoint({0.9f, 0.9f, 0});
    // Mirrors the camera through the corner, so the corner is the midpoint between the two. The
    // corner is near (0, 1.27, 10), which puts this point near (0, 2.55, 30); without the camera
    // its local x and y are 1.8, well outside the square's 1.
    const glm::vec3 behind = corner * 2.0f - glm::vec3(0, 0, -10);
    EXPECT_TRUE(p.ContainsAsConvex(behind, camera));
    EXPECT_FALSE(p.ContainsAsConvex(behind, nullptr));
}

// Both squares are one unit wide locally. The board is scaled by 4, so lengths in its space are a
// quarter of world lengths, and the push vectors below are in board units.
TEST_F(TransformedShapesTest, TransformedPolygonsPushAndCastInEachOthersSpace) {
    engine::Object* boardObject = engine::Object::Create("Board");
    boardObject->transform().SetPosition({10, 0, 0});
    Polygon2DWithTransform board(EPolygonPrimitive::Square);
    board.SetPlaneTransform(&boardObject->transform());
    // Scaling after the plane is set still counts, because the polygon keeps local vertices and
    // reads the transform when it is asked.
    boardObject->transform().SetLocalScale({4, 4, 1});  // world x 8..12, y -2..2

    engine::Object* pieceObject = engine::Object::Create("Piece");
    pieceObject->transform().SetPosition({12.6f, 0, 0});
    Polygon2DWithTransform piece(EPolygonPrimitive::Square);
    piece.SetPlaneTransform(&pieceObject->transform());  // world x 12.1..13.1, local 0.525..0.775

    EXPECT_FALSE(board.Overlaps(piece, nullptr));
    EXPECT_FALSE(board.ContainsAtLeastAPointAsConvex(piece, nullptr));
    // The piece reaches local x (13.1 - 10) / 4 = 0.775 and the board ends at 0.5, so it must move
    // by -0.275. In y it spans -0.125..0.125 and needs no push.
    ExpectNear(board.ComputeLocalPushVectorToKeepInsideBounds(piece, nullptr), {-0.275f, 0, 0});
    // A margin of 0.3 widens the bound to 0.8, past 0.775, so nothing is left to push.
    ExpectNear(board.ComputeLocalPushVectorToKeepInsideBounds(piece, nullptr, 0.3f), {0, 0, 0});
    ExpectNear(board.ComputePushVectorAlongALocalDirectionToGetInsidePolygon({-1, 0}, piece, nullptr),
               {-0.275f, 0, 0});
    // Now the piece covers world x 10.9..11.9, which is 0.225..0.475 on the board and wholly
    // inside.
    pieceObject->transform().SetPosition({11.4f, 0, 0});
    EXPECT_TRUE(board.Overlaps(piece, nullptr));
    EXPECT_TRUE(board.ContainsAsConvex(piece, nullptr));

    // A ray given in the piece's space, from its centre along +x, meets the board's right edge at x 12.
    glm::vec3 hit;
    // Both the ray and the hit are in the piece's space. The piece stands at x 11.4 with scale 1,
    // so the edge at 12 is 0.6 away.
    ASSERT_TRUE(board.RaycastPerimeter({{0, 0, 0}, {1, 0, 0}}, &pieceObject->transform(), hit));
    ExpectNear(hit, {0.6f, 0, 0}, "in the piece's space");
    // Starting at world x 16.4 and heading further right, the ray has the whole board behind it.
    EXPECT_FALSE(board.RaycastPerimeter({{5, 0, 0}, {1, 0, 0}}, &pieceObject->transform(), hit));
}

TEST_F(TransformedShapesTest, ScreenAndViewportAlignedRectangles) {
    engine::Camera* camera = MakeOrthographicCamera();  // 100 pixels a unit; the view is 4.5 x 8 units
    engine::Object* o = engine::Object::Create("Card");
    o->transform().SetLocalScale({2, 1, 1});
    o->transform().SetEulerAngles({0, 0, 30});  // the aligned forms ignore the rotation
    Rectangle r;
    // The card is 2 x 1 units, so 200 x 100 pixels around (225, 400): the corner lies at (225 -
    // 100, 400 - 50).
    const engine::Rect screen = r.GetScreenAlignedRectangle(o->transform(), camera);
    // Measured through one-pixel steps in the world: good to a hundredth of a pixel.
    ExpectNear({screen.x, screen.y, 0}, {125, 350, 0}, "top-down corner", 0.01f);
    ExpectNear({screen.width, screen.height, 0}, {200, 100, 0}, "pixels", 0.01f);
    // No camera is passed, yet the numbers are those of the scene's one camera, which is found in
    // its place. Viewport sizes are fractions of the 4.5 x 8 view.
    const engine::Rect viewport = r.GetViewportAlignedRectangle(o->transform(), nullptr);
    EXPECT_NEAR(viewport.width, 2 / 4.5f, 1e-5f);
    EXPECT_NEAR(viewport.height, 1 / 8.0f, 1e-5f);
    EXPECT_NEAR(viewport.y, 0.5f - 1 / 16.0f, 1e-5f);
    ExpectNear(r.GetScreenAlignedVertices(o->transform(), camera)[2], {1, 0.5f, 0}, "top right, unturned");
    AlignedTransformInfos infos;
    // Destroyed at once and not at the end of the frame, so the lookup on the next line has no
    // camera to fall back on and must report failure.
    engine::DestroyImmediate(&camera->object());
    EXPECT_FALSE(Rectangle::GetScreenAlignedTransformInfos(o->transform(), nullptr, infos));
}

TEST_F(TransformedShapesTest, ShapesDrawTheirOutlinesAndPutTheColourBack) {
    engine::Object* o = engine::Object::Create("Shape");
    o->transform().SetPosition({0, 0, 2});
    auto* rectangle = o->AddComponent<RectangleShape>();
    rectangle->OnDrawGizmos();
    ASSERT_EQ(engine::Gizmos::Lines().size(), 4u);
    EXPECT_EQ(engine::Gizmos::Lines()[0].from, glm::vec3(-0.5f, -0.5f, 2));
    // The fourth line ends where the first began.
    EXPECT_EQ(engine::Gizmos::Lines()[3].to, glm::vec3(-0.5f, -0.5f, 2)) << "the loop is closed";
    EXPECT_EQ(engine::Gizmos::Lines()[0].color.r, 1);

    auto* polygon = o->AddComponent<PolygonShape>();
    polygon->polygon.SetPlaneTransform(&o->transform());
    // Drops the rectangle's four lines; otherwise they would be added to the polygon's counts
    // below.
    engine::Gizmos::Clear();
    polygon->polygon.DisplayGizmos(true, true, true, {0, 1, 0, 1}, {0, 0, 1, 1}, 0.1f);
    EXPECT_EQ(engine::Gizmos::Lines().size(), 4u + 3u);
    EXPECT_EQ(engine::Gizmos::Spheres().size(), 4u);
    EXPECT_EQ(engine::Gizmos::Spheres()[0].color.b, 1);
    // Both colours passed in have red 0, so red 1 can come from neither of them.
    EXPECT_EQ(engine::Gizmos::GetColor().r, 1) << "white again";
    EXPECT_EQ(engine::Gizmos::GetColor().g, 1);
}

}  // namespace
}  // namespace ButtonKit
