#pragma once
// The game's templates: per theme a tile, a ball and a materials object; a gem and the grid's
// south border for every theme.

namespace tintroll::templates {

inline constexpr const char* kGem = "tintroll/gem";
inline constexpr const char* kSouthBorder = "tintroll/south_border";

// Registers every template; registering again keeps their addresses.
void RegisterTemplates();

}  // namespace tintroll::templates
