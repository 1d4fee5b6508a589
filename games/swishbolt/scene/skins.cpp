/*
 * Turns a table of ball designs into ball objects and the parameter records that describe them.
 * RegisterSkins walks the designs, registers one builder per design and returns a record pointing
 * at the registered template; when a builder runs, it assembles the body, trail, shadow, art, skin
 * component and spark emitters of one ball. The first art layer of a design has a special role: it
 * is the ball's body picture, its normal sprite and its home picture, so every design needs at
 * least one layer.
 */
#include "games/swishbolt/scene/skins.h"

#include <functional>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/physics2d/body2d.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/resources/templates.h"
#include "games/swishbolt/effects/ball_skin.h"
#include "games/swishbolt/effects/sparks.h"
#include "games/swishbolt/rules/ball.h"
#include "games/swishbolt/rules/layers.h"
#include "games/swishbolt/scene/art.h"
#include "games/swishbolt/scene/ball_parameters.h"
#include "games/swishbolt/scene/build_helpers.h"
#include "games/swishbolt/scene/templates.h"

namespace swishbolt {
namespace {

using engine::Color;

// Sizes the collider, the trail and the art together, so the picture keeps matching the physics
// when this changes.
constexpr float kBallRadius = 0.4f;
constexpr float kBallMass = 1.0f;
constexpr float kBallGravityScale = 2.1f;
constexpr float kBallBounce = 0.5f;

enum class SkinKind { Plain, Lightning, Rainbow };

// Designs fill this by position, so the order of the fields matters. The default colours are the
// ones the "DEFAULT" skin ends up with, since it lists only id, kind and art; the other four give
// all seven values.
struct SkinDesign {
    std::string id;
    SkinKind kind = SkinKind::Plain;
    std::vector<BallArtLayer> art;
    Color fire = Color::FromHex(0xFF8A00);
    Color glow = Color::FromHex(0xFFC36B);
    Color normalSwish{1, 1, 1, 0.2f};
    Color fireSwish{1, 0.6f, 0.15f, 0.28f};
};

BallArtLayer Layer(std::shared_ptr<engine::Sprite> sprite, Color color, glm::vec2 offset = {0, 0},
                   float rotation = 0) {
    return {std::move(sprite), color, offset, rotation};
}

// The order here is the order RegisterSkins returns. Lengths and offsets are in ball diameters,
// because BuildBall scales the art by 0.8: a seam 0.98 long becomes 0.784 units on the ball. New
// sprites are made on each call, wherever the art functions make them, so this is meant for
// registration and not for each frame.
std::vector<SkinDesign> Designs() {
    Color seam = Color::FromHex(0x4A2008);
    Color white = Color::White();
    SkinDesign basket{
        "DEFAULT",
        SkinKind::Plain,
        {Layer(art::Circle(), Color::FromHex(0xF47B20)), Layer(art::RoundedRect({0.06f, 0.98f}, 0.03f), seam),
         Layer(art::RoundedRect({0.98f, 0.06f}, 0.03f), seam),
         Layer(art::ArcBand(-0.92f, 0.6f, 40, 0.06f, false), seam),
         Layer(art::ArcBand(0.92f, 0.6f, 40, 0.06f, true), seam)}};
    SkinDesign tennis{"TENNIS",
                      SkinKind::Plain,
                      {Layer(art::Circle(), Color::FromHex(0xC6E83A)),
                       Layer(art::ArcBand(-0.9f, 0.62f, 48, 0.07f, false), white),
                       Layer(art::ArcBand(0.9f, 0.62f, 48, 0.07f, true), white)},
                      Color::FromHex(0xB6FF3A),
                      Color::FromHex(0xE4FF9A),
                      {0.85f, 1, 0.6f, 0.2f},
                      {0.7f, 1, 0.2f, 0.28f}};
    SkinDesign beach{
        "BEACH",
        SkinKind::Plain,
        {Layer(art::Circle(), white), Layer(art::Wedge(0, 60), Color::FromHex(0xFF4757)),
         Layer(art::Wedge(120, 180), Color::FromHex(0x1E90FF)),
         Layer(art::Wedge(240, 300), Color::FromHex(0xFFC312)), Layer(engine::Sprite::Circle(0.2f), white)},
        Color::FromHex(0xFF5E7E),
        Color::FromHex(0x7FD3FF),
        {0.6f, 0.85f, 1, 0.2f},
        {1, 0.35f, 0.45f, 0.28f}};
    SkinDesign lightning{
        "LIGHTNING",
        SkinKind::Lightning,
        {Layer(art::Circle(), Color::FromHex(0x3D5AFE)), Layer(art::Bolt(0.8f), Color::FromHex(0xFFE53B))},
        Color::FromHex(0x7DF9FF),
        Color::FromHex(0xB388FF),
        {0.6f, 0.7f, 1, 0.2f},
        {0.5f, 0.95f, 1, 0.28f}};
    SkinDesign rainbow{
        "RAINBOW",
        SkinKind::Rainbow,
        {Layer(art::Circle(), white), Layer(engine::Sprite::Ring(0.86f, 0.09f), Color::FromHex(0xFF4757)),
         Layer(engine::Sprite::Ring(0.64f, 0.09f), Color::FromHex(0xFFA502)),
         Layer(engine::Sprite::Ring(0.42f, 0.09f), Color::FromHex(0x2ED573)),
         Layer(engine::Sprite::Circle(0.2f), Color::FromHex(0x1E90FF))},
        Color::FromHex(0xFF6BD6),
        Color::FromHex(0xFFFFFF),
        {1, 0.8f, 1, 0.2f},
        {1, 0.4f, 0.9f, 0.28f}};
    return {basket, tennis, beach, lightning, rainbow};
}

// Adds the four emitters and stores them in the skin's references, so the skin component has to
// exist before this runs. Glow and fire emit at a rate and serve as lasting effects; touch and
// swish release one burst within 0.05 s. Only touch ignores the design's colours and stays white
// in every skin.
void SetupEffects(engine::Object* ball, const SkinDesign& d, BallSkin::EditorReferences& refs) {
    Sparks* glow = AddSparks(ball, "Glow", {}, layers::kBallBack);
    // Rate times lifetime gives the number of live sparks, 28 x 0.35 or about 10 here, which has
    // to stay below maxSparks. Designated initialisers must follow the declaration order of the
    // settings' fields.
    glow->settings = {.maxSparks = 20,
                      .rate = 28,
                      .lifetime = 0.35f,
                      .speedMin = 0.1f,
                      .speedMax = 0.4f,
                      .sizeStart = 0.9f,
                      .sizeEnd = 1.3f,
                      .colorStart = d.glow.WithAlpha(0.35f),
                      .colorEnd = d.glow.WithAlpha(0),
                      .sprite = nullptr};
    Sparks* fire = AddSparks(ball, "Fire", {}, layers::kBallBack);
    // Needs the larger cap because 70 x 0.45 keeps about 32 sparks alive. Every skin's fire starts
    // in the same yellow and fades towards its own fire colour; the positive gravity makes the
    // flames rise, where the swish sparks fall.
    fire->settings = {.maxSparks = 48,
                      .rate = 70,
                      .lifetime = 0.45f,
                      .speedMin = 0.4f,
                      .speedMax = 1.6f,
                      .spreadDegrees = 70,
                      .sizeStart = 0.7f,
                      .sizeEnd = 0.05f,
                      .colorStart = Color::FromHex(0xFFE066),
                      .colorEnd = d.fire.WithAlpha(0),
                      .gravity = {0, 4},
                      .jitter = 0.25f,
                      .sprite = nullptr};
    Sparks* touch = AddSparks(ball, "Touch", {}, layers::kBallFront);
    touch->settings = {.maxSparks = 14,
                       .burst = 10,
                       .duration = 0.05f,
                       .lifetime = 0.3f,
                       .speedMin = 1.5f,
                       .speedMax = 3,
                       .sizeStart = 0.2f,
                       .sizeEnd = 0,
                       .colorStart = Color::White().WithAlpha(0.9f),
                       .colorEnd = Color::White().WithAlpha(0),
                       .drag = 4,
                       .jitter = 0.3f,
                       .sprite = nullptr};
    Sparks* swish = AddSparks(ball, "SwishFx", {}, layers::kBallFront);
    swish->settings = {.maxSparks = 28,
                       .burst = 24,
                       .duration = 0.05f,
                       .lifetime = 0.6f,
                       .speedMin = 2,
                       .speedMax = 5,
                       .sizeStart = 0.25f,
                       .sizeEnd = 0,
                       .colorStart = d.glow,
                       .colorEnd = d.fire.WithAlpha(0),
                       .gravity = {0, -6},
                       .drag = 1.5f,
                       .sprite = nullptr};
    refs.softburnParticles = glow;
    refs.burnParticles = fire;
    refs.touchParticle = touch;
    refs.swishParticle = swish;
}

// Builds a complete ball from one design. The art and the skin component are made first, then the
// references that join them, and the emitters after that.
engine::Object* BuildBall(const SkinDesign& d) {
    engine::Object* ball = engine::Object::Create("Ball");
    ball->SetTag(Ball::kTag);
    ball->SetLayer(layers::kBall);
    auto* body = ball->AddComponent<engine::Body2D>();
    // Starts kinematic, so gravity does not pull at a ball that is waiting; the mass and gravity
    // scale below matter once the body is made dynamic.
    body->SetType(engine::BodyType2D::Kinematic);
    body->SetMass(kBallMass);
    body->SetGravityScale(kBallGravityScale);
    body->SetAngularDrag(0.6f);
    // Tests the whole path of a step, so a fast ball does not jump over a collider as small as the
    // rim tip between two steps.
    body->SetContinuousCollision(true);
    auto* collider = ball->AddComponent<engine::CircleCollider2D>();
    collider->SetRadius(kBallRadius);
    collider->SetMaterial({0.3f, kBallBounce});

    auto* trail = Child(ball, "Trail")->AddComponent<engine::TrailRenderer>();
    trail->SetTime(0.2f);
    // 0.4 x 1.6 makes the trail 0.64 wide at the ball, less than its 0.8 diameter, so it starts
    // hidden behind the ball and narrows to nothing.
    trail->SetStartWidth(kBallRadius * 1.6f);
    trail->SetEndWidth(0);
    trail->SetStartColor(Color{1, 1, 1, 0.22f});
    trail->SetEndColor(Color{1, 1, 1, 0});
    trail->SetMinVertexDistance(0.05f);
    // One below the order of the glow and fire sparks, so both are drawn over the trail.
    trail->SetSortingOrder(layers::kBallBack - 1);

    engine::Object* shadow = Child(ball, "Shadow", {0, Ball::kShadowY, 0});
    AddSprite(shadow, "ShadowSprite", art::SoftCircle(), art::kShadow, {}, layers::kShadow, {0.75f, 0.16f});

    engine::Object* artRoot = Child(ball, "Art");
    float diameter = kBallRadius * 2;
    // Only the art child is scaled, from unit diameter to 0.8; the collider sits on the unscaled
    // parent and keeps its radius of 0.4.
    artRoot->transform().SetLocalScale({diameter, diameter, 1});
    engine::SpriteRenderer* base = nullptr;
    // Layer 0 is named "Base" and gets the body's sorting order; the rest become "Layer1",
    // "Layer2" and so on, and share the art order above it. The basketball thus has a base and
    // four seam layers.
    for (std::size_t i = 0; i < d.art.size(); ++i) {
        const BallArtLayer& layer = d.art[i];
        auto* r = AddSprite(artRoot, i == 0 ? "Base" : "Layer" + std::to_string(i), layer.sprite, layer.color,
                            glm::vec3(layer.offset, 0), i == 0 ? layers::kBallBody : layers::kBallArt, {1, 1},
                            layer.rotation);
        if (i == 0) base = r;
    }

    // Exactly one skin component is added. The special kinds set their own extra fields through
    // the derived pointer, then the shared references are filled through the base one.
    BallSkin* skin = nullptr;
    if (d.kind == SkinKind::Lightning) {
        auto* s = ball->AddComponent<BallSkinLightning>();
        // Looked up each time this builder runs, so the lightning template has to be registered by
        // then for the skin to get its bolt.
        s->lightningParticle = engine::Templates::Find(templates::kLightning);
        skin = s;
    } else if (d.kind == SkinKind::Rainbow) {
        auto* s = ball->AddComponent<BallSkinRainbow>();
        s->gradient = {Color::FromHex(0xFF4757), Color::FromHex(0xFFA502), Color::FromHex(0xFFE53B),
                       Color::FromHex(0x2ED573), Color::FromHex(0x1E90FF), Color::FromHex(0xA55EEA)};
        skin = s;
    } else {
        skin = ball->AddComponent<BallSkin>();
    }
    skin->references.spriteRenderer = base;
    skin->references.normalSprite = d.art.front().sprite;
    skin->references.burnSprite = art::SoftCircle();
    skin->references.flipSpriteWithDirection = true;
    SetupEffects(ball, d, skin->references);

    auto* logic = ball->AddComponent<Ball>();
    logic->references.rigid2d = body;
    logic->references.shadow = shadow;
    return ball;
}

}  // namespace

std::string BallTemplatePath(const std::string& id) {
    return std::string("swishbolt/Ball/") + id;
}

std::vector<std::shared_ptr<BallParameters>> RegisterSkins() {
    std::vector<std::shared_ptr<BallParameters>> skins;
    for (const SkinDesign& d : Designs()) {
        // The builder captures the design by copy, because the list that d refers to is destroyed
        // when the loop ends. The record keeps the address of the registered template and does not
        // own it, so it relies on that entry staying in place for as long as the record is used.
        const engine::Template& t =
            engine::Templates::Register(BallTemplatePath(d.id), [d] { return BuildBall(d); });
        auto p = std::make_shared<BallParameters>();
        p->Id = d.id;
        p->homeSprite = d.art.front().sprite;
        p->BallTemplate = &t;
        p->NormalSwishColor = d.normalSwish;
        p->OnFireSwishColor = d.fireSwish;
        p->art = d.art;
        skins.push_back(p);
    }
    return skins;
}

}  // namespace swishbolt
