#include "app/build_scenes.h"

#include "app/demo_scene.h"
#include "engine/core/scene.h"

namespace app {

void RegisterBuildScenes() {
    engine::SceneList::Clear();
    engine::SceneList::Add("Demo", BuildDemoScene);
}

}  // namespace app
