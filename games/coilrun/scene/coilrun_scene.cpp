/*
 * Builds the scene object by object: the lifecycle and its managers, the snake, the score and ad
 * parts, the camera with the lanes and the spawner hung under it, then the field, the ball
 * counter, the steering, the sounds and the screens. Components are wired by assigning pointers
 * right after they are added, so a part is built before the one that points to it. BuildScene sets
 * the order and the helpers each build one branch. Moving a call can change the order in which
 * parts hear of the game's events.
 */
#include "games/coilrun/scene/coilrun_scene.h"

#include "engine/audio/audio_source.h"
#include "engine/core/animation_curve.h"
#include "engine/core/object.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/resources/templates.h"
#include "games/coilrun/field/block_color_manager.h"
#include "games/coilrun/field/spawn_manager.h"
#include "games/coilrun/field/spawner.h"
#include "games/coilrun/framework/ads/ads_manager.h"
#include "games/coilrun/framework/ads/interstitial_placements.h"
#include "games/coilrun/framework/game/call_first_load_game_at_startup.h"
#include "games/coilrun/framework/game/game.h"
#include "games/coilrun/framework/rate/rate_pop_up.h"
#include "games/coilrun/framework/rate/snake_rate_manager.h"
#include "games/coilrun/framework/simple_game/continue_manager.h"
#include "games/coilrun/framework/simple_game/money_manager.h"
#include "games/coilrun/framework/simple_game/score_manager.h"
#include "games/coilrun/framework/tenjin/tenjin_manager.h"
#include "games/coilrun/scene/art.h"
#include "games/coilrun/scene/screens.h"
#include "games/coilrun/scene/sounds.h"
#include "games/coilrun/scene/templates.h"
#include "games/coilrun/snake/ball_manager.h"
#include "games/coilrun/snake/ball_snake.h"
#include "games/coilrun/snake/ball_snake_ball_counter.h"
#include "games/coilrun/steering/ball_movement_manager.h"
#include "games/coilrun/steering/game_stick.h"
#include "games/coilrun/steering/game_swipe.h"
#include "games/coilrun/view/camera_rig.h"
#include "games/coilrun/view/game_over_sound.h"
#include "games/coilrun/view/sound_snake.h"
#include "games/coilrun/view/sound_switch.h"
#include "toolkit/buttonkit/button/button.h"
#include "toolkit/buttonkit/touch/touch_button_controller.h"

