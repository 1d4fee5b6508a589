#pragma once
// The game's templates: per theme a tile, a ball and a materials object; a gem, the grid's south
// border and the floating point texts for every theme.

namespace tintroll::templates {

inline constexpr const char* kGem = "tintroll/gem";
inline constexpr const char* kSouthBorder = "tintroll/south_border";
// The floating texts of point awards, by kind.
inline constexpr const char* kPointsSimple = "tintroll/points/simple";
inline constexpr const char* kPointsCombo = "tintroll/points/combo";
inline constexpr const char* kPointsFever = "tintroll/points/fever";

// Registers every template; registering again keeps their addresses.
void RegisterTemplates();

}  // namespace tintroll::templates
