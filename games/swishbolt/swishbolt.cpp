/*
 * Builds the whole game scene from code and makes it known to the app. BuildScene registers the
 * templates, sound asset and skins first, then creates the camera, the court, the managers, the
 * screens and the challenges, wiring them together by direct references. RegisterScenes files
 * BuildScene under kSceneName, and RegisterWithLauncher gives the launcher the same name, so both
 * lead to one scene.
 */
#include "games/swishbolt/swishbolt.h"

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/templates.h"
#include "games/swishbolt/challenges/challenge_setup.h"
#include "games/swishbolt/rules/collision_layers.h"
#include "games/swishbolt/rules/game_manager.h"
#include "games/swishbolt/rules/hoops_manager.h"
#include "games/swishbolt/rules/inventory_manager.h"
#include "games/swishbolt/rules/layers.h"
#include "games/swishbolt/scene/art.h"
#include "games/swishbolt/scene/build_helpers.h"
#include "games/swishbolt/scene/skins.h"
#include "games/swishbolt/scene/templates.h"
#include "games/swishbolt/screens/fps_counter.h"
#include "games/swishbolt/screens/screen_fit.h"
#include "games/swishbolt/screens/screens.h"
#include "games/swishbolt/screens/ui_manager.h"
#include "games/swishbolt/services/ad_manager.h"
#include "games/swishbolt/services/game_center_wrapper.h"
#include "games/swishbolt/sound/sound_manager.h"
#include "games/swishbolt/sound/sounds.h"
#include "launcher/services/game_registry.h"
#include "launcher/services/main_all.h"

