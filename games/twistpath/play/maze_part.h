#pragma once
// One straight box of a maze wall. Walls never leave on the pool's sweep: they go back when the maze
// is built anew.

#include "engine/core/color.h"
#include "games/twistpath/layout/wall_pieces.h"
#include "games/twistpath/pool/poolable.h"

namespace twistpath {

class MazePart : public IPoolable {
public:
    static constexpr float kThickness = 5;  // along the maze's axis

    bool CanRemove() override { return false; }
    // Places the piece in the maze's local plane with the level's wall colour.
    void Place(const WallPiece& piece, engine::Color color);
    void SetColliding(bool on);
    void SetVisible(bool on);
};

}  // namespace twistpath
