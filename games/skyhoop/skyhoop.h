#pragma once
// The game's entry points for the app: its scenes in the build list, its launcher entry, and what
// the launcher's back action clears.

namespace skyhoop {

inline constexpr const char* kLaunchScene = "Launch";
inline constexpr const char* kMainScene = "Main";

// Empties the static state of a visit: the pools of the seven pooled kinds, the challenge registry
// and the list's read flag, and the bus's listener table.
void CleanUpStatics();

}  // namespace skyhoop
