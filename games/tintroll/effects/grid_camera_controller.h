#pragma once
// Sets the rig's camera distance once the grid is built, from the maze's size and the screen's
// shape, so the whole maze fits: max(minDistance, xCoef x r x fieldSizeX, yCoef x fieldSizeY), with
// r the screen's height-to-width ratio against the tall reference phone's (1 on a 2436 x 1125
// screen, less on shorter ones). The screen may change shape (a window resized); the distance then
// follows.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace tintroll {

class TintrollGrid;
class VirtualCamera;

class GridCameraController : public engine::Component {
public:
    engine::Ref<VirtualCamera> cameraTarget;
    float minDistance = 35;
    float xCoef = 3.5f;
    float yCoef = 3;

    // The distance for a maze of this many tiles across and in depth on the screen last measured.
    float DistanceFor(int fieldSizeX, int fieldSizeY) const;
    void Init();
    void SetupCameraDistance();

    void OnStart() override;
    void OnLateUpdate() override;

private:
    engine::Ref<TintrollGrid> _grid;
    int framedWidth_ = 0;
    int framedHeight_ = 0;
};

}  // namespace tintroll
