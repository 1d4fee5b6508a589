/*
 * Repaints the sprite whenever the GridCell on the same object announces a value. The listener is
 * added on creation and removed on destruction, and either component may be missing.
 */
#include "games/swishbolt/match_grid/test_cell.h"

#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"
#include "games/swishbolt/match_grid/grid_cell.h"

namespace swishbolt {

void TestCell::OnCreate() {
    spriteRenderer_ = object().GetComponent<engine::SpriteRenderer>();
    cell_ = object().GetComponent<GridCell>();
    if (cell_) listener_ = cell_->onValueChanged.AddListener([this](int value) { Paint(value); });
}

void TestCell::OnDestroy() {
    // The listener captures this component, so it must not outlive it on a cell that stays.
    if (cell_) cell_->onValueChanged.RemoveListener(listener_);
}

void TestCell::Paint(int value) {
    if (!spriteRenderer_) return;
    switch (value) {
        case 0:
            spriteRenderer_->SetColor(engine::Color::Black());
            break;
        case 1:
            spriteRenderer_->SetColor(engine::Color::White());
            break;
        case 2:
            spriteRenderer_->SetColor(engine::Color(1, 0, 0));
            break;
        default:
            // Any other value leaves the last colour in place.
            break;
    }
}

}  // namespace swishbolt
