#include "games/skyhoop/skyhoop.h"

#include "engine/core/scene.h"
#include "games/skyhoop/scene/main_scene.h"
#include "games/skyhoop/screens/continue_page.h"
#include "games/skyhoop/state/app.h"
#include "launcher/services/game_registry.h"
#include "launcher/services/main_all.h"

namespace skyhoop {

void RegisterScenes() {
    engine::SceneList::Add(kLaunchScene, BuildLaunchScene);
    engine::SceneList::Add(kMainScene, BuildMainScene);
}

void RegisterWithLauncher() {
    // The game plays with the launcher's physics; its state, data and statistics survive scene loads
    // and go with the back action, which also empties the visit's static tables.
    launcher::GameRegistry::Register({
        .index = launcher::MainAll::kPlaySkyhoop,
        .scene = kLaunchScene,
        .continueEntry = [] { ContinuePage::VideoRW(); },
        .backCleanup = CleanUpStatics,
        .backRemoves = {App::kObjectName, App::kDataObjectName, App::kStatsObjectName},
    });
}

}  // namespace skyhoop
