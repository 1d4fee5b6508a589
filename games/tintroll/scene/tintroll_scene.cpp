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
#include "games/tintroll/grid/grid_helper.h"
#include "games/tintroll/grid/grid_manager.h"
#include "games/tintroll/grid/tintroll_grid.h"
#include "games/tintroll/levels/data_manager.h"
#include "games/tintroll/levels/grid_builder.h"
#include "games/tintroll/run/world_manager.h"
#include "games/tintroll/scene/hud_build.h"
#include "games/tintroll/scene/level_lists.h"
#include "games/tintroll/scene/templates.h"
#include "games/tintroll/scene/theme_catalogue.h"
#include "games/tintroll/views/camera_framing.h"

namespace tintroll {

namespace {

using engine::Object;

void BuildData() {
    Object::Create(GameConfig::kObjectName)->AddComponent<GameConfig>();
    auto* data = Object::Create(DataManager::kObjectName)->AddComponent<DataManager>();
    level_lists::Fill(*data);
    data->themes = catalogue::Themes();
    data->newDefaultThemeData = data->GetThemeData(catalogue::kPlain);
    data->originalThemeData = data->GetThemeData(catalogue::kDisco);
}

void BuildCameraAndLight() {
    Object* camera = Object::Create("Main Camera");
    camera->SetTag("MainCamera");
    auto* c = camera->AddComponent<engine::Camera>();
    c->SetClearFlags(engine::CameraClear::SolidColor);
    c->SetNearClipPlane(0.1f);
    c->SetFarClipPlane(100);
    camera->AddComponent<CameraFraming>();
    Object* light = Object::Create("Directional Light");
    light->transform().SetEulerAngles({62, -28, 0});
    light->AddComponent<engine::Light>()->SetIntensity(1.05f);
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
    BuildData();
    BuildCameraAndLight();
    GridBuilder* builder = BuildGrid();
    Object::Create("WorldManager")->AddComponent<WorldManager>();
    Object::Create("GridManager")->AddComponent<GridManager>()->gridBuilder = builder;
    BuildHud();
}

}  // namespace tintroll
