#pragma once
// Where the launcher menu keeps room for the cross-promotion panel that the overlay shows over it,
// in units of the 1080 x 1920 reference, relative to the centre of the safe area.

#include <glm/glm.hpp>

namespace launcher::menu_layout {

inline constexpr glm::vec2 kPromoCentre{0.0f, -15.0f};
inline constexpr glm::vec2 kPromoSize{960.0f, 170.0f};
// The banner strip at the bottom of the safe area, over every screen.
inline constexpr float kBannerHeight = 168.0f;

}  // namespace launcher::menu_layout
