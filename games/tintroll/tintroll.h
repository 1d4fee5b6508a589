#pragma once
// The game's entry points for the app: its scene in the build list and its entry in the launcher.

namespace tintroll {

// Registers the scene "_GameScene" in the build's scene list.
void RegisterScenes();
// The game's entry in the launcher's registry.
void RegisterWithLauncher();
// Builds the scene; also what RegisterScenes adds.
void BuildScene();

}  // namespace tintroll
