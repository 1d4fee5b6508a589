#pragma once
// The boot scene "_StartScene" of the game built as an app of its own: a splash with a loading
// indicator while the game scene loads behind it.

namespace tintroll {

inline constexpr const char* kStartScene = "_StartScene";

void BuildStartScene();

}  // namespace tintroll
