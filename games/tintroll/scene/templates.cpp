/*
 * Builds the game's objects from code and registers the builders under string paths. Each theme
 * look gives three builders, for tile, ball and materials, while the gem and the south border are
 * shared by the themes. Tile and ball keep their logic on an unscaled root and their mesh on a
 * "View" child, and the components are wired to one another by pointer as they are added.
 */
#include "games/tintroll/scene/templates.h"

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/templates.h"
#include "games/tintroll/ball/player.h"
#include "games/tintroll/ball/tile_painter.h"
#include "games/tintroll/ball/tintroll_player_controller.h"
#include "games/tintroll/grid/tile.h"
#include "games/tintroll/scene/art.h"
#include "games/tintroll/scene/theme_catalogue.h"
#include "games/tintroll/themes/disco_theme_materials.h"
#include "games/tintroll/themes/worm_theme_materials.h"
#include "games/tintroll/views/ball_view.h"
#include "games/tintroll/views/tile_view.h"
#include "helper_library/input/swipe_recognizer.h"

namespace tintroll::templates {

namespace {

using catalogue::ThemeLook;
using engine::Object;

constexpr float kBlockHeight = 0.8f;
// Applied to the y scale of the block mesh, just as kBlockHeight is, so the south border stands
// 0.35 high against 0.8 for a wall block.
constexpr float kBorderDepth = 0.35f;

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

// The slab shrinks in x and z only, so its thickness is the same in every theme: a tileScale of
// 0.9 leaves a tenth of the cell as a gap, and 1.0 closes the floor. The wall block hangs from the
// root, not the view, so this scale doesn't touch it and it fills the cell.
Object* BuildTile(const ThemeLook& look) {
    Object* root = Object::Create("Tile");
    root->AddComponent<Tile>();
    Object* view = Object::Create("View", root);
    view->transform().SetLocalScale({look.tileScale, 1, look.tileScale});
    AddMesh(view, art::TileSlab(), Tintable());
    auto* tileView = view->AddComponent<TileView>();
    tileView->unpaintedColor = look.unpainted;
    Object* block = Object::Create("Block", root);
    block->transform().SetLocalScale({1, kBlockHeight, 1});
    AddMesh(block, art::Block(), Tintable());
    // A new tile is open floor. TileView holds the block, so it can be reached while inactive
    // without a search by name.
    block->SetActive(false);
    tileView->block = block;
    return root;
}

Object* BuildBall(const ThemeLook& look) {
    Object* root = Object::Create("Player");
    auto* player = root->AddComponent<Player>();
    auto* controller = root->AddComponent<TintrollPlayerController>();
    controller->player = player;
    root->AddComponent<TilePainter>()->playerController = controller;
    root->AddComponent<helper::SwipeRecognizer>();
    Object* view = Object::Create("View", root);
    // Raises the view by its radius so the ball rests on the root's plane: a diameter of 0.62 puts
    // the centre at 0.31. This relies on the ball mesh being one unit across, as the scale below
    // does.
    view->transform().SetLocalPosition({0, look.ballDiameter / 2, 0});
    view->transform().SetLocalScale(glm::vec3(look.ballDiameter));
    AddMesh(view, art::Ball(), Tintable());
    view->AddComponent<BallView>()->controller = controller;
    return root;
}

// The themed kinds return from the switch. Plain leaves it and gets the base ThemeMaterials, as
// would a kind added to the enum without a case here.
ThemeMaterials* AddMaterials(Object* o, catalogue::MaterialsKind kind) {
    switch (kind) {
        case catalogue::MaterialsKind::Disco: return o->AddComponent<DiscoThemeMaterials>();
        case catalogue::MaterialsKind::Worm: return o->AddComponent<WormThemeMaterials>();
        case catalogue::MaterialsKind::Plain: break;
    }
    return o->AddComponent<ThemeMaterials>();
}

// Creates fresh materials on every call, so recolouring those of one instance leaves other
// instances alone. The look's id goes into the names to tell the themes apart.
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
    // Made on the first gem and shared by all later ones, so a colour change to it would show on
    // every gem.
    static const auto material = [] {
        auto m = engine::Material::Create("Lit", "TintrollGem");
        m->SetColor(engine::Color::FromHex(0x5CE1E6));
        return m;
    }();
    Object* root = Object::Create("Gem");
    Object* view = Object::Create("View", root);
    view->transform().SetLocalPosition({0, 0.45f, 0});
    view->transform().SetLocalScale(glm::vec3(0.7f));
    AddMesh(view, art::Gem(), material);
    return root;
}

Object* BuildSouthBorder() {
    Object* root = Object::Create("SouthBorderLight");
    root->transform().SetLocalScale({1, kBorderDepth, 1});
    AddMesh(root, art::Block(), Tintable());
    return root;
}

}  // namespace

void RegisterTemplates() {
    for (const ThemeLook& look : catalogue::Looks()) {
        // The look is captured by copy, since the builder runs long after this loop's reference is
        // gone. Its id is a bare pointer, which stays valid because the theme ids are string
        // literals.
        engine::Templates::Register(catalogue::TemplatePath(look.id, "tile"), [look] { return BuildTile(look); });
        engine::Templates::Register(catalogue::TemplatePath(look.id, "ball"), [look] { return BuildBall(look); });
        engine::Templates::Register(catalogue::TemplatePath(look.id, "materials"),
                                    [look] { return BuildMaterials(look); });
    }
    engine::Templates::Register(kGem, BuildGem);
    engine::Templates::Register(kSouthBorder, BuildSouthBorder);
}

}  // namespace tintroll::templates
