#pragma once
// Where the launcher's promotion panels sit over a game. Each game's launcher entry shows one of the
// two slots, and the slot is the launcher's: the game lays its screens out around it. Boxes are in
// units of the launcher's 1080 x 1920 reference, inside the safe area.

#include <glm/glm.hpp>

#include "engine/render/rect.h"
#include "engine/ui/widget_kit.h"

namespace launcher::promo_slots {

inline constexpr engine::ui::kit::Box kTopRight{{1, 1}, {1, 1}, {1, 1}, {-24, -24}, {380, 120}};
inline constexpr engine::ui::kit::Box kMiddleRight{{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-24, 140}, {330, 120}};

// The slot in the units of a kit canvas with this reference: anchors stay, sizes and offsets scale,
// rounded up so that what keeps clear of it keeps clear at every screen shape.
engine::ui::kit::Box InUnitsOf(const engine::ui::kit::Box& slot, glm::vec2 reference);
// How far from the right edge of the safe area the slot reaches in, in those units.
float ReachFromRight(const engine::ui::kit::Box& slot, glm::vec2 reference);
// Where the slot is on this screen, in pixels, for a canvas that scales otherwise.
engine::Rect OnScreen(const engine::ui::kit::Box& slot);

}  // namespace launcher::promo_slots
