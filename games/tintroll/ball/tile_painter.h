#pragma once
// Paints what the ball rolls over: from the ball's start tile, on every physics step of a slide it
// covers every tile between the slide's start and the tile now nearest the ball, and once more when
// the slide ends (the ball then rests on the end tile, so the whole slide is covered). The start
// tile of the level is covered, with force, as soon as the ball has chosen it.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "helper_library/input/e_direction.h"

namespace tintroll {

class GridHelper;
class Tile;
class TintrollPlayerController;

class TilePainter : public engine::Component {
public:
    // Set on the template.
    engine::Ref<TintrollPlayerController> playerController;
    engine::Ref<GridHelper> gridHelper;

    bool IsMoving() const { return isMoving_; }
    bool IsHorizontalMovement() const { return isHorizontalMovement_; }
    bool IsGrowingMovement() const { return isGrowingMovement_; }

    // Registers Init on the ball's latch.
    void OnStart() override;
    void OnFixedUpdate() override { PaintTiles(); }

    void Init();
    void OnPlayerMovementStarted(Tile* startTile, Tile* endTile, helper::EDirection direction);
    void OnPlayerMovementEnded(Tile* startTile, Tile* endTile);
    void PaintTiles();

private:
    bool isMoving_ = false;
    bool isHorizontalMovement_ = false;
    bool isGrowingMovement_ = false;
    engine::Ref<Tile> startMovementTile_;
    engine::Ref<Tile> endMovementTile_;
};

}  // namespace tintroll
