/*
 * Converts a slot from launcher units to another canvas's units or to screen pixels, with a single
 * scale for both axes.
 */
#include "launcher/services/views/promo_slots.h"

#include "engine/render/screen.h"

#include "launcher/services/views/widget_style.h"

namespace launcher::promo_slots {

engine::ui::kit::Box InUnitsOf(const engine::ui::kit::Box& slot, glm::vec2 reference) {
    float scale = UnitsOn(reference);
    engine::ui::kit::Box box = slot;
    box.position *= scale;
    box.size *= scale;
    return box;
}

// Holds for slots anchored to the right edge: at scale 1, kTopRight reaches 1 * 380 + 24 = 404
// units in.
float ReachFromRight(const engine::ui::kit::Box& slot, glm::vec2 reference) {
    engine::ui::kit::Box box = InUnitsOf(slot, reference);
    return box.pivot.x * box.size.x - box.position.x;
}

engine::Rect OnScreen(const engine::ui::kit::Box& slot) {
    float scale = ScreenScale();
    engine::Rect safe = engine::Screen::SafeArea();
    glm::vec2 anchor = safe.Min() + slot.anchorMin * safe.Size();
    glm::vec2 size = slot.size * scale;
    // Size is already in pixels here, so only the offset still needs scaling.
    glm::vec2 min = anchor + slot.position * scale - slot.pivot * size;
    return {min.x, min.y, size.x, size.y};
}

}  // namespace launcher::promo_slots
