// The camera's distance from the maze: the larger of the width and depth terms, never below the
// minimum, the width term scaled by how tall the screen is against the tall reference phone.

#include <gtest/gtest.h>

#include "tintroll_fixture.h"

#include "engine/core/object.h"
#include "engine/render/screen.h"
#include "games/tintroll/effects/grid_camera_controller.h"
#include "games/tintroll/effects/virtual_camera.h"
#include "games/tintroll/grid/tintroll_grid.h"
#include "helper_library/input/device_helper.h"

namespace tintroll::test {
namespace {

TEST(GridCameraDistance, TakesTheLargerTermNeverBelowTheMinimum) {
    const struct {
        glm::ivec2 screen;
        glm::ivec2 maze;
        float distance;
    } cases[] = {
        {{1080, 1920}, {10, 15}, 45},                       // the depth term
        {{1080, 1920}, {7, 9}, 35},                         // the minimum
        {{1080, 1920}, {20, 10}, 3.5f * 20 * 177 / 216},    // the width term
        {{1080, 1920}, {5, 5}, 35},
        {{1125, 2436}, {14, 5}, 3.5f * 14},                 // the reference shape: r = 1
        {{720, 960}, {16, 11}, 35},                         // a squat screen needs less for its width
    };
    GridCameraController controller;
    for (const auto& c : cases) {
        engine::Screen::SetWindowSize(c.screen.x, c.screen.y);
        helper::DeviceHelper::Init();
        EXPECT_NEAR(controller.DistanceFor(c.maze.x, c.maze.y), c.distance, 1e-3f)
            << c.screen.x << "x" << c.screen.y << ", maze " << c.maze.x << "x" << c.maze.y;
    }
}

// Level 31 is 16 tiles wide: its width term sets the distance on a phone, the minimum on a tablet.
class CameraRig : public TintrollTest {
protected:
    CameraRig() : TintrollTest(Setup{.level = 30}) {}
};

TEST_F(CameraRig, TakesTheDistanceOnceTheGridIsBuiltAndFollowsANewScreenShape) {
    auto* rig = engine::FindObject("CameraRig");
    ASSERT_NE(rig, nullptr);
    auto* body = rig->GetComponent<FramingBody>();
    auto* controller = rig->GetComponent<GridCameraController>();
    ASSERT_EQ(Grid().fieldSizeX, 16);
    const float phone = body->cameraDistance;
    EXPECT_NEAR(phone, 3.5f * 16 * 177 / 216, 1e-3f);
    engine::Screen::SetWindowSize(720, 960);
    Step();
    EXPECT_FLOAT_EQ(body->cameraDistance, 35);
}

}  // namespace
}  // namespace tintroll::test