namespace swishbolt {
namespace {

using engine::Color;
using engine::Object;

constexpr float kCameraSize = 8;
constexpr int kHoopsPerSide = 4;
// World height of the floor's surface. The floor, its edge, the planks and the circle are placed
// relative to it, so they move together when it changes.
constexpr float kFloorTop = -6.55f;

engine::Camera* BuildCamera() {
    Object* o = Object::Create("Main Camera");
    o->SetTag("MainCamera");
    // Ten units in front of z = 0, with the lights at z = 4 and the sky at z = 5 further behind.
    o->transform().SetPosition({0, 0, -10});
    auto* camera = o->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(kCameraSize);
    camera->SetClearFlags(engine::CameraClear::SolidColor);
    // Matches the lower end of the sky gradient, so a view reaching below the sky sprite would
    // show the same colour.
    camera->SetBackgroundColor(art::kSkyBottom);
    o->AddComponent<IPhoneXScript>()->mainCamera = camera;
    return camera;
}

void BuildCourt() {
    Object* court = Object::Create("Court");
    AddSprite(court, "Sky", engine::Sprite::Gradient({26, 26}, art::kSkyTop, art::kSkyBottom), Color::White(),
              {0, 2, 5}, layers::kBackground);
    // Far arena lights: big soft discs, fixed so every visit looks the same.
    engine::SeededRandom random(7);
    for (int i = 0; i < 9; ++i) {
        // One draw serves as both width and height, which keeps the disc round. Adding or removing
        // a draw in this loop changes every light after it.
        float size = random.Range(1.5f, 4.0f);
        AddSprite(
            court, "Light" + std::to_string(i), art::SoftCircle(), Color{1, 1, 1, random.Range(0.03f, 0.07f)},
            {random.Range(-6.0f, 6.0f), random.Range(-2.0f, 9.0f), 4}, layers::kBackground + 1, {size, size});
    }
    // Sprites are placed by their centre: at 4 units high, a centre 2 below kFloorTop puts the
    // floor between -10.55 and -6.55.
    AddSprite(court, "Floor", engine::Sprite::Rect({26, 4}), art::kFloor, {0, kFloorTop - 2, 0},
              layers::kFloor);
    // Half its 0.16 height below kFloorTop, so its upper side is flush with the floor's; the
    // higher layer puts it over the floor.
    AddSprite(court, "FloorEdge", engine::Sprite::Rect({26, 0.16f}), art::kFloorEdge,
              {0, kFloorTop - 0.08f, 0}, layers::kFloor + 1);
    // The planks lie at y = -7.1 and -7.7.
    for (int i = 0; i < 2; ++i)
        AddSprite(court, "Plank" + std::to_string(i), engine::Sprite::Rect({26, 0.05f}),
                  art::kFloorLine.WithAlpha(0.5f), {0, kFloorTop - 0.55f - 0.6f * static_cast<float>(i), 0},
                  layers::kFloor + 1);
    // The vertical scale of 0.28 flattens the ring into an ellipse, so it seems to lie on the
    // floor.
    AddSprite(court, "CentreCircle", engine::Sprite::Ring(3.0f, 0.07f), art::kFloorLine.WithAlpha(0.6f),
              {0, kFloorTop - 0.7f, 0}, layers::kFloor + 1, {1, 0.28f});
}

// Makes a switched-off text object under its own root, to serve as a model. Returns null when the
// template is not registered or builds nothing; the empty root then stays in the scene.
Object* BuildFloatingTextModel() {
    Object* root = Object::Create("FloatingTexts");
    const engine::Template* t = engine::Templates::Find(templates::kPerfectText);
    Object* model = t ? t->Build() : nullptr;
    if (!model) return nullptr;
    model->SetOrigin(t);
    model->transform().SetParent(&root->transform(), false);
    model->SetActive(false);
    return model;
}

}  // namespace

// The order matters: templates must be registered before any Find, including the one in
// BuildFloatingTextModel, and the sound asset before SoundParameters::Get. The registrations run
// again each time the scene is built.
void BuildScene() {
    templates::RegisterTemplates();
    SwishboltSounds::Register();
    std::vector<std::shared_ptr<BallParameters>> skins = RegisterSkins();

    engine::Camera* camera = BuildCamera();
    BuildCourt();

    Object* system = Object::Create("GameSystem");
    system->AddComponent<CollisionLayers>();
    auto* fps = system->AddComponent<FPSCounter>();
    auto* manager = system->AddComponent<GameManager>();
    manager->references.NormalGameModeTemplate = engine::Templates::Find(templates::kNormalGameMode);
    manager->references.gameCameras = {camera};
    manager->references.fpsCounter = fps;
    system->AddComponent<AdManager>();
    system->AddComponent<GameCenterWrapper>();
    // The skin list is moved into the manager, so the local variable must not be read after this.
    system->AddComponent<InventoryManager>()->references.ballParameters = std::move(skins);

    Object* sound = Object::Create("SoundManager");
    // This folder and SoundParameters::kAssetName together spell SwishboltSounds::kAssetPath,
    // under which the asset was registered above; keep the three in step.
    sound->AddComponent<SoundManager>()->m_parameters = SoundParameters::Get("swishbolt");

    Object* hoops = Object::Create("Hoops");
    auto* pools = hoops->AddComponent<HoopsManager>();
    pools->references.hoopTemplate = engine::Templates::Find(templates::kHoop);
    pools->references.poolSize = kHoopsPerSide;
    pools->references.clothColliderTemplate = engine::Templates::Find(templates::kClothCollider);

    // Runs once the managers above exist. The text model passed in may be null.
    BuildScreens(camera, BuildFloatingTextModel());
    AddChallenges();
}

void RegisterScenes() {
    engine::SceneList::Add(kSceneName, BuildScene);
}

void RegisterWithLauncher() {
    // The game plays with the launcher's physics and keeps nothing across scenes for the back action.
    launcher::GameRegistry::Register({
        .index = launcher::MainAll::kPlaySwishbolt,
        .scene = kSceneName,
        .continueEntry =
            [] {
                // Looked up at the time of the call, because registration does not depend on a
                // built scene; without a UIManager, continuing does nothing here.
                if (UIManager* ui = UIManager::Instance()) ui->VideoRW();
            },
    });
}

}  // namespace swishbolt
