/*
 * Puts the game's scene together in code and joins its objects by pointer. BuildScene drives the
 * work: templates are registered first, then the camera, backdrop, balloon, shield and hint are
 * made, then the controllers, canvas and spawner, followed by the links that need both ends to
 * exist. Balloon and shield both take their places from BalloonPlace(), and the ground and the
 * spawner share kSpawnerAt, so a change to either source moves both partners together.
 */
#include "games/floatara/scene/floatara_scene.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/physics2d/body2d.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/templates.h"
#include "engine/ui/layout_marks.h"
#include "engine/ui/text.h"
#include "games/floatara/floatara.h"
#include "games/floatara/play/floatara_game_controller.h"
#include "games/floatara/play/game_ui_controller.h"
#include "games/floatara/play/player_controller.h"
#include "games/floatara/play/score_controller.h"
#include "games/floatara/play/spawner.h"
#include "games/floatara/play/touch_controller.h"
#include "games/floatara/scene/art.h"
#include "games/floatara/scene/balloon_place.h"
#include "games/floatara/scene/game_ui_build.h"
#include "games/floatara/scene/section_builder.h"
#include "games/floatara/scene/sounds.h"
#include "games/floatara/screens/background_controller.h"
#include "games/floatara/screens/floatara_sound_manager.h"
#include "games/floatara/util/movements.h"

