#pragma once
// The game's entry points for the app: its scenes "GameMain" and "Map2" in the build list, its templates, and
// its entry in the launcher.

#include "launcher/services/physics_settings.h"

namespace ballvornel {

inline constexpr const char* kSceneName = "GameMain";
// A short step and 3D gravity ten times the default: the launcher applies them before the scene loads.
inline constexpr launcher::GamePhysics kPhysics{0.005f, -98.1f};

// Adds the scenes "GameMain" and "Map2" to the build's scene list and registers the game's templates.
void RegisterScenes();
// The game's entry in the launcher's registry: its scene, its physics and its continue entry
// (ContinuePanel::VideoRW).
void RegisterWithLauncher();
// The templates alone (shapes, flag, gem, balls, effects).
void RegisterTemplates();
// Builds the scene "GameMain"; also what RegisterScenes adds.
void BuildScene();
// Builds the level map's scene "Map2".
void BuildMapScene();

}  // namespace ballvornel
