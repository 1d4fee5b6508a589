/*
 * Creates the play scene's fixed objects and wires their components together. Each builder makes
 * an object, adds the physics and sprites, then fills the public fields of the game components
 * with pointers to the parts. BuildCameraRig has to run before AddGameCamera and AddPixelization,
 * which extend the rig it returns; the remaining builders stand alone. Depth follows z, from the
 * camera at -10 through the play plane at 0 to the background at 30 and the sky at 50.
 */
#include "games/skyhoop/scene/world_build.h"

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/physics2d/body2d.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "games/skyhoop/course/finish_line.h"
#include "games/skyhoop/flight/fever.h"
#include "games/skyhoop/flight/wingball.h"
#include "games/skyhoop/flight/wingball_animation.h"
#include "games/skyhoop/scene/art.h"
#include "games/skyhoop/scene/sounds.h"
#include "games/skyhoop/view/background_scroller.h"
#include "games/skyhoop/view/fading_sprite.h"
#include "games/skyhoop/view/game_camera.h"
#include "games/skyhoop/view/pixelization.h"

namespace skyhoop {
namespace {

using engine::Object;

// Shared by the collider and the ball's sprite, so what is seen matches what collides: a circle
// 0.9 across.
constexpr float kBallRadius = 0.45f;
constexpr float kBandWidth = 90;

Object* Child(Object* parent, const std::string& name, glm::vec3 at = {0, 0, 0}) {
    Object* o = Object::Create(name, parent);
    o->transform().SetLocalPosition(at);
    return o;
}

// A solid band whose inner edge lies on the object's height, below it (ground) or above (ceiling).
Object* Band(Object* parent, const std::string& name, const std::string& tag, float side) {
    // The z of 10 cancels the rig's -10 and puts the band on the play plane. The box is 10 thick
    // and shifted by 5 away from the centre, so the ground fills local y from -10 to 0 and the
    // ceiling from 0 to 10.
    Object* o = Child(parent, name, {0, side * GameCamera::kWideBand, 10});
    o->SetTag(tag);
    auto* box = o->AddComponent<engine::BoxCollider2D>();
    box->SetSize({kBandWidth, 10});
    box->SetOffset({0, side * 5});
    return o;
}

}  // namespace

Object* BuildCameraRig() {
    Object* rig = Object::Create("GameCamera");
    rig->SetTag("MainCamera");
    rig->transform().SetPosition({0, 0, -10});
    auto* camera = rig->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(10);
    camera->SetClearFlags(engine::CameraClear::SolidColor);
    camera->SetBackgroundColor(art::kSkyBottom);
    // As a child of the rig the sky travels with the camera, so it needs no scrolling of its own.
    art::AddSprite(rig, "Sky", engine::Sprite::Gradient({1, 1}, art::kSkyTop, art::kSkyBottom),
                   engine::Color::White(), {0, 0, 60}, art::order::kSky, {kBandWidth, 32});
    Object* ground = Band(rig, "Ground", "Ground", -1);
    // Centred at -5 with a height of 10, the grass has its top edge at the object's height,
    // exactly where the collider begins.
    art::AddSprite(ground, "Grass", engine::Sprite::Rect({kBandWidth, 10}), art::kGround, {0, -5, 0},
                   art::order::kGround);
    art::AddSprite(ground, "Edge", engine::Sprite::Rect({kBandWidth, 0.35f}), art::kGroundEdge,
                   {0, -0.17f, 0}, art::order::kGround + 1);
    Band(rig, "Ceiling", "Ceiling", 1);
    return rig;
}

void AddGameCamera(Object* rig) {
    auto* camera = rig->AddComponent<GameCamera>();
    // The lookup relies on the names BuildCameraRig gave the bands, and its result is used at
    // once, so a rig without both children must not be passed in.
    camera->ground = &rig->transform().Find("Ground")->object();
    camera->ceiling = &rig->transform().Find("Ceiling")->object();
}

void AddPixelization(Object* rig) {
    auto* pixels = rig->AddComponent<Pixelization>();
    pixels->material = engine::Material::Create("Pixelate", "Pixels");
    pixels->material->SetFloat("_PixelSize", 8);
}

void BuildBackground() {
    Object* root = Object::Create("Background");
    // Behind the play plane, but nearer than the sky.
    root->transform().SetPosition({0, 0, 30});
    auto* scroller = root->AddComponent<BackgroundScroller>();
    // One cloud and one hill per pass, so each row gets two sprites. The four start at the root's
    // position, with the hills one sorting step behind the clouds.
    for (int i = 0; i < 2; ++i) {
        auto cloud = art::SoftDot();
        scroller->upperRow[i] = art::AddSprite(root, "Cloud" + std::to_string(i), cloud, art::kCloud,
                                               {0, 0, 0}, art::order::kBackground, {9, 3.2f});
        scroller->lowerRow[i] =
            art::AddSprite(root, "Hill" + std::to_string(i), engine::Sprite::Circle(1), art::kHill, {0, 0, 0},
                           art::order::kBackground - 1, {15.5f, 9});
    }
}

void BuildBall() {
    Object* ball = Object::Create("Wingball");
    ball->transform().SetPosition(Wingball::kStartPosition);
    auto* body = ball->AddComponent<engine::Body2D>();
    body->SetMass(1);
    // Rim contacts would otherwise spin the ball and, with it, the wings, shadow and trails that
    // are its children.
    body->SetFreezeRotation(true);
    // The rims are small, and a fast ball could skip past one between two physics steps if only
    // its end positions were tested.
    body->SetContinuousCollision(true);
    auto* collider = ball->AddComponent<engine::CircleCollider2D>();
    collider->SetRadius(kBallRadius);
    collider->SetMaterial({0.3f, 0.4f});
    auto* sprite = ball->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite(engine::Sprite::Circle(2 * kBallRadius));
    sprite->SetColor(art::kBall);
    sprite->SetSortingOrder(art::order::kBall);
    auto glow = engine::Material::Create("Glow", "BallGlow");
    // The transparent queue makes the ball blend with the other sprites in sorting order.
    glow->SetRenderQueue(static_cast<int>(engine::RenderQueue::Transparent));
    sprite->SetSharedMaterial(glow);
    // The flap source sits on the ball itself; the pass, bounce and crash sounds get child
    // objects, so each has a source of its own.
    sounds::Source(ball, sounds::Flap(), 0.5f);
    // A darker rim and a soft shadow keep the ball crisp against the sky.
    art::AddSprite(ball, "Rim", engine::Sprite::Circle(2 * kBallRadius + 0.1f), art::kBallRim, {0, 0, 0},
                   art::order::kBall - 1);
    art::AddSprite(ball, "Shadow", art::SoftDot(), engine::Color{0, 0, 0, 0.12f}, {0.08f, -0.12f, 0},
                   art::order::kBall - 3, {1.2f, 1.2f});

    // One shape serves both wings: multiplying x by side mirrors it. The polygon starts at the
    // wing object's origin, so turning that object swings the feather about the point where it
    // joins the ball.
    auto wing = [&](const char* name, float side) {
        Object* w = Child(ball, name, {side * 0.32f, 0.12f, 0});
        art::AddShaded(w, "Feather",
                       engine::Sprite::Polygon(
                           {{0, 0}, {side * 0.75f, 0.5f}, {side * 0.62f, 0.1f}, {side * 0.7f, -0.15f}}),
                       art::kWing, {0, 0, 0}, art::order::kBall + 1, "Glow");
        return w;
    };
    Object* left = wing("LeftWing", -1);
    Object* right = wing("RightWing", 1);

    Object* smallSmoke = Child(ball, "SmallSmoke");
    auto* small = art::AddTrail(smallSmoke, engine::Color{1, 1, 1, 0.35f}, 14, 0.35f, 0.5f, true);
    Object* mediumSmoke = Child(ball, "MediumSmoke");
    auto* medium = art::AddTrail(mediumSmoke, engine::Color{1, 0.85f, 0.6f, 0.55f}, 30, 0.6f, 0.6f, false);

    Object* pass = Child(ball, "PassSound");
    Object* bounce = Child(ball, "BounceSound");
    Object* crash = Child(ball, "CrashSound");

    Object* fever = Child(ball, "Fever");
    // Three trails share the fever object: this one on the object itself, sparks and core on
    // children. The Fever component is added once they are all there.
    art::AddTrail(fever, engine::Color{0.2f, 0.06f, 0.02f, 0.5f}, 22, 0.9f, 0.7f, false);
    art::AddTrail(Child(fever, "Sparks"), art::kFire * 0.8f, 26, 0.18f, 0.4f, false);
    art::AddTrail(Child(fever, "Core"), art::kFire, 40, 0.7f, 0.35f, false);
    fever->AddComponent<Fever>();

    // The fields are filled after AddComponent returns, so neither component can count on them in
    // code that runs during that call.
    auto* wingball = ball->AddComponent<Wingball>();
    wingball->pass = sounds::Source(pass, sounds::Pass(), 0.6f);
    wingball->bounce = sounds::Source(bounce, sounds::Bounce(), 0.6f);
    auto* animation = ball->AddComponent<WingballAnimation>();
    animation->crash = sounds::Source(crash, sounds::Crash(), 0.7f);
    animation->smallSmoke = small;
    animation->mediumSmoke = medium;
    animation->leftWing = left;
    animation->rightWing = right;
    // The sprite was added as the wing's "Feather" part, hence the search through children.
    animation->leftWingRenderer = left->GetComponentInChildren<engine::SpriteRenderer>();
    animation->rightWingRenderer = right->GetComponentInChildren<engine::SpriteRenderer>();
}

void BuildStartMarker() {
    Object* marker = Object::Create("StartMarker");
    // Takes only x from the start position; the height is fixed.
    marker->transform().SetPosition({Wingball::kStartPosition.x, -1.1f, 1});
    auto* sprite = marker->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite(art::SoftDot());
    sprite->SetColor(engine::Color{1, 1, 1, 1});
    // Between the ball's shadow at -3 and its rim at -1, so the ball is drawn over the marker.
    sprite->SetSortingOrder(art::order::kBall - 2);
    // Flattens the round dot into a wide ellipse.
    marker->transform().SetLocalScale({1.6f, 0.35f, 1});
    marker->AddComponent<FadingSprite>();
}

void BuildFinishLine() {
    Object* line = Object::Create("FinishLine");
    line->transform().SetPosition({0, 0, 0});
    line->SetTag("Success");
    auto* box = line->AddComponent<engine::BoxCollider2D>();
    box->SetTrigger(true);
    // Matches the two stripes: at an offset of 0.22 and a width of 0.16, they reach 0.3 to either
    // side.
    box->SetSize({0.6f, 40});
    auto* finish = line->AddComponent<FinishLine>();
    for (float side : {-0.22f, 0.22f})
        finish->lines.push_back(art::AddSprite(
            line, side < 0 ? "LineA" : "LineB", engine::Sprite::RoundedRect({0.16f, 40}, 0.08f),
            side < 0 ? engine::Color::White() : art::kAccent, {side, 0, 0}, art::order::kRingBack));
    // Shown by the first challenge's new game.
    for (auto& sprite : finish->lines) sprite->SetEnabled(false);
    // The trigger goes off together with the stripes; left on, an unseen line would still register
    // the ball passing through.
    box->SetEnabled(false);
    const float heights[] = {3, -2, 0.5f};
    for (int i = 0; i < 3; ++i) {
        Object* burst = Child(line, "Burst" + std::to_string(i), {0, heights[i], 0});
        auto* p =
            art::AddBurst(burst, {i == 1 ? art::kAccent : engine::Color::White(), 30, 7, 0.3f, 0.8f, 0.3f});
        // These bursts belong to the finish, so they must not start when the scene enables them.
        p->Main().playOnEnable = false;
        finish->particles.push_back(p);
    }
    finish->successSound = sounds::Source(Child(line, "SuccessSound"), sounds::Success(), 0.7f);
}

}  // namespace skyhoop
