/*
 * Keeps two rows of tiles around the camera by moving a tile that is left behind to the other end
 * of its row. Each row is a deque ordered from left to right, and every jump rotates it to keep
 * that order. OnCreate lays the rows out through OnNewGame, so OnUpdate finds two entries in each.
 */
#include "games/skyhoop/view/background_scroller.h"

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "games/skyhoop/view/game_camera.h"

namespace skyhoop {

void BackgroundScroller::OnCreate() {
    Singleton<BackgroundScroller>::OnCreate();
    OnNewGame(nullptr);
}

void BackgroundScroller::Place(engine::SpriteRenderer* tile, float x, float y) {
    if (tile) tile->transform().SetPosition({x, y, transform().Position().z});
}

void BackgroundScroller::OnNewGame(Challenge* /*challenge*/) {
    // Earlier jumps may have rotated the rows, so they are rebuilt from the scene's order before
    // being placed.
    upper = {upperRow[0], upperRow[1]};
    lower = {lowerRow[0], lowerRow[1]};
    Place(upper[0].get(), -HALF_BOUND, HALF_BOUND);
    Place(upper[1].get(), HALF_BOUND, HALF_BOUND);
    Place(lower[0].get(), 0, -HALF_BOUND);
    Place(lower[1].get(), BOUND, -HALF_BOUND);
}

void BackgroundScroller::OnUpdate() {
    GameCamera* camera = GameCamera::i();
    if (!camera) return;
    float c = camera->transform().Position().x;
    // Forward jumps of both rows first, then the backward ones.
    auto forward = [&](Row& row, float y) {
        if (!row[0] || !row[1]) return;
        // With upper tiles at -8 and 8, a camera at 8.5 is 16.5 past the left one, which jumps to
        // 24. A row makes at most one forward jump per frame.
        if (c - row[0]->transform().Position().x > BOUND) {
            Place(row[0].get(), row[1]->transform().Position().x + BOUND, y);
            row.push_back(row.front());
            row.pop_front();
        }
    };
    auto backward = [&](Row& row, float y) {
        if (!row[0] || !row[1]) return;
        // A tile that has just jumped forward does not qualify here, so a row cannot jump back and
        // forth within a frame. The strict comparison also leaves the lower row's tile at 16 alone
        // while the camera stands at 0.
        if (row[1]->transform().Position().x - c > BOUND) {
            Place(row[1].get(), row[0]->transform().Position().x - BOUND, y);
            row.push_front(row.back());
            row.pop_back();
        }
    };
    forward(upper, HALF_BOUND);
    forward(lower, -HALF_BOUND);
    backward(upper, HALF_BOUND);
    backward(lower, -HALF_BOUND);
}

}  // namespace skyhoop
