#include "games/twistpath/scene/world_build.h"

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/physics3d/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/templates.h"
#include "engine/ui/layout_marks.h"
#include "games/twistpath/play/camera_fit.h"
#include "games/twistpath/play/maze.h"
#include "games/twistpath/play/maze_part.h"
#include "games/twistpath/pool/pool.h"
#include "games/twistpath/rules/transition.h"
#include "games/twistpath/scene/pool_sizes.h"
#include "games/twistpath/scene/templates.h"
#include "games/twistpath/screens/ambient.h"

namespace twistpath {

namespace {

using engine::Object;

constexpr float kFieldOfView = 62;  // wide enough for the turning square grids, short of the mazes above
constexpr float kKeeperZ = MazePart::kThickness / 2 + kKeeperThickness / 2;
constexpr float kMazeKeeperSide = 40;

void AddPlate(Object* parent, const std::string& name, float z, glm::vec3 size, float y = 0) {
    Object* plate = Object::Create(name, parent);
    plate->transform().SetLocalPosition({0, y, z});
    plate->AddComponent<engine::BoxCollider>()->SetSize(size);
}

engine::Renderer* BuildCamera() {
    Object* o = Object::Create("Main Camera");
    o->SetTag("MainCamera");
    o->transform().SetPosition(Transition::CameraAt(0));
    auto* camera = o->AddComponent<engine::Camera>();
    o->AddComponent<CameraFit>()->SetFieldOfView(kFieldOfView);
    camera->SetFarClipPlane(400);
    camera->SetClearFlags(engine::CameraClear::SolidColor);

    // The backdrop travels with the camera, so it fills the view at every maze.
    Object* background = Object::Create("Background", o);
    background->transform().SetLocalPosition({0, 0, 160});
    background->transform().SetLocalScale({420, 420, 1});
    background->AddComponent<engine::MeshFilter>()->SetSharedMesh(
        std::make_shared<engine::Mesh>(engine::Mesh::Quad(1)));
    auto* renderer = background->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(engine::Material::Create("Unlit", "TwistpathBackground"));
    return renderer;
}

void BuildLight() {
    Object* o = Object::Create("Directional Light");
    auto* light = o->AddComponent<engine::Light>();
    light->SetIntensity(1.1f);
    o->AddComponent<BackgroundLight>();
}

Maze* BuildMaze(int index, Pool* ballsPool) {
    Object* root = Object::Create("Maze" + std::to_string(index));
    root->transform().SetPosition({0, Transition::MazeHeight(index), 0});
    auto* maze = root->AddComponent<Maze>();
    // Whole in view while it is played (GameMgr marks the current one).
    root->AddComponent<engine::ui::Figure>()->SetEnabled(false);
    Object* parts = Object::Create("MazeParts", root);
    auto* partsPool = parts->AddComponent<Pool>();
    partsPool->Configure(engine::Templates::Find(templates::kMazePart), PoolSizes::kWallPieces);
    // The blob sits beside the maze, not under it: the turning walls push the balls rather than
    // carry them, so a ball that is out falls free.
    Object* balls = Object::Create("Maze" + std::to_string(index) + "Balls");
    balls->transform().SetPosition(root->transform().Position());
    Object* front = Object::Create("FrontKeeper", root);
    AddPlate(front, "Plate", -kKeeperZ, {kMazeKeeperSide, kMazeKeeperSide, kKeeperThickness});
    Object* back = Object::Create("BackKeeper", root);
    AddPlate(back, "Plate", kKeeperZ, {kMazeKeeperSide, kMazeKeeperSide, kKeeperThickness});
    Maze::Wiring wiring;
    wiring.mazeParts = partsPool;
    wiring.ballsPool = ballsPool;
    wiring.balls = balls;
    wiring.frontKeeper = front;
    wiring.backKeeper = back;
    maze->Wire(std::move(wiring));
    return maze;
}

}  // namespace

World BuildWorld() {
    World world;
    world.background = BuildCamera();
    BuildLight();
    Object* pool = Object::Create("BallsPool");
    world.ballsPool = pool->AddComponent<Pool>();
    world.ballsPool->Configure(engine::Templates::Find(templates::kBall), PoolSizes::kBalls);
    for (int i = 0; i < 3; ++i) world.mazes[i] = BuildMaze(i, world.ballsPool);

    // Balls that have left the current maze fall in its plane, between two tall panes; they reach above
    // the maze too, for the balls a fast turn flings out over the rim.
    world.keeper = Object::Create("Keeper");
    const glm::vec3 pane{120, 120, kKeeperThickness};
    AddPlate(world.keeper, "Front", -kKeeperZ, pane, 3);
    AddPlate(world.keeper, "Back", kKeeperZ, pane, 3);
    return world;
}

}  // namespace twistpath
