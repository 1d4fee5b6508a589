#include "games/twistpath/twistpath.h"

#include "engine/core/scene.h"
#include "launcher/services/game_registry.h"
#include "launcher/services/main_all.h"

namespace twistpath {

void RegisterScenes() {
    engine::SceneList::Add(kSceneName, BuildScene);
}

void RegisterWithLauncher() {
    // No continue entry: a paid video has nothing to resume here. Default physics, nothing kept
    // across scenes.
    launcher::GameRegistry::Register({
        .index = launcher::MainAll::kPlayTwistpath,
        .scene = kSceneName,
    });
}

}  // namespace twistpath
