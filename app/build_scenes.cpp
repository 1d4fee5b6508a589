#include "app/build_scenes.h"

#include "app/demo_scene.h"
#include "engine/core/scene.h"
#include "games/swishbolt/swishbolt.h"
#include "launcher/scenes/launcher_scenes.h"

namespace app {

void RegisterBuildScenes() {
    engine::SceneList::Clear();
    // The start-up scenes take build positions 0 and 1.
    launcher::RegisterLauncherScenes();
    // Games register their scenes and their launcher entries here.
    swishbolt::RegisterScenes();
    swishbolt::RegisterWithLauncher();
    launcher::RegisterPlaceholderScenes();
    launcher::RequireServicesInEveryScene();
    engine::SceneList::Add("Demo", BuildDemoScene);
}

}  // namespace app
