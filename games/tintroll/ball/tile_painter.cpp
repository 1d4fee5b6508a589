/*
 * Covers the tiles between a slide's start and the ball's present position. OnStart waits on the
 * ball's initEvent, and Init then subscribes to the controller's start and end events. The start
 * event records the slide's tiles and axis, physics steps paint while the slide runs, and the end
 * event paints a last time.
 */
#include "games/tintroll/ball/tile_painter.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "games/tintroll/ball/player.h"
#include "games/tintroll/ball/tintroll_player_controller.h"
#include "games/tintroll/grid/grid_helper.h"
#include "games/tintroll/grid/tile.h"
#include "games/tintroll/grid/tintroll_grid.h"

namespace tintroll {

void TilePainter::OnStart() {
    TintrollPlayerController* controller = playerController.get();
    Player* ball = controller ? controller->player.get() : nullptr;
    if (!ball) {
        engine::Log::Error("TilePainter: no ball to paint for");
        return;
    }
    // The Ref is tested when the event opens, so Init is skipped if it no longer yields a painter.
    ball->initEvent.AddListener([self = engine::Ref<TilePainter>(this)] {
        if (TilePainter* painter = self.get()) painter->Init();
    });
}

void TilePainter::Init() {
    TintrollGrid* grid = TintrollGrid::GetInstance();
    gridHelper = grid ? grid->object().GetComponent<GridHelper>() : nullptr;
    TintrollPlayerController* controller = playerController.get();
    controller->onPlayerMovementStartedEvent.AddListener(
        *this, [this](Tile* start, Tile* end, helper::EDirection d) { OnPlayerMovementStarted(start, end, d); });
    controller->onPlayerMovementEndedEvent.AddListener(*this,
                                                       [this](Tile* start, Tile* end) { OnPlayerMovementEnded(start, end); });
    if (GridHelper* helper = gridHelper.get())
        if (Tile* start = helper->GetClosestTile(transform().Position())) start->CoverByPlayer(true);
}

void TilePainter::OnPlayerMovementStarted(Tile* startTile, Tile* endTile, helper::EDirection /*direction*/) {
    isMoving_ = true;
    startMovementTile_ = startTile;
    endMovementTile_ = endTile;
    // A slide runs along one axis, so differing X means horizontal: (2, 3) to (6, 3) is horizontal
    // and growing, (2, 6) to (2, 1) is neither.
    isHorizontalMovement_ = startTile->X() != endTile->X();
    isGrowingMovement_ = isHorizontalMovement_ ? startTile->X() < endTile->X() : startTile->Y() < endTile->Y();
}

void TilePainter::OnPlayerMovementEnded(Tile* /*startTile*/, Tile* /*endTile*/) {
    // Must come before the flag is cleared: PaintTiles returns at once when isMoving_ is false,
    // and tiles passed since the last physics step could stay uncovered.
    PaintTiles();
    isMoving_ = false;
}

void TilePainter::PaintTiles() {
    if (!isMoving_) return;
    GridHelper* helper = gridHelper.get();
    Tile* start = startMovementTile_.get();
    if (!helper || !start) return;
    Tile* closest = helper->GetClosestTile(transform().Position());
    // Nothing is painted until the ball is nearer to another tile than to its start.
    if (!closest || closest == start) return;
    const TileArray& tiles = helper->Tiles();
    if (isHorizontalMovement_) {
        // Each call covers the whole stretch from the start again, so tiles skipped between two
        // physics steps are caught up. With min and max one loop serves both directions: sliding
        // left from x 6 with the ball nearest x 3 covers 3 to 6.
        for (int x = std::min(start->X(), closest->X()); x <= std::max(start->X(), closest->X()); ++x)
            if (Tile* t = tiles.At(x, start->Y())) t->CoverByPlayer(false);
    } else {
        for (int y = std::min(start->Y(), closest->Y()); y <= std::max(start->Y(), closest->Y()); ++y)
            if (Tile* t = tiles.At(start->X(), y)) t->CoverByPlayer(false);
    }
}

}  // namespace tintroll
