/*
 * Builds the level map scene: a vertically scrolling map, a title, a dialog for a chosen level and
 * the way back to the launcher. BuildMapScene creates the Map2 component first and then hands it
 * the scroll view, the content and its three layers, and the dialog as they are made. The layers
 * start without rows or art; this code provides just their frames and the section colours. Four
 * canvases with the orders 0, 5, 10 and 20 keep map, title, dialog and back button stacked in that
 * sequence.
 */
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/fade_in.h"
#include "engine/ui/icons.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_marks.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_kit.h"
#include "games/ballvornel/ballvornel.h"
#include "games/ballvornel/map/map2.h"
#include "games/ballvornel/map/map_dialog.h"
#include "games/ballvornel/scene/ui_style.h"
#include "games/ballvornel/screens/small_dialogs.h"
#include "games/ballvornel/services/ui_sound.h"
#include "launcher/services/main_all.h"
#include "launcher/services/views/menu_layout.h"
#include "launcher/services/views/widget_style.h"

namespace ballvornel {

namespace {

namespace kit = engine::ui::kit;
namespace icons = engine::ui::icons;
using kit::Box;
using namespace ui_style;
using engine::Object;
const glm::vec2 kTop(0.5f, 1), kBottom(0.5f, 0), kCentre(0.5f, 0.5f), kTopLeft(0, 1);

// Pastel steps around the colour wheel; the map blends each into the next.
const std::vector<engine::Color> kSectionColors = {
    engine::Color::FromHex(0x4FC3B8), engine::Color::FromHex(0x5E9CE8), engine::Color::FromHex(0x8F7BE0),
    engine::Color::FromHex(0xE985B0), engine::Color::FromHex(0xF3A35C)};

// A view over the whole content: as wide as it, growing upwards from its bottom.
engine::ui::RectTransform* View(const std::string& name, Object* content) {
    // The view is tied to the bottom edge of the content, so it stays there when the content's
    // height changes, and a child at a positive y stands that far above the map's foot. The zero
    // size delta means full width and no height of its own.
    Object* o = Object::Create(name, content);
    engine::ui::RectTransform& rect = engine::ui::RequireRect(*o);
    rect.SetAnchors({0, 0}, {1, 0});
    rect.SetPivot({0.5f, 0});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    return &rect;
}

MapDialog* BuildDialog(Object* canvas) {
    Object* root = kit::Fill("MapDialog", canvas);
    root->AddComponent<engine::ui::DeliberateOverlay>();
    // The sheet accepts presses, so the map beneath can be neither scrolled nor tapped while the
    // dialog is open.
    kit::Paint(root, nullptr, engine::Color(0.05f, 0.06f, 0.1f, 0.45f), true);
    root->AddComponent<engine::ui::FadeIn>();
    // Must exist before the two buttons, whose handlers capture it.
    auto* dialog = root->AddComponent<MapDialog>();
    Object* window = kit::Card("Window", root, Box::Pinned(kCentre, {0, 40}, {460, 470}),
                               CardRadius({460, 470}), palette::kPaper, WidgetStyle());
    engine::ui::Button* close = kit::PillButton(
        "btnClose", window, Box::Pinned({1, 1}, {-18, -18}, {64, 64}), palette::kMuted, WidgetStyle(),
        [dialog] { dialog->Close(); }, dialog);
    icons::Close(&kit::FaceOf(*close), Box::Centred({0, 0}, {40, 40}), palette::kPaper);
    kit::Label(kit::Node("Caption", window, Box::Pinned(kTop, {0, -44}, {400, 40})), "LEVEL", 30,
               palette::kMuted);
    kit::Label(kit::Node("Level", window, Box::Pinned(kTop, {0, -84}, {400, 120})), "", 104, palette::kInk);
    Object* gems = kit::Node("Crystal", window, Box::Pinned(kCentre, {0, -20}, {220, 60}));
    kit::Paint(kit::Node("Icon", gems, Box::Pinned({0, 0.5f}, {30, 0}, {38, 46})), Diamond(), palette::kGem);
    // Lies in exactly the same box as Icon and is created later, so it covers that one while
    // active; hiding it brings the plain gem back into view.
    Object* full = kit::Node("IconFull", gems, Box::Pinned({0, 0.5f}, {30, 0}, {38, 46}));
    kit::Paint(full, Diamond(), engine::Color::FromHex(0xFFC933));
    kit::Label(kit::Node("Text", gems, Box::Pinned({0, 0.5f}, {86, 0}, {130, 60})), "", 40, palette::kInk,
               true, engine::ui::TextAnchor::MiddleLeft);
    kit::WordButton(
        "btnPlay", window, Box::Pinned(kBottom, {0, 44}, {320, 96}), "PLAY", palette::kAccent, WidgetStyle(),
        [dialog] { dialog->OnClick(); }, dialog);
    return dialog;
}

}  // namespace

// Map2 keeps the pointers assigned below, so the objects they lead to must stay alive as long as
// it uses them.
void BuildMapScene() {
    Object* root = Object::Create("Map2");
    root->AddComponent<UiSound>();
    auto* map = root->AddComponent<Map2>();
    map->colors = kSectionColors;

    Object* canvas = kit::Canvas("Canvas", kReference, 0);
    // Fills the whole canvas in the first section's colour, so the strips outside the viewport,
    // beyond the safe area and beneath the banner, match the foot of the map.
    kit::Paint(kit::Fill("Backdrop", canvas), nullptr, kSectionColors.front());
    // In the safe area and above the launcher's banner, so the lowest row of buttons, scrolled to the
    // bottom, stays in view.
    Object* viewport = kit::Fill("Scroll View", canvas);
    // Raises just the bottom edge of the stretched viewport; the other three sides stay with the
    // canvas. The banner's height is converted to this canvas's units first, and the offset is set
    // before the safe-area component receives the rectangle.
    engine::ui::RequireRect(*viewport).SetOffsetMin(
        {0, launcher::menu_layout::kBannerHeight * launcher::UnitsOn(kReference)});
    viewport->AddComponent<SafeAreaResize>()->SetContent(&engine::ui::RequireRect(*viewport));
    // As a hit target it lets a drag begin on empty ground between the buttons. The mask on the
    // same object also takes its shape from this image.
    kit::Paint(viewport, nullptr, kSectionColors.front(), true);
    viewport->AddComponent<engine::ui::Mask>()->SetShowMaskGraphic(true);
    auto* scroll = viewport->AddComponent<engine::ui::ScrollView>();
    // Vertical movement alone, and clamped, so the map stops at its ends instead of being pulled
    // past them.
    scroll->SetHorizontal(false);
    scroll->SetMovementType(engine::ui::MovementType::Clamped);

    Object* content = Object::Create("Content", viewport);
    engine::ui::RectTransform& contentRect = engine::ui::RequireRect(*content);
    // The content hangs from the viewport's top edge with its pivot there, so extra height extends
    // it downwards. It has no height yet, and there is nothing to scroll until it is given one.
    contentRect.SetAnchors({0, 1}, {1, 1});
    contentRect.SetPivot({0.5f, 1});
    contentRect.SetSizeDelta({0, 0});
    contentRect.SetAnchoredPosition({0, 0});
    scroll->SetContent(&contentRect);
    scroll->SetViewport(&engine::ui::RequireRect(*viewport));

    map->scrollRect = scroll;
    map->scrollContent = &contentRect;
    // The order of creation is the drawing order: backgrounds first, art over them, and the grid
    // on top, where its buttons can be reached.
    map->bgView = View("BgView", content);
    // The art of section i stands one section above its background's place.
    map->mapView = View("MapView", content);
    map->mapView->SetAnchoredPosition({0, map2::kSectionHeight});
    map->gridView = View("GridView", content);

    // Order 5 keeps the title above the scrolling map but below the dialog's dim. The back button
    // spans 20 to 96 from the left and the title starts at 112, a gap of 16.
    Object* header = kit::Canvas("HeaderCanvas", kReference, 5);
    // Beside the way back, clear of the launcher's panel in the other corner.
    auto* title = kit::Card("Title", kit::SafeArea(header), Box::Pinned(kTopLeft, {112, -28}, {210, 76}),
                            CardRadius({210, 76}), palette::kInk.WithAlpha(0.55f), WidgetStyle());
    kit::Label(kit::Fill("Label", title), "LEVELS", 34, palette::kPaper);

    Object* dialogCanvas = kit::Canvas("DialogCanvas", kReference, 10);
    map->mapDialog = BuildDialog(dialogCanvas);
    // Built complete and then switched off, so opening it later is a matter of activating it.
    map->mapDialog->object().SetActive(false);

    Object* back = kit::Canvas("BackCanvas", kReference, 20);
    engine::ui::Button* toLauncher =
        kit::PillButton("BackMM", kit::SafeArea(back), Box::Pinned(kTopLeft, {20, -28}, {76, 76}),
                        palette::kInk.WithAlpha(0.55f), WidgetStyle(), [] { launcher::MainAll::BackMM(); });
    icons::Back(&kit::FaceOf(*toLauncher), Box::Centred({0, 0}, {44, 44}), palette::kPaper);
}

}  // namespace ballvornel
