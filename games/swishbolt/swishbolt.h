#pragma once
// The game's entry points for the app: its scene in the build list and its entry in the launcher.

namespace swishbolt {

inline constexpr const char* kSceneName = "Scene";

// Adds the scene "Scene" to the build's scene list.
void RegisterScenes();
// The game's entry in the launcher's registry: its scene, its continue entry (UIManager::VideoRW) and
// its facts for the launcher.
void RegisterWithLauncher();
// Builds the scene; also what RegisterScenes adds.
void BuildScene();

}  // namespace swishbolt
