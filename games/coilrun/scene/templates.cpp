/*
 * Assembles the playfield's pooled objects from components and sets up one pool for each kind.
 * BuildFactories passes each build function to BuildFactory, which registers it as a template,
 * instantiates one model from it and hands that model to the factory component. The build
 * functions link each object's components to one another through public fields.
 */
#include "games/coilrun/scene/templates.h"

#include <memory>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/animation_curve.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/resources/templates.h"
#include "games/coilrun/effects/effects.h"
#include "games/coilrun/field/ball_item.h"
#include "games/coilrun/field/bar.h"
#include "games/coilrun/field/block.h"
#include "games/coilrun/field/factories.h"
#include "games/coilrun/scene/art.h"
#include "games/coilrun/snake/ball.h"
#include "games/coilrun/steering/ball_movement_controller.h"
#include "toolkit/activationkit/deactivate_animator_at_state_entry.h"

namespace coilrun::scene {
namespace {

using engine::Color;
using engine::Object;

constexpr const char* kBall = "Coilrun/Ball";
constexpr const char* kBlock = "Coilrun/Block";
constexpr const char* kBallItem = "Coilrun/BallItem";
constexpr const char* kBar = "Coilrun/Bar";
constexpr const char* kBallFx = "Coilrun/BallFx";
constexpr const char* kBlockFx = "Coilrun/BlockFx";

engine::SpriteRenderer* AddSprite(Object* parent, const char* name, std::shared_ptr<engine::Sprite> sprite, Color color,
                                  glm::vec3 at, int order) {
    Object* o = Object::Create(name, parent);
    o->transform().SetLocalPosition(at);
    auto* r = o->AddComponent<engine::SpriteRenderer>();
    r->SetSprite(std::move(sprite));
    r->SetColor(color);
    r->SetSortingOrder(order);
    return r;
}

engine::TextMesh* AddNumber(Object* parent, glm::vec3 at, float em, Color color, int order) {
    Object* o = Object::Create("Value", parent);
    o->transform().SetLocalPosition(at);
    auto* text = o->AddComponent<engine::TextMesh>();
    text->SetFontName("DejaVuSans-Bold");
    text->SetCharacterSize(em);
    text->SetAnchor(engine::TextAnchor::MiddleCenter);
    text->SetAlignment(engine::TextAlignment::Center);
    text->SetColor(color);
    text->SetSortingOrder(order);
    return text;
}

// The ball and its controller hold each other, and Ball_Collider leads from the collider's object
// back to the ball. The face sits on the root itself, unlike a block's, as no clip here scales it.
Object* BuildBall() {
    Object* o = Object::Create("Ball");
    o->SetLayer(art::kBallLayer);
    auto* ball = o->AddComponent<Ball>();
    auto* collider = o->AddComponent<engine::CircleCollider2D>();
    collider->SetRadius(kBallRadius);
    ball->sphereCollider = collider;
    auto* controller = o->AddComponent<Ball_MovementController>();
    controller->ball = ball;
    ball->movementController = controller;
    o->AddComponent<Ball_Collider>()->ball = ball;
    AddSprite(o, "Shadow", engine::Sprite::Circle(2 * kBallRadius), art::kShadow, {0.06f, -0.08f, 0.01f}, art::order::kShadow);
    auto* face = o->AddComponent<engine::SpriteRenderer>();
    face->SetSprite(engine::Sprite::Circle(2 * kBallRadius));
    face->SetColor(art::kBall);
    face->SetSortingOrder(art::order::kBall);
    return o;
}

// The hit animation: the face dips and springs back; at its end the animator puts itself to sleep.
std::shared_ptr<engine::AnimatorController> BlockAnimation() {
    // Built on the first call and shared by every block's animator, so a change to it reaches all
    // blocks.
    static const std::shared_ptr<engine::AnimatorController> controller = [] {
        auto hit = engine::AnimationClip::Create("Hit");
        // Over 0.16 s the scale goes from 1 to 0.88 at 0.06 s and back to 1, so a side of 1.9
        // shrinks to about 1.67. Both axes use the same curve to keep the square's proportions.
        engine::AnimationCurve squash({{0, 1}, {0.06f, 0.88f}, {0.16f, 1}});
        hit->SetCurve("Face", "localScale.x", squash);
        hit->SetCurve("Face", "localScale.y", squash);
        hit->SetWrap(engine::ClipWrap::Once);
        auto c = engine::AnimatorController::Create();
        c->AddFloat("speed", 1);
        // Idle is also the default state, so a block starts at rest. No transition leads into Hit,
        // so code has to start that state itself.
        c->AddState("Idle").AddBehaviour<ActivationKit::DeactivateAnimatorAtStateEntry>();
        engine::AnimatorState& state = c->AddState("Hit", hit);
        // The parameter scales playback: at 1 the dip lasts 0.16 s, at 2 it lasts 0.08 s. The exit
        // time of 1 waits for the whole clip, so the face is back at full scale before Idle.
        state.SetSpeedParameter("speed");
        state.AddTransition("Idle").ExitTime(1.0f);
        c->Layer(0)->SetDefaultState("Idle");
        return c;
    }();
    return controller;
}

// The collider and shadow are kept apart from the face, so the hit clip shrinks the face and the
// number parented to it while the block's physical size stays at 1.9.
Object* BuildBlock() {
    Object* o = Object::Create("Block");
    auto* block = o->AddComponent<Block>();
    auto* box = o->AddComponent<engine::BoxCollider2D>();
    box->SetSize({kBlockSide, kBlockSide});
    block->boxCollider = box;
    o->AddComponent<Block_Collider>()->block = block;
    AddSprite(o, "Shadow", engine::Sprite::RoundedRect({kBlockSide, kBlockSide}, 0.28f), art::kShadow,
              {0.08f, -0.1f, 0.02f}, art::order::kShadow);
    // The name must stay "Face": the hit clip finds its target by that path.
    engine::SpriteRenderer* face = AddSprite(o, "Face", engine::Sprite::RoundedRect({kBlockSide, kBlockSide}, 0.28f),
                                             Color::White(), {0, 0, 0}, art::order::kBlock);
    block->colorImage = face;
    block->valueTextComponent = AddNumber(&face->object(), {0, 0, -0.01f}, 0.8f, art::kBlockInk, art::order::kBlockText);
    auto* animator = o->AddComponent<engine::Animator>(BlockAnimation());
    block->animator = animator;
    return o;
}

Object* BuildBallItem() {
    Object* o = Object::Create("BallItem");
    auto* item = o->AddComponent<BallItem>();
    auto* trigger = o->AddComponent<engine::CircleCollider2D>();
    trigger->SetRadius(0.5f);
    trigger->SetTrigger(true);
    o->AddComponent<BallItem_Collider>()->ballItem = item;
    Object* top = Object::Create("Top", o);
    top->transform().SetLocalPosition({0, 0.55f, 0});
    item->top = top;
    AddSprite(o, "Halo", engine::Sprite::Ring(1.0f, 0.06f), art::kAccent.WithAlpha(0.6f), {0, 0, 0.01f}, art::order::kPickUp);
    AddSprite(o, "Face", engine::Sprite::Circle(2 * kBallRadius), art::kAccent, {0, 0, 0}, art::order::kPickUp + 1);
    item->valueTextComponent = AddNumber(o, {0, 0.78f, 0}, 0.5f, art::kInk, art::order::kPickUp + 1);
    return o;
}

Object* BuildBar() {
    Object* o = Object::Create("Bar");
    auto* bar = o->AddComponent<Bar>();
    auto* box = o->AddComponent<engine::BoxCollider2D>();
    // Collider and image take the same size from the Bar, so the wall that is seen is the wall
    // that is hit. The Bar component has to be added first.
    box->SetSize({bar->Width(), bar->Height()});
    bar->boxCollider = box;
    engine::SpriteRenderer* image =
        AddSprite(o, "Image", engine::Sprite::RoundedRect({1, 1}, 0.08f), art::kWall, {0, 0, 0}, art::order::kWall);
    // Sliced drawing stretches the middle of the 1 x 1 sprite and leaves its rounded corners
    // undistorted, whatever the wall's proportions.
    image->SetDrawMode(engine::SpriteDrawMode::Sliced);
    image->SetSize({bar->Width(), bar->Height()});
    bar->imageUIRect = image;
    return o;
}

// A one-shot: with looping off and no steady rate, the single burst at time 0 emits all `count`
// particles at once. Playing on enable starts it without a further call.
engine::ParticleSystem* AddBurst(Object* o, Color color, int count, float speed, float size, float lifetime) {
    auto* p = o->AddComponent<engine::ParticleSystem>();
    engine::ParticleMain& m = p->Main();
    m.looping = false;
    m.duration = 0.1f;
    m.startLifetime = lifetime;
    m.startSpeed = speed;
    m.startSize = size;
    m.startColor = color;
    m.playOnEnable = true;
    // In world space the particles already out stay where they are if the object is moved.
    m.simulationSpace = engine::ParticleSimulationSpace::World;
    p->Emission().rateOverTime = 0;
    p->Emission().bursts = {{0, count}};
    p->ColorOverLifetime().enabled = true;
    // The gradient is white with alpha falling from 1 to 0, so it fades the particles and leaves
    // their hue to startColor.
    p->ColorOverLifetime().color = engine::MinMaxGradient::FromGradient(
        engine::Gradient::FromTo(Color::White(), Color::White().WithAlpha(0)));
    p->SetSprite(engine::Sprite::Circle(1));
    p->SetSortingOrder(art::order::kEffects);
    return p;
}

Object* BuildBallFx() {
    Object* o = Object::Create("BallFx");
    auto* fx = o->AddComponent<BallFx>();
    fx->particleSystemComponent = AddBurst(o, art::kBall, 10, 4, 0.18f, 0.35f);
    return o;
}

Object* BuildBlockFx() {
    Object* o = Object::Create("BlockFx");
    auto* fx = o->AddComponent<BlockFx>();
    fx->particleSystemComponent = AddBurst(o, art::kAccent, 24, 7, 0.3f, 0.5f);
    return o;
}

// A pool of copies of `path`'s build under `parent`, handing them out under a root of their own.
template <class Factory>
Factory* BuildFactory(Object* parent, const char* name, const char* path, Object* (*build)(), int size) {
    const engine::Template& made = engine::Templates::Register(path, build);
    Object* o = Object::Create(name, parent);
    o->SetActive(false);  // the pool's creation waits for its model
    auto* factory = o->AddComponent<Factory>();
    Object* model = engine::Instantiate(made, o);
    // `build` must put a Factory::Item component on the root object, because the lookup is made on
    // that object.
    factory->model = model->GetComponent<typename Factory::Item>();
    factory->size = size;
    factory->root = Object::Create(std::string(name) + "Root", parent);
    o->SetActive(true);
    return factory;
}

}  // namespace

Factories BuildFactories(Object* parent) {
    Factories f;
    // Each path is paired here with the build function whose root carries that factory's Item
    // type. The compiler does not check the pairing, since every build function returns a plain
    // Object.
    f.balls = BuildFactory<BallFactory>(parent, "BallFactory", kBall, BuildBall, 60);
    f.ballItems = BuildFactory<BallItemFactory>(parent, "BallItemFactory", kBallItem, BuildBallItem, 10);
    f.bars = BuildFactory<BarFactory>(parent, "BarFactory", kBar, BuildBar, 10);
    f.blocks = BuildFactory<BlockFactory>(parent, "BlockFactory", kBlock, BuildBlock, 30);
    f.ballFxs = BuildFactory<BallFxFactory>(parent, "BallFxFactory", kBallFx, BuildBallFx, 6);
    f.blockFxs = BuildFactory<BlockFxFactory>(parent, "BlockFxFactory", kBlockFx, BuildBlockFx, 4);
    return f;
}

}  // namespace coilrun::scene
