#include "games/skyhoop/scene/main_scene.h"

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "games/skyhoop/course/hoop_spawner.h"
#include "games/skyhoop/scene/screens_build.h"
#include "games/skyhoop/scene/templates.h"
#include "games/skyhoop/scene/world_build.h"
#include "games/skyhoop/state/parameters.h"

namespace skyhoop {
namespace {

// One grid button per entry of the challenge list.
constexpr int kChallengeButtons = 30;

}  // namespace

// Components are created in the order in which the bus should call those of equal priority: the
// ball before the camera (a continue moves the ball first), the camera and the finish line before
// the spawner, and the spawner after the hoops already pooled, so that hoops it makes inside a
// new game still receive that new game.
void BuildMainScene() {
    templates::RegisterTemplates();
    engine::Object::Create("Parameters")->AddComponent<Parameters>()->parameters = Parameters::DefaultTable();
    engine::Object* rig = BuildCameraRig();
    BuildBackground();
    BuildBall();
    BuildStartMarker();
    BuildFinishLine();
    AddGameCamera(rig);
    BuildScreens(kChallengeButtons);
    engine::Object* spawner = engine::Object::Create("HoopSpawner");
    spawner->transform().SetPosition({HoopSpawner::kStart.x, HoopSpawner::kStart.y, 0});
    spawner->AddComponent<HoopSpawner>();
    AddPixelization(rig);
    BuildScoreRegistry();
}

}  // namespace skyhoop
