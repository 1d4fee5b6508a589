/*
 * Builds the menu scene: a root object with the menu's logic and back key, and a canvas with
 * header, game tiles, promotion frame and footer. Tile asks GameRegistry whether a game is in the
 * build; the answer changes what the tile says, not whether it can be pressed. Clicks go out
 * through MainAll, MoreGame or RemoveAdsByInstallGame. Positions are fixed offsets from the safe
 * area's centre or edges, so a change to one block has to be checked against its neighbours.
 */
#include "launcher/scenes/main_menu.h"

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/fade_in.h"
#include "engine/ui/icons.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_kit.h"
#include "launcher/scenes/application_quit_on_back_button.h"
#include "launcher/scenes/game_icons.h"
#include "launcher/scenes/more_game.h"
#include "launcher/services/game_registry.h"
#include "launcher/services/main_all.h"
#include "launcher/services/remove_ads_by_install_game.h"
#include "launcher/services/views/backdrop.h"
#include "launcher/services/views/menu_layout.h"
#include "launcher/services/views/palette.h"
#include "launcher/services/views/widget_style.h"

namespace launcher {

namespace kit = engine::ui::kit;
namespace icons = engine::ui::icons;

namespace {

using engine::ui::TextAnchor;

constexpr glm::vec2 kTileSize{480, 300};
// As wide as a full row of two tiles: 2 * 255 + 480 = 990.
constexpr glm::vec2 kWideTileSize{990, 200};
// Half the distance between the two columns; tiles 480 wide then leave a gap of 2 * 255 - 480 =
// 30.
constexpr float kColumn = 255;
constexpr float kTileRadius = 44;

// Where each game's tile sits, relative to the safe area's centre; the last one spans the width.
constexpr glm::vec2 kTileCentres[MainAll::kGameCount] = {
    {-kColumn, 560},  {kColumn, 560},  {-kColumn, 240}, {kColumn, 240},
    {-kColumn, -280}, {kColumn, -280}, {0, -580},
};

// The wide tile: icon, name and a pill that says whether the game is in this build.
void WideTileContent(engine::Object* tile, int index, bool built) {
    engine::Color accent = palette::kGame[index];
    GameIcon(index, tile, kit::Box::At({0, 0.5f}, {120, 0}, {160, 160}));
    kit::Label(kit::Node("Name", tile, {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {230, 0}, {500, 90}}),
               MainAll::GameName(index), 58, palette::kText, true, TextAnchor::MiddleLeft);
    engine::Object* pill =
        kit::Node("PlayPill", tile, {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-40, 0}, {220, 96}});
    // A radius of half the height, 48 of 96, gives the pill its round ends.
    kit::Paint(pill, kit::Rounded({220, 96}, 48), palette::Darker(accent, 0.6f));
    kit::Label(kit::Fill("Label", pill), built ? "PLAY" : "SOON", 40, palette::kText);
}

void TileContent(engine::Object* tile, int index, bool built) {
    GameIcon(index, tile, kit::Box::At({0.5f, 0.5f}, {0, 34}, {180, 180}));
    // Anchored to both lower corners with a width of 0, so the name's box is as wide as the tile
    // itself.
    kit::Label(kit::Node("Name", tile, {{0, 0}, {1, 0}, {0.5f, 0}, {0, 22}, {0, 70}}),
               MainAll::GameName(index), 46, palette::kText);
    // A game in the build needs no badge; the others get "SOON" in the top right corner.
    if (built) return;
    engine::Object* soon = kit::Node("Soon", tile, {{1, 1}, {1, 1}, {1, 1}, {-18, -18}, {130, 50}});
    kit::Paint(soon, kit::Rounded({130, 50}, 25), palette::kSkyBottom.WithAlpha(0.55f));
    kit::Label(kit::Fill("Label", soon), "SOON", 26, palette::kText);
}

// A game's button, named as its entry.
engine::Object* Tile(engine::Object* parent, int index) {
    // Size is chosen by game but position by index, and the table keeps the full-width place for
    // its last entry, so kPlaySnake has to be the last index.
    bool wide = index == MainAll::kPlaySnake;
    // A null result means no game has registered under this index. The tile still works, as its
    // scene is then the placeholder.
    bool built = GameRegistry::Find(index) != nullptr;
    glm::vec2 size = wide ? kWideTileSize : kTileSize;
    engine::Color accent = palette::kGame[index];
    engine::Object* tile =
        kit::Card(MainAll::EntryName(index), parent, kit::Box::At({0.5f, 0.5f}, kTileCentres[index], size),
                  kTileRadius, accent, WidgetStyle());
    // A pale sheen over the top 46 percent of the tile, 138 of 300 or 92 of 200. Even the lower
    // one has room for two corners of radius 44.
    engine::Object* shine =
        kit::Node("Shine", tile, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, size.y * 0.46f}});
    kit::Paint(shine, kit::Rounded({size.x, size.y * 0.46f}, kTileRadius),
               palette::Lighter(accent, 0.5f).WithAlpha(0.16f));
    if (wide)
        WideTileContent(tile, index, built);
    else
        TileContent(tile, index, built);
    // Added for built and unbuilt games alike; the index is copied into the handler, which
    // outlives this call.
    kit::Clickable(tile, WidgetStyle(), [index] { MainAll::Play(index); });
    return tile;
}

