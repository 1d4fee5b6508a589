#pragma once
// The game's templates by resource path, built in code: the hoop, the shared net collider, the endless
// mode with its walls, the floating text, the lightning bolt and the wall explosion.

namespace swishbolt::templates {

inline constexpr const char* kHoop = "swishbolt/Hoop";
inline constexpr const char* kClothCollider = "swishbolt/ClothCollider";
inline constexpr const char* kNormalGameMode = "swishbolt/NormalGameMode";
inline constexpr const char* kPerfectText = "swishbolt/PerfectText";
inline constexpr const char* kLightning = "swishbolt/Lightning";
inline constexpr const char* kExplosion = "swishbolt/Explosion";

// Registers (or registers again) every template of the game; the ball skins register their own.
void RegisterTemplates();

}  // namespace swishbolt::templates
