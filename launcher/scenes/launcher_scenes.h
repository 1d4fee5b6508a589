#pragma once
// The launcher's scenes in the build list. The two start-up scenes come first (build positions 0 and
// 1: the splash and the loading screen), then "MainMenu", "LoadingBackMM" and "MainScene" (which
// takes the way back to the launcher, for the games whose own back buttons load it).

namespace launcher {

inline constexpr const char* kSplashScene = "Splash";
inline constexpr const char* kLoadingScene = "Loading";
inline constexpr const char* kMenuScene = "MainMenu";
inline constexpr const char* kBackScene = "LoadingBackMM";
inline constexpr const char* kMainScene = "MainScene";

// Call first, on an empty scene list.
void RegisterLauncherScenes();
// After the games have registered: a "coming soon" scene, with a BackMM button, for every game whose
// scene is not in the list, so each entry of the menu leads somewhere.
void RegisterPlaceholderScenes();
// Makes every scene registered so far build the launcher's services first, so that a scene opened
// directly finds them as it would after the start-up scenes.
void RequireServicesInEveryScene();

}  // namespace launcher
