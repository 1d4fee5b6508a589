/*
 * Checks that the touch zones turn a screen point into the right yes or no for tilted, docked,
 * inverted and canvas-bound shapes. The plane-based tests go the opposite way to the zones: they
 * pick a point in the object's local plane, project it to the screen, and expect the zone to trace
 * it back to the same spot. A zone uses its own camera if one is set and the main camera
 * otherwise, and with neither it contains nothing, even when inverted.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/gizmos.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "toolkit/buttonkit/zones/touch_zone_rectangle_shape.h"
#include "toolkit/buttonkit/zones/touch_zone_screen_rectangle.h"
#include "toolkit/buttonkit/zones/touch_zone_transformed_polygon.h"
#include "toolkit/buttonkit/zones/touch_zone_transformed_rectangle.h"
#include "toolkit/buttonkit/zones/touch_zone_ui_rect.h"
#include "touch_fixture.h"

namespace ButtonKit {
namespace {

class ZonesTest : public test::TouchTest {
protected:
    // A board tilted in three axes, off the camera's axis.
    engine::Object* TiltedBoard(const std::string& name) {
        engine::Object* o = engine::Object::Create(name);
        o->transform().SetPosition({0.5f, 0.3f, 2});
        o->transform().SetEulerAngles({35, 40, 15});
        // The uneven scale makes local and world lengths differ, so a zone that skipped the scale
        // would misplace its left and right edges.
        o->transform().SetLocalScale({1.5f, 1, 1});
        return o;
    }
    // The screen point where the camera sees a point of the object's local XY plane.
    static glm::vec2 Seen(const engine::Camera& camera, const engine::Object& o, glm::vec2 local) {
        // Goes from local to world to screen and drops the depth, which a touch does not have.
        return glm::vec2(camera.WorldToScreenPoint(o.transform().TransformPoint(glm::vec3(local, 0))));
    }
};

TEST_F(ZonesTest, ATiltedRectangleUnderAPerspectiveCameraHoldsExactlyWhatItsRaysHit) {
    engine::Camera* camera = MakePerspectiveCamera({0, 0, -10});
    engine::Object* board = TiltedBoard("Board");
    auto* zone = board->AddComponent<TouchZone_TransformedRectangle>();
    // Centred on x = 0.2 with half-sizes 1 and 0.6, the rectangle covers x -0.8 to 1.2 and y -0.6
    // to 0.6 in local units.
    zone->rectangle.x = 0.2f;
    zone->rectangle.SetSize({2, 1.2f});
    // Points of the rectangle seen through the camera, and points just past each edge.
    for (float u = -0.95f; u <= 0.96f; u += 0.19f)
        for (float v = -0.95f; v <= 0.96f; v += 0.19f) {
            // u and v are fractions of the half-sizes: u = -0.95 gives x = -0.75, just inside the
            // left edge at -0.8. The loop limits of 0.96 leave room for rounding, so that the last
            // step at 0.95 is not lost.
            const glm::vec2 inside(0.2f + u * 1.0f, v * 0.6f);
            EXPECT_TRUE(zone->ContainsScreenPoint(Seen(*camera, *board, inside))) << u << ", " << v;
        }
    // The points lie 0.05 beyond an edge, such as 1.25 against 1.2, at nine places along it.
    for (float t = -1; t <= 1.01f; t += 0.25f) {
        for (glm::vec2 outside : {glm::vec2(1.25f, t * 0.6f), glm::vec2(-0.85f, t * 0.6f),
                                  glm::vec2(0.2f + t, 0.65f), glm::vec2(0.2f + t, -0.65f)})
            EXPECT_FALSE(zone->ContainsScreenPoint(Seen(*camera, *board, outside))) << outside.x << ", " << outside.y;
    }
}

TEST_F(ZonesTest, ATiltedPolygonUnderAPerspectiveCameraHoldsExactlyWhatItsRaysHit) {
    engine::Camera* camera = MakePerspectiveCamera({0, 0, -10});
    engine::Object* board = TiltedBoard("Board");
    auto* zone = board->AddComponent<TouchZone_TransformedPolygon>();
    zone->polygon.SetPlaneTransform(&board->transform());
    // A new polygon already holds a unit square, whose corners would otherwise be mixed with the
    // triangle's.
    zone->polygon.ClearVertices();
    for (glm::vec2 v : {glm::vec2(-1, -1), glm::vec2(0, 1), glm::vec2(1, -1)}) zone->polygon.AddLocalVertex(v);
    EXPECT_TRUE(zone->ContainsScreenPoint(Seen(*camera, *board, {0, 0})));
    // The right edge runs from (0, 1) to (1, -1), so it is at x = (1 - y) / 2. At y = -0.05 that
    // is 0.525, and 0.45 is inside; at y = 0.05 it is 0.475, and 0.55 further down is outside.
    EXPECT_TRUE(zone->ContainsScreenPoint(Seen(*camera, *board, {0.45f, -0.05f})));
    EXPECT_TRUE(zone->ContainsScreenPoint(Seen(*camera, *board, {0, -0.95f})));
    EXPECT_FALSE(zone->ContainsScreenPoint(Seen(*camera, *board, {0.55f, 0.05f})));
    EXPECT_FALSE(zone->ContainsScreenPoint(Seen(*camera, *board, {0, -1.05f})));
    // Inside the triangle's bounding box but left of its slanted edge, which is at x = -0.25 for
    // this height.
    EXPECT_FALSE(zone->ContainsScreenPoint(Seen(*camera, *board, {-0.8f, 0.5f})));
}

TEST_F(ZonesTest, AnUnsetPolygonZoneIsTheUnitSquareOfTheWorldXYPlane) {
    MakeOrthographicCamera();
    auto* zone = engine::Object::Create("Zone")->AddComponent<TouchZone_TransformedPolygon>();
    // The square reaches 0.5 units from the origin, which is 50 pixels from the screen's centre,
    // so 49 is inside and 51 outside.
    EXPECT_TRUE(zone->ContainsScreenPoint({225 + 49, 400 - 49}));
    EXPECT_FALSE(zone->ContainsScreenPoint({225 + 51, 400}));
}

TEST_F(ZonesTest, RectangleShapeZonesInvertAndProject) {
    MakeOrthographicCamera();
    engine::Object* o = engine::Object::Create("Pad");
    o->transform().SetPosition({1, 1, 3});
    auto* shape = o->AddComponent<RectangleShape>();
    auto* zone = o->AddComponent<TouchZone_RectangleShape>();
    zone->rectangleShape = shape;
    const glm::vec2 centre(325, 500), away(100, 100);
    EXPECT_TRUE(zone->ContainsScreenPoint(centre));
    EXPECT_FALSE(zone->ContainsScreenPoint(away));
    glm::vec3 world;
    // The result tells whether the rectangle is hit, while the output is filled in even on a miss,
    // so a false result does not mean that the point was left unset.
    EXPECT_FALSE(zone->Project(away, world));
    EXPECT_NEAR(world.z, 3, 1e-4f) << "the plane is met even outside the rectangle";
    zone->invertZone = true;
    EXPECT_FALSE(zone->ContainsScreenPoint(centre));
    EXPECT_TRUE(zone->ContainsScreenPoint(away));
    // The zone is still inverted here, so a missing shape must give false before the inversion is
    // applied.
    zone->rectangleShape = nullptr;
    EXPECT_FALSE(zone->ContainsScreenPoint(away)) << "no shape, no zone";
}

TEST_F(ZonesTest, ScreenRectanglesHoldTheirLowerAndLeftEdgesOnly) {
    MakeOrthographicCamera();
    auto* zone = engine::Object::Create("Zone")->AddComponent<TouchZone_ScreenRectangle>();
    EXPECT_FALSE(zone->ContainsScreenPoint({0, 0})) << "no rectangle: an empty one at the origin";
    // The size is 20% and 30% of 450, so 90 x 135 pixels. Docked top right, the offsets of 45
    // count inwards from the right and top edges: 450 - 45 = 405 and 800 - 45 = 755.
    zone->screenRectangle = ScreenRectangle{{10, 10, 20, 30}, EScreenScalarUnit::ScreenWidthPercent,
                                            EScreenDocking::TopRight};
    // 10% of 450 is 45 (width-percent throughout): x 315..405, y 620..755.
    struct Case {
        // The left edge at 315 counts as inside while 405 and 755 do not, so two rectangles that
        // touch never share a point of their common edge.
        glm::vec2 point;
        bool inside;
    } cases[] = {{{315, 665}, true}, {{404.9f, 754.9f}, true}, {{405, 700}, false}, {{350, 755}, false},
                 {{314.9f, 700}, false}, {{350, 619.9f}, false}};
    for (const Case& c : cases) EXPECT_EQ(zone->ContainsScreenPoint(c.point), c.inside) << c.point.x << ", " << c.point.y;
}

TEST_F(ZonesTest, UIRectanglesOnOverlayAndCameraCanvases) {
    MakePerspectiveCamera({0, 0, -10});  // an overlay canvas must not be seen through it
    engine::Object* overlay = engine::Object::Create("Overlay");
    overlay->AddComponent<engine::ui::Canvas>()->UpdatePlacement();
    engine::Object* box = engine::Object::Create("Box", overlay);
    auto* rect = box->AddComponent<engine::ui::RectTransform>();
    // Centred on the screen, the box covers x 175 to 275 and y 375 to 425, so (176, 376) is just
    // inside a corner and y = 430 just above the top.
    rect->SetSizeDelta({100, 50});
    auto* zone = box->AddComponent<TouchZone_UIRect>();
    zone->uiRect = rect;
    Step();
    EXPECT_TRUE(zone->ContainsScreenPoint({225, 400}));
    EXPECT_TRUE(zone->ContainsScreenPoint({176, 376}));
    EXPECT_FALSE(zone->ContainsScreenPoint({225, 430}));
    zone->invertZone = true;
    EXPECT_TRUE(zone->ContainsScreenPoint({225, 430}));

    engine::Object* cameraObject = engine::Object::Create("UICamera");
    // Far to the side of the main camera and not tagged as main, so the centre of the screen meets
    // this box only if the zone uses the camera assigned to it below.
    cameraObject->transform().SetPosition({30, 0, -10});
    auto* uiCamera = cameraObject->AddComponent<engine::Camera>();
    uiCamera->SetOrthographic(true);
    auto* canvas = engine::Object::Create("CameraCanvas")->AddComponent<engine::ui::Canvas>();
    canvas->SetRenderMode(engine::ui::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(uiCamera);
    engine::Object* cameraBox = engine::Object::Create("Box", &canvas->object());
    auto* cameraRect = cameraBox->AddComponent<engine::ui::RectTransform>();
    cameraRect->SetSizeDelta({100, 50});
    auto* cameraZone = cameraBox->AddComponent<TouchZone_UIRect>();
    cameraZone->uiRect = cameraRect;
    cameraZone->cameraComponent = uiCamera;
    Step();
    EXPECT_TRUE(cameraZone->ContainsScreenPoint({225, 400}));
    EXPECT_FALSE(cameraZone->ContainsScreenPoint({225, 430}));
}

TEST_F(ZonesTest, WithoutACameraNoZoneContainsAnything) {
    engine::Object* o = engine::Object::Create("Zones");
    auto* rectangle = o->AddComponent<TouchZone_TransformedRectangle>();
    rectangle->rectangle.SetSize({1000, 1000});
    auto* polygon = o->AddComponent<TouchZone_TransformedPolygon>();
    auto* screen = o->AddComponent<TouchZone_ScreenRectangle>();
    screen->screenRectangle = ScreenRectangle{{0, 0, 100, 100}, EScreenScalarUnit::ScreenPercent};
    auto* shapeZone = o->AddComponent<TouchZone_RectangleShape>();
    shapeZone->rectangleShape = o->AddComponent<RectangleShape>();
    // Without a camera the inversion must not turn "cannot tell" into "inside".
    shapeZone->invertZone = true;
    const std::vector<TouchZoneBase*> zones{rectangle, polygon, screen, shapeZone};
    for (TouchZoneBase* zone : zones) EXPECT_FALSE(zone->ContainsScreenPoint({225, 400})) << zone->TypeName();

    // A camera that is not tagged main is no main camera: still nothing, until it is the zone's own.
    engine::Camera* own = MakeOrthographicCamera("Own");
    // The helper tags its camera as main, so the tag is taken off to leave a working camera that
    // the zones do not find by themselves.
    own->object().SetTag("Untagged");
    for (TouchZoneBase* zone : zones) EXPECT_FALSE(zone->ContainsScreenPoint({225, 400})) << zone->TypeName();
    for (TouchZoneBase* zone : zones) zone->cameraComponent = own;
    EXPECT_TRUE(rectangle->ContainsScreenPoint({225, 400}));
    EXPECT_TRUE(screen->ContainsScreenPoint({225, 400}));
    EXPECT_EQ(rectangle->GetCamera(), own);
}

TEST_F(ZonesTest, ZonesDrawThemselvesWhenACameraIsFound) {
    engine::Object* o = engine::Object::Create("Zones");
    auto* rectangle = o->AddComponent<TouchZone_TransformedRectangle>();
    auto* screen = o->AddComponent<TouchZone_ScreenRectangle>();
    screen->screenRectangle = ScreenRectangle{{0, 0, 100, 100}};
    rectangle->OnDrawGizmos();
    EXPECT_TRUE(engine::Gizmos::Lines().empty());
    MakeOrthographicCamera();
    rectangle->OnDrawGizmos();
    screen->OnDrawGizmos();
    o->AddComponent<TouchZone_TransformedPolygon>()->OnDrawGizmos();
    // Three four-sided outlines give 12 lines; the first comes from the transformed rectangle,
    // drawn before the others.
    ASSERT_EQ(engine::Gizmos::Lines().size(), 12u);
    EXPECT_EQ(engine::Gizmos::Lines()[0].color.r, 1) << "red by default";
}

}  // namespace
}  // namespace ButtonKit
