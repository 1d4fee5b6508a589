#include "games/tintroll/scene/templates.h"

#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/physics3d/body.h"
#include "engine/physics3d/sphere_collider.h"
#include "engine/ui/widget_kit.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/templates.h"
#include "games/tintroll/ball/player.h"
#include "games/tintroll/ball/tile_painter.h"
#include "games/tintroll/ball/tintroll_player_controller.h"
#include "games/tintroll/gems/gem.h"
#include "games/tintroll/gems/gem_collector.h"
#include "games/tintroll/grid/tile.h"
#include "games/tintroll/points/floating_text.h"
#include "games/tintroll/scene/animations.h"
#include "games/tintroll/scene/art.h"
#include "games/tintroll/scene/sounds.h"
#include "games/tintroll/scene/theme_catalogue.h"
#include "games/tintroll/themes/disco_theme_materials.h"
#include "games/tintroll/themes/worm_theme_materials.h"
#include "games/tintroll/views/disco_light_sprite.h"
#include "games/tintroll/views/painted_tile_animator_controller.h"
#include "games/tintroll/views/player_sound_controller.h"
#include "games/tintroll/views/player_view.h"
#include "games/tintroll/views/south_border.h"
#include "games/tintroll/views/squash_and_stretch.h"
#include "games/tintroll/views/tile_view.h"
#include "games/tintroll/views/tile_wave.h"
#include "games/tintroll/views/tile_wave_manager.h"
#include "games/tintroll/views/worm_player_view.h"
#include "helper_library/input/swipe_recognizer.h"

