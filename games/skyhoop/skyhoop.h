#pragma once
// The game's entry points for the app: its scenes in the build list, its launcher entry, and what
// the launcher's back action clears.

namespace skyhoop {

inline constexpr const char* kLaunchScene = "Launch";
inline constexpr const char* kMainScene = "Main";

// Adds "Launch" and "Main" to the build's scene list.
void RegisterScenes();
// The launcher's entry: the start-up scene, the continue entry and the back action's clean-up.
void RegisterWithLauncher();

// Empties the static state of a visit: the pools of the seven pooled kinds, the challenge registry
// and the list's read flag, and the bus's listener table.
void CleanUpStatics();

}  // namespace skyhoop
