/*
 * Picks the ball's first tile from the grid and tells listeners once that is done. OnStart either
 * runs Init, if the ball was marked ready beforehand, or deactivates the object. Init places the
 * ball, looks up the controller and only then opens initEvent.
 */
#include "games/tintroll/ball/player.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "games/tintroll/ball/tintroll_player_controller.h"
#include "games/tintroll/grid/tile.h"
#include "games/tintroll/grid/tintroll_grid.h"

namespace tintroll {

namespace {

// Scans column by column, so a match at (0, 5) wins over one at (1, 0). Empty cells and tiles that
// are not free are skipped; null means no match.
Tile* FirstFloor(const TileArray& tiles, bool gemFree) {
    for (int x = 0; x < tiles.Width(); ++x)
        for (int y = 0; y < tiles.Height(); ++y)
            if (Tile* t = tiles.At(x, y); t && t->IsFree() && !(gemFree && t->SpawnWithGem())) return t;
    return nullptr;
}

}  // namespace

void Player::OnStart() {
    if (ready_)
        Init();
    else
        object().SetActive(false);
}

void Player::Init() {
    TintrollGrid* grid = TintrollGrid::GetInstance();
    grid_ = grid;
    Tile* start = grid ? FirstFloor(grid->Tiles(), true) : nullptr;
    if (!start && grid) {
        start = FirstFloor(grid->Tiles(), false);
        if (start)
            engine::Log::Warning("Player: every floor tile carries a gem; the ball starts on one");
        else
            engine::Log::Error("Player: the maze has no floor tile to start on");
    }
    if (start) {
        SetCurrentTile(start);
        start->IsFirstTile = true;
    }
    controller_ = engine::FindObjectOfType<TintrollPlayerController>();
    // Comes last, with or without a start tile, so that listeners find any chosen tile and the
    // controller already set.
    initEvent.Invoke();
}

TintrollPlayerController* Player::controller() const {
    return controller_.get();
}

void Player::SetController(TintrollPlayerController* c) {
    controller_ = c;
}

void Player::SetCurrentTile(Tile* t) {
    // A null tile clears the reference but leaves the ball where it is.
    currentTile_ = t;
    if (t) transform().SetPosition(t->transform().Position());
}

}  // namespace tintroll
