/*
 * Checks how a Camera maps between world, viewport and screen points, and how cameras are found,
 * ordered and masked. The fixture sets a 400 x 800 window, so the screen centre is (200, 400) and
 * the aspect 0.5, and the expected pixels are worked out by hand from that. Several projection
 * tests go both ways, taking a world point to the screen and the result back, with z carrying the
 * distance ahead of the camera in world units.
 */
#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "render_fixture.h"

namespace engine {
namespace {

using test::RenderTest;

void ExpectVec(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

Camera* MakeCamera(glm::vec3 position, glm::vec3 euler = {0, 0, 0}) {
    Object* o = Object::Create("Camera");
    o->transform().SetPosition(position);
    o->transform().SetEulerAngles(euler);
    return o->AddComponent<Camera>();
}

class CameraTest : public RenderTest {
protected:
    CameraTest() { Screen::SetWindowSize(400, 800); }
};

struct OrthoCase {
    const char* name;
    Rect viewport;
    glm::vec3 world;
    glm::vec3 screen;
};

TEST_F(CameraTest, OrthographicWorldToScreenHonoursViewportRect) {
    const OrthoCase cases[] = {
        {"centre", {0, 0, 1, 1}, {0, 0, 0}, {200, 400, 10}},
        // Size 5: 10 units over 800 px, so 80 px per unit.
        {"up-right", {0, 0, 1, 1}, {1, 2, 0}, {280, 560, 10}},
        {"depth ahead", {0, 0, 1, 1}, {0, 0, 5}, {200, 400, 15}},
        // The right half of the screen: 200 x 800 px, centre at x 300.
        {"right half", {0.5f, 0, 0.5f, 1}, {1, 0, 0}, {380, 400, 10}},
        {"lower quarter", {0, 0, 1, 0.25f}, {0, 5, 0}, {200, 200, 10}},
    };
    // From z -10, looking along +z, a world point at z 0 has depth 10, which is the third number
    // in the expected screen points.
    Camera* cam = MakeCamera({0, 0, -10});
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(5);
    for (const OrthoCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The orthographic size fixes the height, so the scale follows the viewport's pixel
        // height. The lower quarter is 200 px high for 10 units, or 20 px per unit: y 5 lies 100
        // px above its centre at y 100, which gives 200.
        cam->SetViewportRect(c.viewport);
        ExpectVec(cam->WorldToScreenPoint(c.world), c.screen);
        ExpectVec(cam->ScreenToWorldPoint(c.screen), c.world);
    }
}

TEST_F(CameraTest, PerspectiveProjectsByFieldOfView) {
    Camera* cam = MakeCamera({0, 0, -10});
    cam->SetFieldOfView(90);
    // At distance 10 a 90 degree view spans 20 units of height over 800 px.
    ExpectVec(cam->WorldToScreenPoint({0, 5, 0}), {200, 600, 10});
    // The width follows from the aspect: 20 units of height give 10 of width, so 5 units to the
    // right is the edge at x 400.
    ExpectVec(cam->WorldToScreenPoint({5, 0, 0}), {400, 400, 10});
    ExpectVec(cam->ScreenToWorldPoint({200, 600, 10}), {0, 5, 0});
    // Twice as far: half as far from the centre.
    ExpectVec(cam->WorldToScreenPoint({0, 5, 10}), {200, 500, 20});
    // Viewport points run from 0 to 1 across the camera's area: 600 of 800 px is 0.75. The depth
    // stays in world units.
    ExpectVec(cam->WorldToViewportPoint({0, 5, 0}), {0.5f, 0.75f, 10});
    ExpectVec(cam->ViewportToWorldPoint({0.5f, 0.75f, 10}), {0, 5, 0});
}

TEST_F(CameraTest, RollTurnsThePicture) {
    // Upside down: the camera rolled 180 degrees about its forward axis.
    Camera* cam = MakeCamera({0, 0, -10}, {0, 0, 180});
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(5);
    // Without the roll this point would be at (280, 560). The half turn puts it as far on the
    // other side of the centre: 200 - 80 and 400 - 160.
    ExpectVec(cam->WorldToScreenPoint({1, 2, 0}), {120, 240, 10});
    ExpectVec(cam->ScreenToWorldPoint({120, 240, 10}), {1, 2, 0});
}

TEST_F(CameraTest, TurnedCameraLooksAlongItsForward) {
    // Yaw 90: forward is +x, right is -z.
    Camera* cam = MakeCamera({0, 0, 0}, {0, 90, 0});
    cam->SetFieldOfView(90);
    ExpectVec(cam->WorldToScreenPoint({10, 0, 0}), {200, 400, 10});
    // Aspect 0.5: at distance 10 the view spans 10 units across 400 px.
    ExpectVec(cam->WorldToScreenPoint({10, 0, -2.5f}), {300, 400, 10});
}

TEST_F(CameraTest, MirroringProjectionFlipsScreenX) {
    Camera* cam = MakeCamera({0, 0, -10});
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(5);
    EXPECT_FALSE(cam->IsMirrored());
    // The scale is on the right of the product, so it negates x in camera space before the
    // projection applies. Only screen x changes: 200 + 80 becomes 200 - 80, while y stays 560.
    cam->SetProjectionMatrix(cam->ProjectionMatrix() * glm::scale(glm::mat4(1.0f), {-1, 1, 1}));
    EXPECT_TRUE(cam->IsMirrored());
    EXPECT_TRUE(cam->HasProjectionOverride());
    ExpectVec(cam->WorldToScreenPoint({1, 2, 0}), {120, 560, 10});
    ExpectVec(cam->ScreenToWorldPoint({120, 560, 10}), {1, 2, 0});
    cam->ResetProjectionMatrix();
    EXPECT_FALSE(cam->IsMirrored());
    ExpectVec(cam->WorldToScreenPoint({1, 2, 0}), {280, 560, 10});
}

TEST_F(CameraTest, ScreenPointToRayStartsOnTheNearPlane) {
    Camera* ortho = MakeCamera({0, 0, -10});
    ortho->SetOrthographic(true);
    ortho->SetOrthographicSize(5);
    // At 80 px per unit, (280 - 200) / 80 = 1 and (560 - 400) / 80 = 2. An orthographic ray keeps
    // the camera's forward direction whatever the pixel.
    Ray r = ortho->ScreenPointToRay({280, 560});
    ExpectVec(r.origin, {1, 2, -10 + ortho->NearClipPlane()});
    ExpectVec(r.direction, {0, 0, 1});

    Camera* persp = MakeCamera({0, 0, -10});
    persp->SetFieldOfView(90);
    // The right edge: aspect 0.5 gives a half width of 5 units at distance 10.
    Ray p = persp->ScreenPointToRay({400, 400});
    ExpectVec(p.direction, glm::normalize(glm::vec3(1, 0, 2)));
    // Ray length at which z reaches 0, found by dividing the remaining z by the z part of the
    // direction.
    float toPlane = (0.0f - p.origin.z) / p.direction.z;
    ExpectVec(p.GetPoint(toPlane), {5, 0, 0});
}

TEST_F(CameraTest, PixelRectFollowsSetResolution) {
    Camera* cam = MakeCamera({0, 0, -10});
    cam->SetViewportRect({0.5f, 0, 0.5f, 0.5f});
    EXPECT_EQ(cam->PixelRect(), Rect(200, 0, 200, 400));
    Screen::SetResolution(200, 400);
    // The rectangle is worked out from the current resolution, not kept from the earlier call:
    // half of 200 is 100 and half of 400 is 200.
    EXPECT_EQ(cam->PixelRect(), Rect(100, 0, 100, 200));
    EXPECT_EQ(cam->PixelWidth(), 100);
    EXPECT_EQ(Input::ScreenWidth(), 200);
}

TEST_F(CameraTest, MainIsOnlyTheTaggedCameraAndAnyFallsBackToTheFirst) {
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_EQ(Camera::MainOrAny(), nullptr);
    Camera* first = MakeCamera({0, 0, 0});
    EXPECT_EQ(Camera::Main(), nullptr) << "an untagged camera is not the main one";
    EXPECT_EQ(Camera::MainOrAny(), first);
    Camera* tagged = MakeCamera({0, 0, 0});
    tagged->object().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), tagged);
    EXPECT_EQ(Camera::MainOrAny(), tagged);
    // The tag alone is not enough: a disabled camera is passed over by both lookups.
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_EQ(Camera::MainOrAny(), first);
    // Enabled again first, so that the null below can only come from the destruction.
    tagged->SetEnabled(true);
    DestroyImmediate(&tagged->object());
    EXPECT_EQ(Camera::Main(), nullptr) << "a destroyed main camera leaves none";
    EXPECT_EQ(Camera::MainOrAny(), first);
}

TEST_F(CameraTest, AllCamerasAreOrderedByDepth) {
    Camera* a = MakeCamera({0, 0, 0});
    Camera* b = MakeCamera({0, 0, 0});
    Camera* c = MakeCamera({0, 0, 0});
    a->SetDepth(1);
    b->SetDepth(-1);
    c->SetDepth(1);
    // a and c tie at depth 1 and are expected in the order they were created.
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{b, a, c}));
    DestroyImmediate(&b->object());
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{a, c}));
}

TEST_F(CameraTest, CullingMaskSelectsLayers) {
    Camera* cam = MakeCamera({0, 0, 0});
    cam->SetCullingMask((1u << 0) | (1u << 5));
    EXPECT_TRUE(cam->SeesLayer(0));
    EXPECT_TRUE(cam->SeesLayer(5));
    EXPECT_FALSE(cam->SeesLayer(4));
    // Shifting a 32-bit value by -1 or 32 is undefined in C++, so these layers have to be answered
    // without a shift.
    EXPECT_FALSE(cam->SeesLayer(-1));
    EXPECT_FALSE(cam->SeesLayer(32));
}

}  // namespace
}  // namespace engine
