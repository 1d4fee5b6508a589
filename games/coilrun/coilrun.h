#pragma once
// The game's entry points for the app: its scene in the build list and its entry in the launcher.

namespace coilrun {

inline constexpr const char* kSceneName = "scene_Coilrun";

// Adds the scene "scene_Coilrun" to the build's scene list.
void RegisterScenes();
// The game's entry in the launcher's registry: index 6, its scene, its continue entry
// (ContinueManager::Continue on this scene's instance) and what the way back clears.
void RegisterWithLauncher();
// Builds the scene; also what RegisterScenes adds.
void BuildScene();

}  // namespace coilrun
