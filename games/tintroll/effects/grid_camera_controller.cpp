/*
 * Frames the maze by handing a computed distance to the rig's framing body. The grid's init event
 * triggers the first setup; after that, late updates compare the screen's size with the size last
 * framed and run the same setup again when it differs.
 */
#include "games/tintroll/effects/grid_camera_controller.h"

#include <algorithm>

#include "engine/render/screen.h"
#include "games/tintroll/effects/virtual_camera.h"
#include "games/tintroll/grid/tintroll_grid.h"
#include "helper_library/input/device_helper.h"

namespace tintroll {

void GridCameraController::OnStart() {
    _grid = TintrollGrid::GetInstance();
    // The listener holds a Ref, so a grid that finishes after this component has gone finds null
    // and does nothing.
    if (TintrollGrid* grid = _grid.get())
        grid->initEvent.AddListener([self = engine::Ref<GridCameraController>(this)] {
            if (GridCameraController* c = self.get()) c->Init();
        });
}

void GridCameraController::Init() { SetupCameraDistance(); }

float GridCameraController::DistanceFor(int fieldSizeX, int fieldSizeY) const {
    const float r = helper::DeviceHelper::GetActualRatioToIPhoneX();
    // With the default coefficients and r = 1, a 10 x 12 maze gives max(35, 35, 36) = 36.
    return std::max(minDistance, std::max(xCoef * r * static_cast<float>(fieldSizeX), yCoef * static_cast<float>(fieldSizeY)));
}

void GridCameraController::SetupCameraDistance() {
    const TintrollGrid* grid = _grid.get();
    VirtualCamera* rig = cameraTarget.get();
    if (!grid || !rig) return;
    // Stored only once grid and rig are both there. A first setup that returned early leaves 0 x
    // 0, so OnLateUpdate tries again.
    framedWidth_ = engine::Screen::Width();
    framedHeight_ = engine::Screen::Height();
    // The screen's shape is read again: a window may have changed it since the last level.
    helper::DeviceHelper::Init();
    // Body() returns a cached reference, so the lookup has to be renewed before it is read.
    rig->InvalidateComponentPipeline();
    if (FramingBody* body = rig->Body()) body->cameraDistance = DistanceFor(grid->fieldSizeX, grid->fieldSizeY);
    rig->Apply();
}

void GridCameraController::OnLateUpdate() {
    const TintrollGrid* grid = _grid.get();
    if (!grid || !grid->initEvent.Invoked()) return;
    if (engine::Screen::Width() != framedWidth_ || engine::Screen::Height() != framedHeight_) SetupCameraDistance();
}

}  // namespace tintroll
