#include "app/build_scenes.h"

#include "app/demo_scene.h"
#include "app/toolkit_tour_scene.h"
#include "engine/core/scene.h"
#include "games/all_games.h"
#include "launcher/scenes/launcher_scenes.h"

namespace app {

void RegisterBuildScenes() {
    engine::SceneList::Clear();
    // The start-up scenes take build positions 0 and 1.
    launcher::RegisterLauncherScenes();
    // Every game under games/ adds its scenes and its launcher entry.
    games::RegisterAll();
    launcher::RegisterPlaceholderScenes();
    launcher::RequireServicesInEveryScene();
    engine::SceneList::Add("Demo", BuildDemoScene);
    engine::SceneList::Add("ToolkitTour", BuildToolkitTourScene);
}

}  // namespace app
