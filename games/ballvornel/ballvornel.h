#pragma once
// The game's entry points for the app: its scene "GameMain" in the build list, its templates, and its
// entry in the launcher.

namespace ballvornel {

inline constexpr const char* kSceneName = "GameMain";

// Adds the scene "GameMain" to the build's scene list and registers the game's templates.
void RegisterScenes();
// The game's entry in the launcher's registry: its scene and its continue entry (ContinuePanel::VideoRW).
void RegisterWithLauncher();
// The templates alone (shapes, flag, gem, balls, effects).
void RegisterTemplates();
// Builds the scene; also what RegisterScenes adds.
void BuildScene();

}  // namespace ballvornel
