/*
 * Starts the game with one object that carries the App component.
 */
#include "engine/core/object.h"
#include "games/skyhoop/scene/main_scene.h"
#include "games/skyhoop/state/app.h"

namespace skyhoop {

void BuildLaunchScene() {
    engine::Object::Create("App")->AddComponent<App>();
}

}  // namespace skyhoop
