#pragma once
// The game's entry points for the app: its scene in the build list and its entry in the launcher.

namespace floatara {

inline constexpr const char* kSceneName = "FloataraGame";
// The music object, which survives the scene's reloads.
inline constexpr const char* kMusicObject = "FloataraMusic";

// Adds the scene "FloataraGame" to the build's scene list.
void RegisterScenes();
// The game's entry in the launcher's registry: its scene, its continue entry
// (GameUIController::contiuneGame) and what leaving the game restores.
void RegisterWithLauncher();

}  // namespace floatara
