/*
 * Assembles the game's objects other than the balls, each from a parameterless function that
 * RegisterTemplates ties to a path. A builder creates a root, hangs children and components on it
 * and returns the root; for the hoop and the game mode it also hands the parts to the logic
 * component through its references. BuildHoop is the largest: rim pictures, colliders, net and
 * effects are all placed from the same rim constants, so changing those moves them together.
 */
#include "games/swishbolt/scene/templates.h"

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/physics2d/body2d.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/hinge_joint2d.h"
#include "engine/render/cloth/cloth.h"
#include "engine/render/cloth/cloth_sphere_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/resources/templates.h"
#include "games/swishbolt/effects/destroy_particles_on_complete.h"
#include "games/swishbolt/effects/sparks.h"
#include "games/swishbolt/modes/normal_game_mode.h"
#include "games/swishbolt/rules/court.h"
#include "games/swishbolt/rules/hoop.h"
#include "games/swishbolt/rules/hoop_spring.h"
#include "games/swishbolt/rules/layers.h"
#include "games/swishbolt/rules/walls.h"
#include "games/swishbolt/scene/art.h"
#include "games/swishbolt/scene/build_helpers.h"

namespace swishbolt::templates {
namespace {

using engine::Color;
using engine::Object;

// Hoop geometry, in the hoop body's space for a hoop on the right (the left ones are mirrored): the
// panel stands at the screen edge and the rim reaches in towards the centre.
constexpr float kRimNear = -0.35f;
constexpr float kRimFar = -2.15f;
// Halfway between the ends: (-0.35 - 2.15) / 2 = -1.25.
constexpr float kRimCentre = (kRimNear + kRimFar) / 2;
// Near minus far, since both are negative: -0.35 + 2.15 = 1.8.
constexpr float kRimWidth = kRimNear - kRimFar;
constexpr float kRimTipRadius = 0.09f;
constexpr float kPanelHeight = 2.5f;
constexpr float kPanelX = -0.32f;  // in the hoop's space, where the panel stands

// The transparent queue is what lets the net's alpha of 0.92 blend with the things drawn behind
// it.
std::shared_ptr<engine::Material> NetMaterial(Color color, const char* name) {
    auto m = engine::Material::Create("Unlit", name);
    m->SetColor(color);
    m->SetRenderQueue(static_cast<int>(engine::RenderQueue::Transparent));
    return m;
}

// The tag goes on the object itself and replaces one it had, so two boxes that need different tags
// need separate objects. A trigger reports overlaps without pushing anything.
engine::BoxCollider2D* Box(Object* o, glm::vec2 size, bool trigger, const std::string& tag) {
    auto* box = o->AddComponent<engine::BoxCollider2D>();
    box->SetSize(size);
    box->SetTrigger(trigger);
    o->SetTag(tag);
    return box;
}

Object* BuildHoop() {
    Object* root = Object::Create("Hoop");
    root->SetLayer(layers::kHoop);
    auto* hoop = root->AddComponent<Hoop>();
    // A reference into the component, so the assignments below fill the hoop itself and not a
    // copy.
    Hoop::EditorReferences& r = hoop->references;

    auto* side = AddSprite(root, "PanelSide", art::RoundedRect({0.24f, kPanelHeight}, 0.1f),
                           Hoop::kPanelSideColor, {-0.12f, 0.75f, 0}, layers::kPanel);
    // The collider has the same size as the side picture and sits on its object, so the two stay
    // aligned wherever the panel is moved.
    Box(&side->object(), {0.24f, kPanelHeight}, false, Hoop::kPanelTag);
    // The height is the panel's centre plus half its height, 0.75 + 1.25 = 2, which is level with
    // its top edge.
    auto* up = AddSprite(root, "PanelUp", engine::Sprite::Circle(0.34f), art::kPanelFrame,
                         {kPanelX, 0.75f + kPanelHeight / 2, 0}, layers::kPanel + 1);
    r.panelSide = &side->object();
    r.panelUp = &up->object();

    // One below the front rim, which therefore covers the end of the support.
    auto* support = AddSprite(root, "Support", art::RoundedRect({0.3f, 0.14f}, 0.05f), art::kSupport,
                              {kPanelX - 0.18f, -0.02f, 0}, layers::kRimFront - 1);
    r.supportRenderer = support;

    // The moving part has its own body, so rim, net and triggers tilt together while the panel and
    // support, children of the root, stand still. Its space is shifted by -0.1 from the root's:
    // the rim tip at -2.15 lies at -2.25 in the hoop's space.
    Object* bodyObject = Child(root, "HoopBody", {-0.1f, 0, 0});
    auto* body = bodyObject->AddComponent<engine::Body2D>();
    body->SetMass(0.6f);
    // Without gravity the rim does not sag around its hinge; the angular drag damps the swing
    // after a hit.
    body->SetGravityScale(0);
    body->SetAngularDrag(3);
    auto* joint = bodyObject->AddComponent<engine::HingeJoint2D>();
    // The hinge is at the panel end, so the free tip moves most. The limits below bound the tilt:
    // at 12 degrees the tip, 1.8 away, shifts by about 0.37.
    joint->SetAnchor({kRimNear, 0});
    joint->SetUseLimits(true);
    joint->SetLimits({-12, 8});
    auto* spring = bodyObject->AddComponent<HoopSpring>();
    spring->body = body;
    spring->joint = joint;
    r.hoop = bodyObject;
    r.hoopJoint = joint;
    r.hoopRigid2d = body;

    // The rim is two pictures with different sorting orders, so something can be drawn between
    // them and seem to pass through the ring.
    auto* back = AddSprite(bodyObject, "Back", art::RimHalf(kRimWidth, 0.36f, 0.09f, false), art::kRimBack,
                           {kRimCentre, 0, 0}, layers::kRimBack);
    auto* front = AddSprite(bodyObject, "Front", art::RimHalf(kRimWidth, 0.36f, 0.11f, true), art::kRim,
                            {kRimCentre, 0, 0}, layers::kRimFront);
    r.hoopBackRenderer = back;
    r.hoopFrontRenderer = front;

    // The tip is the one solid collider added to the moving body; the boxes that follow are
    // triggers, so the opening itself stays free.
    Object* border = Child(bodyObject, "Border", {kRimFar, 0, 0});
    border->SetTag(Hoop::kRimTag);
    border->AddComponent<engine::CircleCollider2D>()->SetRadius(kRimTipRadius);
    r.hoopBorderCollider = border;
    // A thin strip 0.25 under the rim line and 1.8 - 0.25 = 1.55 wide. It runs from -2.025 to
    // -0.475, leaving 0.125 free at each end, so brushing the outside of the rim does not reach
    // it.
    Box(Child(bodyObject, "Enter", {kRimCentre, -0.25f, 0}), {kRimWidth - 0.25f, 0.12f}, true,
        Hoop::kEnterTag);
    // Far larger than the opening: it covers x from -2.65 to 0.15 and y from -1.3 to 2.1, and so
    // contains the whole Enter strip.
    Box(Child(bodyObject, "Zone", {kRimCentre, 0.4f, 0}), {2.8f, 3.4f}, true, Hoop::kZoneTag);

    Object* netObject = Child(bodyObject, "Net", {kRimCentre, -0.02f, 0});
    netObject->AddComponent<engine::MeshFilter>();
    auto* netRenderer = netObject->AddComponent<engine::MeshRenderer>();
    netRenderer->SetSortingOrder(layers::kNet);
    auto* net = netObject->AddComponent<engine::Cloth>();
    // The net's top is 1.7 wide, slightly inside the 1.8 rim, and tapers to 1.05 over a height of
    // 1.3.
    net->SetShape({.columns = 7,
                   .rows = 5,
                   .topWidth = kRimWidth - 0.1f,
                   .bottomWidth = 1.05f,
                   .height = 1.3f,
                   .linkWidth = 0.05f});
    net->SetGravity({0, -6, 0});
    r.hoopNet = net;
    r.netRenderer = netRenderer;
    r.normalMaterial = NetMaterial(art::kNet.WithAlpha(0.92f), "Net");
    r.burnMaterial = NetMaterial(Color::FromHex(0x2B1B14), "Net (burnt)");
    // Both materials are made up front so the hoop can switch between them; the net starts with
    // the normal one.
    netRenderer->SetSharedMaterial(r.normalMaterial);

    Object* wave = Child(bodyObject, "Wave", {kRimCentre, 0, 0});
    // The ring is stretched to 1.8 by 0.54 on an inner child, which gives it the flat look of the
    // rim while the container keeps a scale of 1 and can be scaled on its own.
    r.waveSprite = AddSprite(wave, "WaveRing", art::Ring(), Color{1, 1, 1, 0.5f}, {}, layers::kHoopFx,
                             {kRimWidth, kRimWidth * 0.3f});
    // Hidden until something activates the container.
    wave->SetActive(false);
    r.waveContainer = wave;

    Sparks* swish = AddSparks(bodyObject, "SwishFx", {kRimCentre, -0.3f, 0}, layers::kHoopFx);
    swish->settings = {.maxSparks = 30,
                       .burst = 26,
                       .duration = 0.05f,
                       .lifetime = 0.7f,
                       .speedMin = 2,
                       .speedMax = 5,
                       .directionDegrees = 180,
                       .spreadDegrees = 120,
                       .sizeStart = 0.22f,
                       .sizeEnd = 0,
                       .colorStart = Color::FromHex(0xFFF3B0),
                       .colorEnd = Color{1, 1, 1, 0},
                       .gravity = {0, -4},
                       .drag = 1,
                       .sprite = nullptr};
    Sparks* burn = AddSparks(bodyObject, "BurnFx", {kRimCentre, 0, 0}, layers::kHoopFx);
    // About 45 x 0.6 = 27 sparks are alive at once, within the cap of 40; positive gravity lets
    // them rise from the rim.
    burn->settings = {.maxSparks = 40,
                      .rate = 45,
                      .lifetime = 0.6f,
                      .speedMin = 0.5f,
                      .speedMax = 1.8f,
                      .spreadDegrees = 50,
                      .sizeStart = 0.5f,
                      .sizeEnd = 0,
                      .colorStart = Color::FromHex(0xFFD166),
                      .colorEnd = Color{1, 0.25f, 0, 0},
                      .gravity = {0, 3},
                      .jitter = 0.6f,
                      .sprite = nullptr};
    r.swishParticles = swish;
    r.burnParticles = burn;

    // These two lists run in parallel: entry i of the colours belongs to renderer i. A renderer
    // added to one needs its colour at the same place in the other. The panel side is not among
    // them.
    r.spriteRenderers = {back, front, support, up};
    r.normalColors = {art::kRimBack, art::kRim, art::kSupport, art::kPanelFrame};
    return root;
}

Object* BuildClothCollider() {
    Object* o = Object::Create("ClothCollider");
    // A little more than the ball's radius of 0.4, which leaves a small gap between the cloth and
    // the ball's outline when both share a centre.
    o->AddComponent<engine::ClothSphereCollider>()->SetRadius(0.45f);
    return o;
}

Object* BuildNormalGameMode() {
    Object* root = Object::Create("NormalGameMode");
    auto* mode = root->AddComponent<NormalGameMode>();
    Object* start = Child(root, "BallStart", {0, -3.2f, 0});
    Walls* walls = BuildCourt(root);

    // Filled by position, so reordering the fields of the references struct would silently change
    // what these two number pairs mean.
    mode->references = {start, {2.4f, 10.5f}, {2.0f, 8.4f}, walls};
    return root;
}

Object* BuildPerfectText() {
    Object* o = Object::Create("PerfectText");
    auto* text = o->AddComponent<engine::TextMesh>();
    text->SetFontName("DejaVuSans-Bold");
    text->SetFontSize(20);
    text->SetCharacterSize(0.025f * 10);
    text->SetColor(Color::White());
    text->SetSortingOrder(layers::kFloatingText);
    return o;
}

Object* BuildLightning() {
    Object* o = Object::Create("Lightning");
    AddSprite(o, "Bolt", art::Bolt(16.0f), Color::FromHex(0xFFF176).WithAlpha(0.8f), {}, layers::kHoopFx,
              {3, 1});
    Sparks* sparks = AddSparks(o, "Sparks", {}, layers::kHoopFx);
    // The burst uses the whole cap of 30, so a larger burst needs a larger maxSparks too.
    sparks->settings = {.maxSparks = 30,
                        .burst = 30,
                        .duration = 0.1f,
                        .lifetime = 0.4f,
                        .speedMin = 3,
                        .speedMax = 8,
                        .sizeStart = 0.25f,
                        .sizeEnd = 0,
                        .colorStart = Color::FromHex(0xB3E5FC),
                        .colorEnd = Color{1, 1, 1, 0},
                        .jitter = 3,
                        .sprite = nullptr};
    o->AddComponent<DestroyParticlesOnComplete>();
    return o;
}

Object* BuildExplosion() {
    Object* o = Object::Create("Explosion");
    o->transform().SetLocalScale({0.5f, 0.5f, 1});
    auto* picture = o->AddComponent<engine::SpriteRenderer>();
    picture->SetSprite(art::Circle());
    picture->SetSortingOrder(layers::kBallFront);
    return o;
}

}  // namespace

// The builders carry no captured state, so registering them again gives each path the same result.
void RegisterTemplates() {
    engine::Templates::Register(kHoop, BuildHoop);
    engine::Templates::Register(kClothCollider, BuildClothCollider);
    engine::Templates::Register(kNormalGameMode, BuildNormalGameMode);
    engine::Templates::Register(kPerfectText, BuildPerfectText);
    engine::Templates::Register(kLightning, BuildLightning);
    engine::Templates::Register(kExplosion, BuildExplosion);
}

}  // namespace swishbolt::templates
