// The scene "_GameScene": one level of play. The configuration and the level registry come first
// (the copies of later loads destroy themselves), then the camera, the grid, the level run, which
// makes the ball and the theme's materials and opens the launch latch, the grid manager that builds
// the maze on it, and the screen.

#include "games/tintroll/tintroll.h"

#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/resources/templates.h"
#include "games/tintroll/config/game_config.h"
#include "games/tintroll/effects/grid_camera_controller.h"
#include "games/tintroll/effects/scene_background.h"
#include "games/tintroll/effects/victory_particles.h"
#include "games/tintroll/effects/virtual_camera.h"
#include "games/tintroll/gems/gem_spawner.h"
#include "games/tintroll/grid/grid_helper.h"
#include "games/tintroll/grid/grid_manager.h"
#include "games/tintroll/grid/tintroll_grid.h"
#include "games/tintroll/levels/data_manager.h"
#include "games/tintroll/levels/grid_builder.h"
#include "games/tintroll/points/combo_manager.h"
#include "games/tintroll/points/game_points_manager.h"
#include "games/tintroll/run/world_manager.h"
#include "games/tintroll/scene/art.h"
#include "games/tintroll/scene/level_lists.h"
#include "games/tintroll/scene/screens_build.h"
#include "games/tintroll/scene/sounds.h"
#include "games/tintroll/scene/templates.h"
#include "games/tintroll/scene/theme_catalogue.h"

namespace tintroll {

namespace {

using engine::Object;

constexpr float kCameraPitch = 78;
constexpr float kCameraFieldOfView = 40;
constexpr float kMazeScreenY = 0.53f;

// The registry this load builds, or the one kept from the first load, which its copy yields to.
const DataManager& BuildData() {
    Object::Create(GameConfig::kObjectName)->AddComponent<GameConfig>();
    auto* data = Object::Create(DataManager::kObjectName)->AddComponent<DataManager>();
    level_lists::Fill(*data);
    data->themes = catalogue::Themes();
    data->newDefaultThemeData = data->GetThemeData(catalogue::kPlain);
    data->originalThemeData = data->GetThemeData(catalogue::kDisco);
    const DataManager* kept = DataManager::Instance();
    return kept ? *kept : *data;
}

// The rig frames the maze from a little off the vertical, its centre a touch below the middle of
// the screen, under the level labels.
void BuildCameraAndLight() {
    Object* camera = Object::Create("Main Camera");
    camera->SetTag("MainCamera");
    auto* c = camera->AddComponent<engine::Camera>();
    c->SetClearFlags(engine::CameraClear::SolidColor);
    c->SetNearClipPlane(0.5f);
    c->SetFarClipPlane(400);
    camera->AddComponent<SceneBackground>();
    Object* rig = Object::Create("CameraRig");
    auto* virtualCamera = rig->AddComponent<VirtualCamera>();
    virtualCamera->camera = c;
    virtualCamera->pitch = kCameraPitch;
    virtualCamera->fieldOfView = kCameraFieldOfView;
    rig->AddComponent<FramingBody>()->screenY = kMazeScreenY;
    rig->AddComponent<GridCameraController>()->cameraTarget = virtualCamera;
    Object* light = Object::Create("Directional Light");
    light->transform().SetEulerAngles({62, -28, 0});
    light->AddComponent<engine::Light>()->SetIntensity(1.05f);
}

// Points and combos, and the gems of generated levels.
void BuildScoring() {
    Object::Create("GamePointsManager")->AddComponent<GamePointsManager>();
    Object::Create("ComboManager")->AddComponent<ComboManager>()->comboArrowClip = sounds::Combo();
    Object::Create("Gems")->AddComponent<GemSpawner>()->gemTemplate = engine::Templates::Find(templates::kGem);
}

void BuildEffects() {
    Object* effects = Object::Create("VictoryEffects");
    auto* victory = effects->AddComponent<VictoryParticles>();
    victory->victorySound = sounds::Win();
    Object* confetti = Object::Create("Confetti", effects);
    confetti->transform().SetPosition({0, 6, 0});
    art::AddConfetti(confetti);
    confetti->SetActive(false);
    victory->defaultVictoryParticles = {confetti};
}

GridBuilder* BuildGrid() {
    Object* o = Object::Create("Grid");
    auto* grid = o->AddComponent<TintrollGrid>();
    grid->root = Object::Create("Root", o);
    grid->southBorderTemplateLight = engine::Templates::Find(templates::kSouthBorder);
    o->AddComponent<GridHelper>()->grid = grid;
    auto* builder = o->AddComponent<GridBuilder>();
    builder->grid = grid;
    return builder;
}

}  // namespace

void BuildScene() {
    templates::RegisterTemplates();
    const DataManager& data = BuildData();
    BuildCameraAndLight();
    GridBuilder* builder = BuildGrid();
    Object::Create("WorldManager")->AddComponent<WorldManager>();
    Object::Create("GridManager")->AddComponent<GridManager>()->gridBuilder = builder;
    BuildScoring();
    BuildEffects();
    BuildScreens(data);
}

}  // namespace tintroll