void Header(engine::Object* safe) {
    // Pinned to the top left corner, 40 in from both edges; the social button mirrors it on the
    // right, which leaves the middle for the title.
    engine::Object* rate = kit::Card("Rating", safe, kit::Box::Pinned({0, 1}, {40, -40}, {130, 130}), 65,
                                     palette::kCardEdge, WidgetStyle());
    kit::Clickable(rate, WidgetStyle(), MainAll::Rating);
    icons::Star(rate, kit::Box::At({0.5f, 0.5f}, {0, 2}, {82, 82}), palette::kAccent);
    engine::Object* social = kit::Card("Social", safe, kit::Box::Pinned({1, 1}, {-40, -40}, {130, 130}), 65,
                                       palette::kCardEdge, WidgetStyle());
    kit::Clickable(social, WidgetStyle(), MainAll::GoToFacebook);
    icons::Share(social, kit::Box::At({0.5f, 0.5f}, {0, 0}, {80, 80}), palette::kText);
    kit::Label(kit::Node("Title", safe, {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -50}, {700, 110}}),
               "ARCADE SEVEN", 76, palette::kText);
    kit::Label(kit::Node("Subtitle", safe, {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -160}, {700, 56}}),
               "Pick a game", 38, palette::kTextSoft, false);
}

void Footer(engine::Object* safe) {
    engine::Object* footer = kit::Node("Footer", safe, kit::Box::At({0.5f, 0.5f}, {0, -750}, {990, 80}));
    // Two buttons 470 wide at -250 and 250 span -485 to 485, inside the footer's 990, with a gap
    // of 30 between them.
    engine::ui::Button* more =
        kit::WordButton("MoreGames", footer, kit::Box::At({0.5f, 0.5f}, {-250, 0}, {470, 80}), "MORE GAMES",
                        palette::kCardEdge, WidgetStyle());
    auto* store = more->object().AddComponent<MoreGame>();
    // MoreGame sits on the button's own object, and the handler keeps a Ref to it that it tests
    // before use.
    more->Clicked().AddListener([store = engine::Ref<MoreGame>(store)] {
        if (store) store->OpenDeveloperPage();
    });
    kit::WordButton("NoAds", footer, kit::Box::At({0.5f, 0.5f}, {250, 0}, {470, 80}), "NO ADS",
                    palette::kCardEdge, WidgetStyle(), [] {
                        // Looked up at the click and not while building, so the menu can be built
                        // without the service; if there is none, the click does nothing.
                        if (RemoveAdsByInstallGame* reward = RemoveAdsByInstallGame::Instance())
                            reward->Show();
                    });
}

}  // namespace

void BuildMainMenu() {
    engine::Object* root = engine::Object::Create("MainMenu");
    // These two sit on a plain root object apart from the canvas, since neither needs a place in
    // the layout.
    root->AddComponent<MainAll>();
    root->AddComponent<ApplicationQuitOnBackButton>();
    engine::Object* canvas = kit::Canvas("MenuCanvas", kReference, 0);
    Backdrop(canvas);
    canvas->AddComponent<engine::ui::FadeIn>();
    engine::Object* safe = kit::SafeArea(canvas);
    Header(safe);
    for (int index = 0; index < MainAll::kGameCount; ++index) Tile(safe, index);
    // A quiet frame where the cross-promotion panel of the overlay lands.
    engine::Object* slot = kit::Node(
        "PromoSlot", safe, kit::Box::At({0.5f, 0.5f}, menu_layout::kPromoCentre, menu_layout::kPromoSize));
    kit::Paint(slot, kit::Rounded(menu_layout::kPromoSize, 36), palette::kCard.WithAlpha(0.6f));
    Footer(safe);
}

}  // namespace launcher