namespace tintroll::templates {

namespace {

using catalogue::ThemeLook;
using engine::Object;

constexpr float kBlockHeight = 0.8f;
constexpr float kBorderDepth = 0.35f;
// How far the ball's speed stretches it: a tenth at a slide's 25 units a second, and half at the
// bounce's fastest.
constexpr float kVelocityStretch = 0.004f;

engine::MeshRenderer* AddMesh(Object* o, const std::shared_ptr<engine::Mesh>& mesh,
                              std::shared_ptr<engine::Material> material) {
    o->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    auto* renderer = o->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(std::move(material));
    return renderer;
}

// One white material that every view tints through its own renderer.
const std::shared_ptr<engine::Material>& Tintable() {
    static const auto material = engine::Material::Create("Lit", "TintrollTintable");
    return material;
}

Object* BuildWaves(Object* view, TileWaveManager* manager) {
    Object* waves = Object::Create("Waves", view);
    for (int i = 0; i < 2; ++i) {
        Object* ring = Object::Create("Wave" + std::to_string(i), waves);
        ring->transform().SetLocalScale(glm::vec3(1 + 0.35f * static_cast<float>(i), 1, 1 + 0.35f * static_cast<float>(i)));
        auto* renderer = ring->AddComponent<engine::SkinnedMeshRenderer>();
        renderer->SetSharedMesh(art::WaveRing());
        renderer->SetSharedMaterial(Tintable());
        ring->AddComponent<engine::Animator>(animations::Wave());
        ring->AddComponent<TileWave>();
        ring->SetActive(false);
        manager->waveRenderers.push_back(renderer);
    }
    return waves;
}

Object* BuildTile(const ThemeLook& look) {
    Object* root = Object::Create("Tile");
    auto* tile = root->AddComponent<Tile>();
    Object* view = Object::Create("View", root);
    auto* tileView = view->AddComponent<TileView>();
    tileView->tile = tile;
    tileView->paintSound = sounds::Paint();

    Object* normal = Object::Create("Normal", view);
    normal->transform().SetLocalScale({look.tileScale, 1, look.tileScale});
    engine::MeshRenderer* floor = AddMesh(normal, art::TileSlab(), Tintable());
    floor->Overrides().SetColor("_Color", look.unpainted);
    tileView->normalView = normal;

    Object* background = Object::Create("Background", view);
    background->transform().SetLocalPosition({0, -0.06f, 0});
    AddMesh(background, art::TileSlab(), Tintable())->Overrides().SetColor("_Color", look.block);
    tileView->tileBackground = background;

    Object* block = Object::Create("Block", view);
    tileView->blockView = block;
    Object* light = Object::Create("LightBlock", block);
    light->transform().SetLocalScale({1, kBlockHeight, 1});
    tileView->blockTileLightRenderer = AddMesh(light, art::Block(), Tintable());
    tileView->lightBlockView = light;

    Object* particles = Object::Create("PaintedParticles", view);
    particles->transform().SetLocalPosition({0, 0.1f, 0});
    tileView->paintedTilesParticles = art::AddParticles(particles, 5, 0, 0.18f, 1.2f, 0.45f);
    particles->SetActive(false);

    auto* animator = view->AddComponent<engine::Animator>(animations::Tile());
    auto* controller = view->AddComponent<PaintedTileAnimatorController>();
    controller->animator = animator;
    controller->tileView = tileView;
    controller->tileBackground = background;
    controller->renderer = floor;
    if (look.materials == catalogue::MaterialsKind::Worm) {
        auto* waves = view->AddComponent<TileWaveManager>();
        waves->tileView = tileView;
        BuildWaves(view, waves);
    }
    return root;
}

// The parts every ball has: the level's logic, its sounds, and the particles of its view.
Object* BuildBallRoot(PlayerView*& view) {
    Object* root = Object::Create("Player");
    auto* player = root->AddComponent<Player>();
    auto* controller = root->AddComponent<TintrollPlayerController>();
    controller->player = player;
    root->AddComponent<TilePainter>()->playerController = controller;
    root->AddComponent<helper::SwipeRecognizer>();
    auto* sound = root->AddComponent<PlayerSoundController>();
    sound->playerController = controller;
    sound->onMovementStartedClip = sounds::Slide();
    sound->collisionClip = {sounds::Knock()};
    view = root->AddComponent<PlayerView>();
    view->playerController = controller;
    // Moved by its slide, it touches the gems' triggers.
    auto* body = root->AddComponent<engine::Body>();
    body->SetKinematic(true);
    body->SetUseGravity(false);
    auto* reach = root->AddComponent<engine::SphereCollider>();
    reach->SetRadius(GemCollector::kReach);
    reach->SetCenter({0, GemCollector::kReachHeight, 0});
    root->AddComponent<GemCollector>();
    Object* stream = Object::Create("MovementParticles", root);
    stream->transform().SetLocalPosition({0, 0.2f, 0});
    view->movementParticles = art::AddParticles(stream, 0, 40, 0.22f, 0.3f, 0.35f);
    Object* burst = Object::Create("CollisionParticles", root);
    burst->transform().SetLocalPosition({0, 0.25f, 0});
    view->collisionParticles = art::AddParticles(burst, 10, 0, 0.2f, 2.2f, 0.4f);
    view->collisionParticles->Main().playOnEnable = false;
    return root;
}

// The rolling ball of the plain and disco themes: a squashing holder turned so that its y runs
// along the world's z, and the sphere in it.
template <class Squash>
Squash* AddRollingBall(Object* root, const ThemeLook& look, PlayerView* view) {
    Object* body = Object::Create("Body", root);
    auto* squash = body->AddComponent<Squash>();
    squash->playerController = root->GetComponent<TintrollPlayerController>();
    squash->spring.VelocityStretch = kVelocityStretch;
    Object* scale = Object::Create("Scale", body);
    scale->transform().SetLocalPosition({0, look.ballDiameter / 2, 0});
    scale->transform().SetLocalEulerAngles({90, 0, 0});
    squash->scaleTarget = scale;
    Object* sphere = Object::Create("View", scale);
    sphere->transform().SetLocalScale(glm::vec3(look.ballDiameter));
    view->ballRenderer = AddMesh(sphere, art::Ball(), Tintable());
    squash->MeshRenderer = sphere->GetComponent<engine::MeshRenderer>();
    return squash;
}

Object* BuildBall(const ThemeLook& look) {
    PlayerView* view = nullptr;
    Object* root = BuildBallRoot(view);
    if (look.materials == catalogue::MaterialsKind::Worm) {
        Object* worm = Object::Create("Worm", root);
        auto* wormView = worm->AddComponent<WormPlayerView>();
        wormView->snakeTransform = worm;
        wormView->snakeAnimator = worm->AddComponent<engine::Animator>(animations::Worm());
        Object* body = Object::Create("Body", worm);
        auto* skin = body->AddComponent<engine::SkinnedMeshRenderer>();
        skin->SetSharedMesh(art::WormBody());
        skin->SetSharedMaterial(Tintable());
        skin->SetBlendShapeWeight(0, 100);
        wormView->BodyRenderer = skin;
        view->ballRenderer = skin;
        return root;
    }
    if (look.materials == catalogue::MaterialsKind::Disco) {
        auto* disco = AddRollingBall<DiscoBallView>(root, look, view);
        disco->rotationTarget = &view->ballRenderer->object();
        Object* glow = Object::Create("Light", root);
        glow->transform().SetLocalPosition({0, 0.02f, 0});
        glow->transform().SetLocalEulerAngles({90, 0, 0});
        glow->transform().SetLocalScale(glm::vec3(look.ballDiameter * 2.2f));
        auto* sprite = glow->AddComponent<engine::SpriteRenderer>();
        sprite->SetSprite(art::SoftDot());
        auto* light = glow->AddComponent<DiscoLightSprite>();
        light->spriteRenderer = sprite;
        light->targetColor = engine::Color(1, 1, 1, 0.35f);
        return root;
    }
    AddRollingBall<SquashAndStretchTransform>(root, look, view);
    return root;
}

ThemeMaterials* AddMaterials(Object* o, catalogue::MaterialsKind kind) {
    switch (kind) {
        case catalogue::MaterialsKind::Disco: return o->AddComponent<DiscoThemeMaterials>();
        case catalogue::MaterialsKind::Worm: return o->AddComponent<WormThemeMaterials>();
        case catalogue::MaterialsKind::Plain: break;
    }
    return o->AddComponent<ThemeMaterials>();
}

Object* BuildMaterials(const ThemeLook& look) {
    Object* root = Object::Create("ThemeMaterials");
    ThemeMaterials* materials = AddMaterials(root, look.materials);
    materials->uiColorLight = look.uiLight;
    materials->uiColorDark = look.uiDark;
    materials->templateBlockTileLightMaterial = engine::Material::Create("Lit", std::string("TintrollBlock ") + look.id);
    materials->templateBlockTileLightMaterial->SetColor(look.block);
    materials->templatePaintedTileMaterial = engine::Material::Create("Lit", std::string("TintrollPainted ") + look.id);
    return root;
}

Object* BuildGem() {
    static const auto material = [] {
        auto m = engine::Material::Create("Lit", "TintrollGem");
        m->SetColor(engine::Color::FromHex(0x5CE1E6));
        return m;
    }();
    Object* root = Object::Create("Gem");
    root->SetTag(Gem::kTag);
    auto* gem = root->AddComponent<Gem>();
    gem->gemTakenSound = {sounds::Gem()};
    auto* trigger = root->AddComponent<engine::SphereCollider>();
    trigger->SetTrigger(true);
    trigger->SetRadius(0.3f);
    trigger->SetCenter({0, 0.45f, 0});
    Object* view = Object::Create("View", root);
    view->transform().SetLocalPosition({0, 0.45f, 0});
    view->transform().SetLocalScale(glm::vec3(0.7f));
    AddMesh(view, art::Gem(), material);
    view->AddComponent<GemView>()->gem = gem;
    return root;
}

Object* BuildSouthBorder() {
    Object* root = Object::Create("SouthBorderLight");
    root->transform().SetLocalScale({1, kBorderDepth, 1});
    root->AddComponent<SouthBorder>()->renderers = {AddMesh(root, art::Block(), Tintable())};
    return root;
}

}  // namespace

void RegisterTemplates() {
    for (const ThemeLook& look : catalogue::Looks()) {
        engine::Templates::Register(catalogue::TemplatePath(look.id, "tile"), [look] { return BuildTile(look); });
        engine::Templates::Register(catalogue::TemplatePath(look.id, "ball"), [look] { return BuildBall(look); });
        engine::Templates::Register(catalogue::TemplatePath(look.id, "materials"),
                                    [look] { return BuildMaterials(look); });
    }
    engine::Templates::Register(kGem, BuildGem);
    const struct {
        const char* path;
        engine::Color colour;
        int size;
    } floating[] = {{kPointsSimple, art::kPaper, 64}, {kPointsCombo, art::kAccent, 80}, {kPointsFever, engine::Color::FromHex(0xFFD166), 96}};
    for (const auto& f : floating)
        engine::Templates::Register(f.path, [f] {
            Object* text = engine::ui::kit::Node("Points", nullptr, engine::ui::kit::Box::Centred({0, 0}, {400, 120}));
            engine::ui::kit::Label(text, "+1", f.size, f.colour);
            text->AddComponent<FloatingText>();
            return text;
        });
    engine::Templates::Register(kSouthBorder, BuildSouthBorder);
}

}  // namespace tintroll::templates