namespace coilrun::scene {
namespace {

using engine::Object;

// Maps the number of the hit in a row to the delay before it: 0.12 for the first, 0.08 for the
// fifth, 0.05 for the twelfth and 0.035 for the thirtieth.
engine::AnimationCurve HitDelayCurve() {
    return engine::AnimationCurve({{1, kFirstHitDelay}, {5, 0.08f}, {12, 0.05f}, {30, 0.035f}});
}

// Returns the camera so that BuildScene can hang the lanes and the spawner under its object; what
// hangs there moves with the view.
engine::Camera* BuildCamera() {
    Object* o = Object::Create("Main Camera");
    o->SetTag("MainCamera");
    // Ten units in front of the plane z = 0 where the snake stands. The local z of the camera's
    // children is counted from here.
    o->transform().SetPosition({0, 0, -10});
    auto* camera = o->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(9.6f);
    camera->SetClearFlags(engine::CameraClear::SolidColor);
    camera->SetBackgroundColor(art::kBackground);
    o->AddComponent<CameraAdaptSizeToKeepSameWidth>()->cameraComponent = camera;
    return camera;
}

// The five lanes, drawn with the view (they run the whole height, so they never seem to move).
void BuildLanes(Object* camera) {
    // Every other lane is painted: i = 0, 2, 4 gives x = -4, 0, 4, each 2 wide, and the two lanes
    // between them show the background colour.
    for (int i = 0; i < 5; i += 2) {
        Object* lane = Object::Create("Lane", camera);
        // Local z 20 under a camera at -10 puts the lanes at world z 10, behind the snake's plane.
        lane->transform().SetLocalPosition({-4.0f + 2.0f * static_cast<float>(i), 0, 20});
        auto* r = lane->AddComponent<engine::SpriteRenderer>();
        r->SetSprite(engine::Sprite::Rect({2, 60}));
        r->SetColor(art::kLane);
        r->SetSortingOrder(art::order::kLanes);
    }
}

// A source of the clip, built from a template so that the board can copy it.
Object* SoundObject(Object* parent, const char* name, const std::shared_ptr<engine::AudioClip>& (*clip)()) {
    // The lambda keeps `name` as a bare pointer, so it must outlive the template; the callers pass
    // string literals, which do. `clip` is a function, called when the template is built rather
    // than here.
    const engine::Template& made = engine::Templates::Register(std::string("Coilrun/Sounds/") + name, [name, clip] {
        Object* o = Object::Create(name);
        o->AddComponent<engine::AudioSource>()->SetClip(clip());
        return o;
    });
    return engine::Instantiate(made, parent);
}

void BuildSounds() {
    Object* o = Object::Create("Sounds");
    auto* board = o->AddComponent<SoundSnake>();
    // The board starts from the stored setting. The sound button in the options flips this same
    // flag and stores it again.
    board->SoundSfx = SoundSwitch::StoredOn();
    // The order gives the index in the list: 0 is the hit, 1 the pick-up.
    board->SoundFXMulty = {SoundObject(o, "Hit", sounds::Hit), SoundObject(o, "PickUp", sounds::PickUp)};
    board->SoundFXSingle = {SoundObject(o, "GameOverSound", sounds::GameOver)};
    o->AddComponent<GameOverSound>();
}

void BuildSteering() {
    Object* o = Object::Create("Steering");
    auto* button = o->AddComponent<ButtonKit::Button>();
    auto* controller = o->AddComponent<ButtonKit::TouchButtonController>();
    // The stick and the swipe below get this same controller, so both ways of steering work from
    // one button.
    controller->controlledButton = button;
    o->AddComponent<GameStick>()->touchButtonController = controller;
    o->AddComponent<GameSwipe>()->touchButtonController = controller;
}

void BuildManagers(Object* system) {
    system->AddComponent<BallMovementManager>()->delayBetweenHitByHitCountCurve = HitDelayCurve();
    system->AddComponent<BallManager>();
    system->AddComponent<BlockColorManager>();
    system->AddComponent<SpawnManager>();
    system->AddComponent<GameFramework::SimpleGame::MoneyManager>();
    system->AddComponent<AdsKit::AdsManager>();
    system->AddComponent<RateKit::SnakeRateManager>();
}

}  // namespace

void BuildScene() {
    // This switches off one pair, the ball layer with itself; how balls meet other layers is left
    // as it was.
    engine::Physics2D::SetLayersCollide(art::kBallLayer, art::kBallLayer, false);

    // The lifecycle's Game first, then its parts in the order they must be told: the snake before
    // the camera, which reads the head at its first load.
    Object* system = Object::Create("Game");
    system->AddComponent<GameFramework::Game>();
    system->AddComponent<GameFramework::CallFirstLoadGame_AtStartup>();
    BuildManagers(system);

    Object* snake = Object::Create("Snake");
    // The camera starts at y = 0, so the snake starts 5 units below the view's centre.
    snake->transform().SetPosition({0, kSnakeStartY, 0});
    auto* ballSnake = snake->AddComponent<BallSnake>();

    // Added to the same object as the managers but after the snake exists, which places these
    // parts behind it in the order.
    system->AddComponent<GameFramework::SimpleGame::ScoreManager>();
    system->AddComponent<GameFramework::SimpleGame::ContinueManager>();
    system->AddComponent<GameFramework::Ads::InterstitialPlacementAtGameOver>();
    system->AddComponent<GameFramework::SimpleGame::Ads::InterstitialPlacementOnGameOverConfirmed>();
    system->AddComponent<RateKit::Ads::InterstitialPlacementAfterRateOpportunity>();
    system->AddComponent<GameFramework::SimpleGame::Rate::RateOpportunityOnGameOverConfirmed>();
    system->AddComponent<TenjinKit::TenjinManager>();

    engine::Camera* camera = BuildCamera();
    camera->object().AddComponent<CameraFollowController>();
    BuildLanes(&camera->object());
    Object* spawner = Object::Create("Spawner", &camera->object());
    // Local z 10 cancels the camera's -10, so the spawner lies on the snake's plane z = 0 while it
    // moves with the view.
    spawner->transform().SetLocalPosition({0, 0, 10});
    spawner->AddComponent<Spawner>();

    BuildFactories(Object::Create("Field"));

    Object* counter = Object::Create("BallCounter");
    auto* label = counter->AddComponent<BallSnake_BallCounter>();
    label->ballSnake = ballSnake;
    Object* text = Object::Create("Value", counter);
    // The number is a child 0.75 above the counter object, so moving the counter carries the
    // number along with that gap kept.
    text->transform().SetLocalPosition({0, 0.75f, 0});
    auto* mesh = text->AddComponent<engine::TextMesh>();
    mesh->SetFontName("DejaVuSans-Bold");
    mesh->SetCharacterSize(0.5f);
    mesh->SetAnchor(engine::TextAnchor::MiddleCenter);
    mesh->SetColor(art::kBall);
    // Order 8 draws the number over the balls (6) and the blocks (2 and 3), but under the effects
    // (10).
    mesh->SetSortingOrder(art::order::kCounter);
    label->valueTextComponent = mesh;

    BuildSteering();
    BuildSounds();
    BuildScreens();
}

}  // namespace coilrun::scene
