#pragma once
// The game's entry points for the app: its scene in the build list and its entry in the launcher.

namespace tintroll {

// Registers the scenes "_GameScene", the tester's "_TestMenuScene" and the boot scene of the game
// as an app of its own, "_StartScene", in the build's scene list.
void RegisterScenes();
// The game's entry in the launcher's registry.
void RegisterWithLauncher();
// Builds the scene; also what RegisterScenes adds.
void BuildScene();

}  // namespace tintroll