namespace floatara {
namespace {

using engine::Color;
using engine::Object;

// A diameter: the collider takes half of it, 0.5, as its radius. The outline adds 0.12 to the
// diameter, so the ink shows 0.06 wide all round and lies outside the collider.
constexpr float kBalloonSize = 1.0f;
constexpr float kOutline = 0.12f;
constexpr float kShieldSize = 1.3f;
constexpr glm::vec3 kSpawnerAt{0, 9.0f, 0};
constexpr int kFragments = 8;
constexpr const char* kBackgroundTile = "floatara/background";

// Clears to the same sky colour that the ground sprite is painted in, so uncovered parts of the
// view match it.
engine::Camera* BuildCamera() {
    Object* o = Object::Create("Main Camera");
    o->SetTag("MainCamera");
    o->transform().SetPosition({0, 0, -10});
    auto* camera = o->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(6.67f);
    camera->SetClearFlags(engine::CameraClear::SolidColor);
    camera->SetBackgroundColor(art::kSky);
    return camera;
}

// A gradient tile with its border bands, for the backdrop's tiles.
Object* BuildBackgroundTile() {
    Object* tile = Object::Create("BackgroundTile");
    auto* r = tile->AddComponent<engine::SpriteRenderer>();
    // Two opposite white fades share the tile: this one goes from opaque to clear, and the child
    // below from clear to opaque. The child sits one sorting order lower and slightly further
    // back.
    r->SetSprite(engine::Sprite::Gradient({8.2f, 12}, Color::White(), Color::White().WithAlpha(0)));
    r->SetSortingOrder(art::order::kBackdrop + 1);
    art::AddSprite(tile, "Grad",
                   engine::Sprite::Gradient({8.2f, 12}, Color::White().WithAlpha(0), Color::White()),
                   Color::White(), {0, 0, 0.01f}, art::order::kBackdrop);
    for (const char* name : {"TopBorder", "BotBorder"}) {
        // The first letter of the name picks the edge. The tile is 12 high, so its edges lie at 6
        // and -6; a band 0.2 high centred on 5.9 covers 5.8 to 6 and ends flush with the tile.
        // Both bands start switched off.
        float y = name[0] == 'T' ? 5.9f : -5.9f;
        art::AddSprite(tile, name, engine::Sprite::Rect({8.2f, 0.2f}), Color::White().WithAlpha(0.6f),
                       {0, y, 0}, art::order::kBackdrop + 2)
            ->object()
            .SetActive(false);
    }
    return tile;
}

// Soft hills and clouds at the foot of the climb; they scroll away as play starts.
Object* BuildStartBackground(Object* background) {
    Object* start = Object::Create("StartBackground", background);
    // The ground below the first section, in its colour, reaching a little under the first section so
    // that no gap opens between the two while they scroll.
    constexpr float kDepth = 40;
    constexpr float kOverlap = 0.4f;
    // The centre is 9 + 0.4 - 20 = -10.6, which puts the top edge at 9.4, just 0.4 above the
    // spawner's height. Changing the depth leaves that top edge where it is.
    art::AddSprite(start, "Ground", engine::Sprite::Rect({kSectionWidth, kDepth}), art::kSky,
                   {0, kSpawnerAt.y + kOverlap - kDepth / 2, 1.5f}, art::order::kBackdrop + 2);
    // The hills are large circles of which the crowns matter: this one has radius 7 and peaks at
    // -12.5 + 7 = -5.5, the front one peaks at -14.5 + 8 = -6.5. Sorting orders rise from ground
    // to back hill, front hill and clouds.
    art::AddSprite(start, "HillBack", engine::Sprite::Circle(14), Color::FromHex(0xE8A3AE), {-4, -12.5f, 1},
                   art::order::kBackdrop + 3);
    art::AddSprite(start, "HillFront", engine::Sprite::Circle(16), Color::FromHex(0xDC8C9A),
                   {5, -14.5f, 0.9f}, art::order::kBackdrop + 4);
    struct Cloud {
        glm::vec2 at;
        float size;
    };
    constexpr Cloud kClouds[] = {{{-2.6f, -1.5f}, 0.9f}, {{2.6f, -2.4f}, 0.8f}, {{2.1f, 5.3f}, 0.7f}};
    for (const Cloud& c : kClouds) {
        Object* cloud = Object::Create("Cloud", start);
        cloud->transform().SetLocalPosition({c.at.x, c.at.y, 0.5f});
        // Scaling the parent shrinks the puffs and the gaps between them together, so the three
        // circles keep the same cloud shape at each size.
        cloud->transform().SetLocalScale(glm::vec3(c.size));
        Color white = Color::White().WithAlpha(0.75f);
        art::AddSprite(cloud, "Puff", engine::Sprite::Circle(1.4f), white, {0, 0.2f, 0},
                       art::order::kBackdrop + 5);
        art::AddSprite(cloud, "Puff", engine::Sprite::Circle(1.0f), white, {-0.8f, 0, 0},
                       art::order::kBackdrop + 5);
        art::AddSprite(cloud, "Puff", engine::Sprite::Circle(1.1f), white, {0.85f, -0.05f, 0},
                       art::order::kBackdrop + 5);
    }
    return start;
}

// Builds the look, collider and sound of the balloon, but leaves out PlayerController. BuildScene
// adds that later, because it needs the flash object from the canvas.
Object* BuildBalloon() {
    Object* balloon = Object::Create("Player");
    balloon->transform().SetPosition(BalloonPlace());
    // At 1.4 long and centred on -1.2, the string runs from -0.5, the balloon's lower edge, down
    // to -1.9. Its order is below both the outline and the body, so the two cover its upper end.
    art::AddSprite(balloon, "String", engine::Sprite::Rect({0.04f, 1.4f}), art::kInk.WithAlpha(0.5f),
                   {0, -1.2f, 0.02f}, art::order::kBalloon - 2);
    auto* r = balloon->AddComponent<engine::SpriteRenderer>();
    r->SetSprite(engine::Sprite::Circle(kBalloonSize));
    r->SetColor(art::kBalloon);
    r->SetSortingOrder(art::order::kBalloon);
    // An ink edge keeps the coral balloon clear on the red sections.
    // The body, which must stay in view; the string may run on under the banner.
    art::AddSprite(balloon, "Outline", engine::Sprite::Circle(kBalloonSize + kOutline), art::kInk,
                   {0, 0, 0.01f}, art::order::kBalloon - 1)
        ->object()
        .AddComponent<engine::ui::Figure>();
    balloon->AddComponent<engine::CircleCollider2D>()->SetRadius(kBalloonSize / 2);
    art::AddSprite(balloon, "Shine", engine::Sprite::Circle(0.22f), art::kBalloonShine, {-0.2f, 0.2f, -0.01f},
                   art::order::kBalloon + 1);
    art::AddSprite(balloon, "Knot", engine::Sprite::Triangle({0.22f, 0.16f}), art::kBalloon, {0, -0.54f, 0},
                   art::order::kBalloon);
    auto* pop = balloon->AddComponent<engine::AudioSource>();
    pop->SetClip(sounds::Pop());

    // Pieces of the balloon, thrown out when it bursts.
    Object* sharpnels = Object::Create("Sharpnels", balloon);
    for (int i = 0; i < kFragments; ++i) {
        // Spreads the pieces evenly over a full turn, 45 degrees apart. Piece 2 gets a quarter
        // turn, so it sits at about (0, 0.3) and is rotated by 90 degrees to match its direction
        // from the centre.
        float angle = 6.2831853f * static_cast<float>(i) / kFragments;
        glm::vec3 at{0.3f * std::cos(angle), 0.3f * std::sin(angle), 0};
        engine::SpriteRenderer* piece =
            art::AddSprite(sharpnels, "Piece", engine::Sprite::Triangle({0.3f, 0.26f}), art::kBalloon, at,
                           art::order::kBalloon);
        piece->object().transform().SetLocalEulerAngles({0, 0, glm::degrees(angle)});
        auto* body = piece->object().AddComponent<engine::Body2D>();
        body->SetMass(0.03f);
        body->SetGravityScale(0.6f);
    }
    // The pieces have bodies with gravity, so the whole group stays inactive until it is wanted;
    // left active, they would start to fall at once.
    sharpnels->SetActive(false);
    return balloon;
}

// Places the shield a fixed distance above the balloon. BuildPing is given the resulting position,
// so the hint follows any change made here.
Object* BuildShield() {
    Object* shield = Object::Create("Shield");
    shield->transform().SetPosition(BalloonPlace() +
                                    glm::vec3(0, FloataraGameController::kShieldAboveBalloon, 0));
    auto* r = shield->AddComponent<engine::SpriteRenderer>();
    r->SetSprite(engine::Sprite::Circle(kShieldSize));
    // Starts fully transparent although its body and collider are already in place. Until it is
    // shown, the dark dot from BuildPing marks the spot.
    r->SetColor(art::kShield.WithAlpha(0));
    r->SetSortingOrder(art::order::kShield);
    shield->AddComponent<engine::CircleCollider2D>()->SetRadius(kShieldSize / 2);
    auto* body = shield->AddComponent<engine::Body2D>();
    // With neither gravity nor drag, the body does not sink or slow down by itself, and frozen
    // rotation keeps hits from spinning it.
    body->SetGravityScale(0);
    body->SetMass(4);
    body->SetFreezeRotation(true);
    body->SetLinearDrag(0);
    // Checks the path between physics steps and not just the end points, so a quickly dragged
    // shield does not jump through an obstacle.
    body->SetContinuousCollision(true);
    shield->AddComponent<TouchController>();
    return shield;
}

// The hint around the shield on the title screen.
Object* BuildPing(glm::vec3 at) {
    Object* ping = Object::Create("Ping");
    ping->transform().SetPosition(at);
    ping->AddComponent<engine::ui::Figure>();
    // The ring is 1.3 + 1.1 = 2.4 across and is drawn over the shield, while the dot has the
    // shield's own size and is drawn beneath it.
    art::AddSprite(ping, "Ring", engine::Sprite::Ring(kShieldSize + 1.1f, 0.07f), art::kPaper.WithAlpha(0.8f),
                   {0, 0, 0}, art::order::kShield + 1);
    art::AddSprite(ping, "Dot", engine::Sprite::Circle(kShieldSize), art::kInk.WithAlpha(0.35f),
                   {0, 0, 0.01f}, art::order::kShield - 1);
    return ping;
}

// Loop, clip and starting volume are set before FloataraSoundManager joins the same object, so the
// manager meets a finished source.
void BuildMusic() {
    Object* music = Object::Create(kMusicObject);
    auto* source = music->AddComponent<engine::AudioSource>();
    source->SetClip(sounds::MusicLoop());
    source->SetLoop(true);
    source->SetVolume(FloataraSoundManager::maxVolume);
    music->AddComponent<FloataraSoundManager>();
}

}  // namespace

// Order matters here: a lookup must follow its registration, the hint needs the shield, and the
// spawner and balloon need parts of the canvas.
void BuildScene() {
    std::vector<SectionLevel> levels = RegisterSectionTemplates(LoadSections());
    // Has to come before the Find call below, which looks the tile up under the same name.
    engine::Templates::Register(kBackgroundTile, BuildBackgroundTile);

    BuildCamera();
    Object::Create("Movements")->AddComponent<Movements>();

    Object* background = Object::Create("Background");
    background->AddComponent<BackgroundController>()->backgroundTemplate =
        engine::Templates::Find(kBackgroundTile);
    // Made a child of the backdrop object, so it moves along with its parent.
    Object* startBackground = BuildStartBackground(background);

    Object* balloon = BuildBalloon();
    Object* shield = BuildShield();
    Object* ping = BuildPing(shield->transform().Position());

    Object* system = Object::Create("GameSystem");
    // The three controllers share one object and must exist before BuildGameCanvas, which takes
    // references to them and fills in their links to the widgets.
    auto* score = system->AddComponent<ScoreController>();
    auto* game = system->AddComponent<FloataraGameController>();
    auto* ui = system->AddComponent<GameUIController>();
    GameCanvas canvas = BuildGameCanvas(*game, *ui, *score);

    Object* spawnerObject = Object::Create("Spawner");
    spawnerObject->transform().SetPosition(kSpawnerAt);
    auto* spawner = spawnerObject->AddComponent<Spawner>();
    // The list is moved, so levels must not be read after this line.
    spawner->levels = std::move(levels);
    // BuildTop returns the object that carries the section count's Text, the same one
    // ScoreController was given, so both write to one display.
    spawner->levelText = canvas.levelText->GetComponent<engine::ui::Text>();

    balloon->AddComponent<PlayerController>()->flash = canvas.flash;
    // The links to objects outside the canvas are made here; BuildGameCanvas has already set the
    // controller's canvas and start button.
    game->startBackground = startBackground;
    game->player = balloon;
    game->touch = shield;
    game->ping = ping;
    BuildMusic();
}

}  // namespace floatara
