#include "games/skyhoop/skyhoop.h"

#include "engine/core/scene.h"
#include "games/skyhoop/scene/main_scene.h"
#include "games/skyhoop/screens/play_screen.h"
#include "launcher/game_registry.h"
#include "launcher/main_all.h"

namespace skyhoop {

void RegisterScenes() {
    engine::SceneList::Add(kLaunchScene, BuildLaunchScene);
    engine::SceneList::Add(kMainScene, BuildMainScene);
}

void RegisterWithLauncher() {
    launcher::GameRegistry::Register(
        {launcher::MainAll::kPlaySkyhoop, kLaunchScene, [] { PlayScreen::VideoRW(); }, CleanUpStatics});
}

}  // namespace skyhoop
