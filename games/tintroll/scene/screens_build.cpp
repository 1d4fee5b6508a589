/*
 * Builds a level's whole canvas: buttons, level and progress, points, tutorial hint, victory panel
 * and popups. BuildScreens makes the canvas and its safe area, then helpers build the larger parts
 * and give their components pointers to the widgets they drive. Order matters twice: a part needs
 * what it points to, so themes come before settings, and later siblings lie on top, so the victory
 * panel goes in first and the popups near the end. Several components sit on the safe area rather
 * than on the part they control, so hiding the part does not switch them off.
 */
#include "games/tintroll/scene/screens_build.h"

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/resources/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/icons.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_marks.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen_cover.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_kit.h"
#include "games/tintroll/boot/debug_buttons.h"
#include "games/tintroll/effects/vignette_canvas.h"
#include "games/tintroll/levels/data_manager.h"
#include "games/tintroll/points/flash_canvas.h"
#include "games/tintroll/points/u_game_points.h"
#include "games/tintroll/points/u_perfect.h"
#include "games/tintroll/scene/art.h"
#include "games/tintroll/scene/sounds.h"
#include "games/tintroll/scene/templates.h"
#include "games/tintroll/scene/theme_catalogue.h"
#include "games/tintroll/screens/level_labels.h"
#include "games/tintroll/screens/u_animated_popup.h"
#include "games/tintroll/screens/u_back_button_handler.h"
#include "games/tintroll/screens/u_colorizer.h"
#include "games/tintroll/screens/u_game_screen.h"
#include "games/tintroll/screens/u_haptic_on_click.h"
#include "games/tintroll/screens/u_rate.h"
#include "games/tintroll/screens/u_select_theme_button.h"
#include "games/tintroll/screens/u_settings.h"
#include "games/tintroll/screens/u_themes_screen.h"
#include "games/tintroll/screens/u_tutorial.h"
#include "games/tintroll/screens/u_victory.h"
#include "games/tintroll/screens/switch_look.h"
#include "games/tintroll/themes/color_scheme_manager.h"
#include "games/tintroll/themes/level_color_scheme.h"
#include "games/tintroll/themes/theme_data.h"
#include "games/tintroll/views/audio_player_helper.h"
#include "engine/audio/sound_bank.h"
#include "helper_library/ui/u_toggle_button.h"
#include "launcher/services/main_all.h"

namespace tintroll {

namespace {

namespace kit = engine::ui::kit;
namespace icons = engine::ui::icons;
namespace ui = engine::ui;
using engine::Color;
using engine::Object;
using kit::Box;

constexpr glm::vec2 kReference{1080, 1920};
constexpr glm::vec2 kTop{0.5f, 1};
constexpr glm::vec2 kTopLeft{0, 1};
constexpr glm::vec2 kBottom{0.5f, 0};
constexpr glm::vec2 kCentre{0.5f, 0.5f};
// Shared height of the bottom controls, up from the edge of the safe area: skip sits on it, the
// testers' buttons at 270 and 370 around it, the continue block at 440. Change it and they all
// move together.
constexpr float kSkipY = 320;

const kit::Style& Style() {
    static const kit::Style style = [] {
        kit::Style s;
        s.text = art::kPaper;
        s.button = {art::kShadow, 10, 0};
        s.card = {art::kShadow, 16, 18};
        s.pressSound = [] { AudioPlayerHelper::Play(engine::SoundBank::Get("tap")); };
        return s;
    }();
    return style;
}

// Every button of the game ticks the phone lightly.
ui::Button* Ticking(ui::Button* button) {
    button->object().AddComponent<UHapticOnClick>();
    return button;
}

ui::Button* RoundButton(const std::string& name, Object* parent, const Box& box, Color face) {
    return Ticking(kit::ShapeButton(name, parent, box, kit::Disc(), face, Style()));
}

// Three bars: the settings button's icon.
void MenuIcon(Object* face, Color ink) {
    for (float y : {-22.0f, 0.0f, 22.0f}) icons::Stroke(face, {-26, y}, {26, y}, 9, ink);
}

// root is the full-size object to show or hide, and carries the popup's component; card is the
// parent for the popup's own contents.
struct Popup {
    Object* root;
    Object* card;
};

// A dimmed screen that takes every press under a card with a title and a close button.
template <class P>
std::pair<P*, Popup> BuildPopup(const std::string& name, Object* parent, glm::vec2 size, const std::string& title) {
    // The pop-up lies over the level on purpose; its dim takes the presses and reaches the screen's
    // edges, the notch's strips too.
    Object* root = kit::Fill(name, parent);
    root->AddComponent<engine::ui::DeliberateOverlay>();
    Object* dim = kit::Fill("Dim", root);
    dim->AddComponent<engine::ui::ScreenCover>();
    kit::Paint(dim, nullptr, art::kDim, true);
    Object* card = kit::Card("Card", root, Box::At(kCentre, {0, 0}, size), 56, art::kPaper, Style());
    kit::Words("Title", card, Box::At(kTop, {0, -100}, {size.x - 200, 110}), title, 72, art::kInk);
    ui::Button* close = RoundButton("Close", card, Box::Pinned({1, 1}, {-30, -30}, {110, 110}), art::kBackFace);
    // RoundButton was given white at 18 percent, which would be lost on the white card, so the
    // face is repainted with ink at 12 percent.
    kit::FaceOf(*close).GetComponent<ui::Image>()->SetColor(art::kInk.WithAlpha(0.12f));
    icons::Close(&kit::FaceOf(*close), Box::Centred({0, 0}, {50, 50}), art::kInk);
    // P needs a closePopupButton list that takes a button. The popup is returned still active;
    // BuildRate and BuildScreens switch off the rate and themes popups once they are wired.
    auto* popup = root->AddComponent<P>();
    popup->closePopupButton.push_back(close);
    return {popup, {root, card}};
}

// Builds one row with a label at the left and a switch at the right, and returns its toggle for
// USettings to keep. Rows are 130 high and BuildSettings spaces them by 150, so 20 stays free
// between them.
helper::UToggleButton* SwitchRow(Object* card, const std::string& name, const std::string& label, float y) {
    Object* row = kit::Node(name, card, Box::At(kTop, {0, y}, {720, 130}));
    kit::Words("Label", row, Box::Pinned({0, 0.5f}, {0, 0}, {440, 100}), label, 54, art::kInk, true,
               engine::TextAnchor::MiddleLeft);
    ui::Button* track =
        Ticking(kit::FlatButton("Switch", row, Box::Pinned({1, 0.5f}, {0, 0}, {200, 100}),
                                kit::Rounded({200, 100}, 50), art::kAccent, Style()));
    // The knob starts at the on end: centred 50 to the right and 80 wide, it ends at 90, 10 short
    // of the 200-wide track's edge. The track's starting colour, the accent, is the on colour too.
    ui::Image* knob = kit::Picture("Knob", &track->object(), Box::Centred({50, 0}, {80, 80}), kit::Disc(), art::kPaper);
    auto* toggle = row->AddComponent<helper::UToggleButton>();
    toggle->button = track;
    auto* look = row->AddComponent<SwitchLook>();
    look->toggle = toggle;
    look->track = track->object().GetComponent<ui::Image>();
    look->knob = knob->object().GetComponent<ui::RectTransform>();
    look->onColor = art::kAccent;
    look->offColor = art::kInk.WithAlpha(0.2f);
    return toggle;
}

UThemesScreen* BuildThemes(Object* safe, const DataManager& data) {
    auto [themes, popup] = BuildPopup<UThemesScreen>("ThemesPopup", safe, {980, 860}, "THEMES");
    const auto& all = data.themes;
    const auto& looks = catalogue::Looks();
    const float step = 300;
    for (size_t i = 0; i < all.size(); ++i) {
        const std::shared_ptr<const ThemeData>& theme = all[i];
        // Centres the row on the card whatever the count: three themes stand at -300, 0 and 300,
        // two at -150 and 150. Buttons are 260 wide, so three span 860 of the card's 980; a fourth
        // would stretch the row to 1160, past its edges.
        const float x = (static_cast<float>(i) - (static_cast<float>(all.size()) - 1) / 2) * step;
        // The preview uses the theme's first scheme. A theme with no scheme manager, or with an
        // empty list, shows the default scheme's colours, since front() of an empty list must not
        // be read.
        const auto first = theme->ColorSchemeManager && !theme->ColorSchemeManager->firstColorSchemes.empty()
                               ? theme->ColorSchemeManager->firstColorSchemes.front()
                               : LevelColorScheme::Default();
        ui::Button* button = Ticking(kit::ShapeButton("Theme_" + theme->id, popup.card,
                                                      Box::At(kCentre, {x, -40}, {260, 380}),
                                                      kit::Rounded({260, 380}, 36), first->backgroundColor, Style()));
        Object& face = kit::FaceOf(*button);
        // A painted tile, a bare one and the ball, in the theme's own colours.
        const catalogue::ThemeLook* look = nullptr;
        // Looks are matched to themes by id. Without a match the button is still made, with a
        // white bare tile and the id as its name.
        for (const auto& l : looks)
            if (theme->id == l.id) look = &l;
        const Color bare = look ? look->unpainted : Color::White();
        kit::Picture("Painted", &face, Box::Centred({-45, 60}, {80, 80}), kit::Rounded({80, 80}, 14), first->PaintedColor(0));
        kit::Picture("Painted2", &face, Box::Centred({45, 60}, {80, 80}), kit::Rounded({80, 80}, 14),
                     first->paintedColors.size() > 1 ? first->PaintedColor(1) : first->PaintedColor(0));
        kit::Picture("Bare", &face, Box::Centred({-45, -30}, {80, 80}), kit::Rounded({80, 80}, 14), bare);
        kit::Picture("Ball", &face, Box::Centred({45, -30}, {64, 64}), kit::Disc(), first->ballColor);
        kit::Words("Name", &face, Box::Centred({0, -130}, {240, 70}), look ? look->title : theme->id, 44, art::kPaper);
        // Same size as the button and centred on it, so the tick's strokes can be given from the
        // button's middle. The badge's pinned corner lies 14 beyond the button's, which puts its
        // centre at (106, 166): 130 + 14 - 38 and 190 + 14 - 38. The tick's points lie round that
        // spot.
        Object* selected = kit::Node("Selected", &face, Box::Centred({0, 0}, {260, 380}));
        kit::Picture("Check", selected, Box::Pinned({1, 1}, {14, 14}, {76, 76}), kit::Disc(), art::kAccent);
        icons::Stroke(selected, {88, 170}, {102, 156}, 8, art::kPaper);
        icons::Stroke(selected, {102, 156}, {124, 182}, 8, art::kPaper);
        auto* select = button->object().AddComponent<USelectThemeButton>();
        select->targetTheme = theme;
        select->mainImage = face.GetComponent<ui::Image>();
        select->selectedImage = selected;
        themes->selectThemeButtons.push_back(select);
    }
    kit::Words("Hint", popup.card, Box::At(kBottom, {0, 90}, {900, 70}), "TAP A THEME TO PLAY IN IT", 38,
               art::kInk.WithAlpha(0.55f));
    return themes;
}

USettings* BuildSettings(Object* safe, Object* button, UThemesScreen* themes) {
    auto [popup, parts] = BuildPopup<UAnimatedPopup>("SettingsPopup", safe, {880, 1040}, "SETTINGS");
    // Sits on the safe area, not in the popup, so it stays active while the popup is hidden.
    // BuildThemes must have run before, since its popup is kept here as well.
    auto* settings = safe->AddComponent<USettings>();
    settings->settingsButton = button->GetComponent<ui::Button>();
    settings->settingsPopup = popup;
    settings->themesPopup = themes;
    settings->sfxButton = SwitchRow(parts.card, "Sound", "SOUND", -260);
    settings->vibroButton = SwitchRow(parts.card, "Vibration", "VIBRATION", -410);
    settings->darkModeButton = SwitchRow(parts.card, "DarkMode", "DARK MODE", -560);
    ui::Button* themesButton = Ticking(
        kit::WordButton("Themes", parts.card, Box::At(kBottom, {0, 170}, {560, 150}), "THEMES", art::kAccent, Style()));
    settings->themesButton = themesButton;
    settings->themesAttentionMarker =
        &kit::Picture("Badge", &kit::FaceOf(*themesButton), Box::Pinned({1, 1}, {20, 20}, {56, 56}), kit::Disc(),
                      Color::FromHex(0xFF4D6D))
             ->object();
    return settings;
}

void BuildRate(Object* safe) {
    auto [popup, parts] = BuildPopup<UAnimatedPopup>("RatePopup", safe, {860, 640}, "ENJOYING IT?");
    kit::Words("Ask", parts.card, Box::At(kCentre, {0, 30}, {720, 140}), "A REVIEW HELPS US\nMAKE MORE MAZES", 44,
               art::kInk.WithAlpha(0.7f));
    ui::Button* review = Ticking(
        kit::WordButton("Review", parts.card, Box::At(kBottom, {0, 140}, {480, 150}), "RATE", art::kAccent, Style()));
    icons::Star(&kit::FaceOf(*review), Box::Centred({-150, 0}, {60, 60}), art::kPaper);
    // URate lives on the safe area and holds the popup by pointer, because the popup's root is
    // switched off just below and would take a component on it along.
    auto* rate = safe->AddComponent<URate>();
    rate->androidRatePopup = popup;
    rate->androidReviewButton = review;
    parts.root->SetActive(false);
}

// Over the whole screen, not just its safe area; clear until a themed win fades it in.
void BuildVignette(Object* canvas) {
    Object* vignette = kit::Fill("Vignette", canvas);
    // The safe area is already on the canvas when this runs, so the vignette has to be moved ahead
    // of it in the child order to be drawn behind the buttons and texts.
    vignette->transform().SetAsFirstSibling();
    kit::Paint(vignette, kit::VerticalGradient(Color(0, 0, 0, 0.9f), Color(0, 0, 0, 0.9f)), Color::White());
    auto* group = vignette->AddComponent<ui::CanvasGroup>();
    group->SetAlpha(0);
    vignette->AddComponent<VignetteCanvas>()->alpha = group;
}

UVictory* BuildVictory(Object* safe) {
    Object* panel = kit::Fill("Victory", safe);
    // Fully clear, but it takes presses over the whole safe area. BuildScreens makes this panel
    // before the other children of the safe area, so buttons built later lie above it and still
    // get their own presses.
    kit::Paint(panel, nullptr, Color(0, 0, 0, 0), true);
    auto* victory = panel->AddComponent<UVictory>();
    victory->text = kit::Words("Title", panel, Box::At(kTop, {0, -380}, {1000, 240}), "", 92, art::kPaper);
    victory->text->object().AddComponent<UColorizer>();
    // The block's middle is 120 above kSkipY, so its hint, 120 below that middle, stands at 320,
    // the height of the skip button during play.
    Object* root = kit::Node("Continue", panel, Box::At(kBottom, {0, kSkipY + 120}, {1000, 360}));
    Ticking(kit::WordButton("Next", root, Box::At(kCentre, {0, 40}, {520, 170}), "NEXT", art::kAccent, Style(),
                            [victory] { victory->OnRestartSceneButtonClick(); }, victory));
    kit::Words("Hint", root, Box::At(kCentre, {0, -120}, {900, 70}), "TAP ANYWHERE TO GO ON", 40,
               art::kPaper.WithAlpha(0.75f));
    root->SetActive(false);
    victory->restartButtonRoot = root;
    return victory;
}

// The point total under the level's progress, its awards floating up from the middle of the
// screen, the praise for a combo and the fever flash over everything.
Object* BuildPoints(Object* safe, Object* canvas) {
    // Only the star and the total hang under this object, which is returned so that BuildScreens
    // can list it among the parts to hide on a win. The awards' anchor and the praise are children
    // of the safe area, so hiding the total leaves them alone.
    Object* total = kit::Node("Points", safe, Box::At(kTop, {0, -310}, {400, 70}));
    icons::Star(total, Box::Centred({-70, 0}, {52, 52}), Color::FromHex(0xFFD166));
    auto* points = total->AddComponent<UGamePoints>();
    points->targetText = kit::Words("Total", total, Box::Centred({80, 0}, {200, 70}), "0", 48, art::kPaper, true,
                                    engine::TextAnchor::MiddleLeft);
    points->pointsSpawnAnchor = kit::Node("Awards", safe, Box::At(kCentre, {0, 420}, {10, 10}));
    points->simpleAnimatedTextTemplate = engine::Templates::Find(templates::kPointsSimple);
    points->comboAnimatedTextTemplate = engine::Templates::Find(templates::kPointsCombo);
    points->feverAnimatedTextTemplate = engine::Templates::Find(templates::kPointsFever);

    auto* praise = safe->AddComponent<UPerfect>();
    praise->messageText = kit::Words("Praise", safe, Box::At(kCentre, {0, 560}, {1000, 160}), "", 110, art::kAccent);
    praise->comboPerformedSound = sounds::Praise();

    // A child of the canvas made after the safe area, so it covers all the screens, and the strips
    // outside the safe area too. Alpha 0 keeps the white sheet unseen until the group is raised.
    Object* flash = kit::Fill("Flash", canvas);
    kit::Paint(flash, nullptr, Color::White());
    auto* group = flash->AddComponent<ui::CanvasGroup>();
    group->SetAlpha(0);
    flash->AddComponent<FlashCanvas>()->alpha = group;
    return total;
}

// For testers, small in the bottom left corner; they switch themselves off in release builds.
void BuildDebugButtons(Object* safe) {
    // Pinned by its lower left corner at 270, so it reaches 350; the win button starts at 370.
    // Both end at x = 180, clear of the skip button, whose left edge is at 340 on the reference
    // width.
    ui::Button* menu = kit::FlatButton("TestMenu", safe, Box::Pinned({0, 0}, {30, kSkipY - 50}, {150, 80}),
                                       kit::Rounded({150, 80}, 40), art::kBackFace, Style());
    kit::Words("Text", &menu->object(), Box::Centred({0, 0}, {150, 80}), "TEST", 34, art::kPaper);
    menu->object().AddComponent<UTestMenuButton>()->button = menu;
    ui::Button* win = kit::FlatButton("DebugNextLevel", safe, Box::Pinned({0, 0}, {30, kSkipY + 50}, {150, 80}),
                                      kit::Rounded({150, 80}, 40), art::kBackFace, Style());
    kit::Words("Text", &win->object(), Box::Centred({0, 0}, {150, 80}), "WIN", 34, art::kPaper);
    win->object().AddComponent<UDebugNextLevel>()->button = win;
}

}  // namespace

void BuildScreens(const DataManager& data) {
    Object* canvas = kit::Canvas("Canvas", kReference);
    Object* safe = kit::SafeArea(canvas);
    canvas->AddComponent<UBackButtonHandler>();
    BuildVignette(canvas);
    UVictory* victory = BuildVictory(safe);

    ui::Button* back = RoundButton("BackMM", safe, Box::Pinned(kTopLeft, {40, -40}, {130, 130}), art::kBackFace);
    back->Clicked().AddListener([] { launcher::MainAll::BackMM(); });
    icons::Back(&kit::FaceOf(*back), Box::Centred({0, 0}, {70, 70}), art::kPaper);

    ui::Text* level = kit::Words("Level", safe, Box::At(kTop, {0, -105}, {600, 110}), "Level 1", 76, art::kPaper);
    level->object().AddComponent<UColorizer>();
    safe->AddComponent<UCurrentLevel>()->scoreText = level;

    // The row is 520 wide: the discs' centres at -220 and 220 with a radius of 40 reach its ends
    // at 260, and the 360 bar ends at 180, where the discs begin.
    Object* progress = kit::Node("Progress", safe, Box::At(kTop, {0, -225}, {520, 80}));
    kit::Picture("Bar", progress, Box::Centred({0, 0}, {360, 18}), kit::Rounded({360, 18}, 9), art::kPaper.WithAlpha(0.35f));
    auto* score = safe->AddComponent<UScore>();
    // One pass makes each disc and its number; the name then picks the field of UScore that gets
    // the number. The name is compared as a std::string, since == on two character pointers
    // compares addresses.
    for (const auto& [name, x, colour] : {std::tuple{"Current", -220.0f, art::kAccent}, std::tuple{"Next", 220.0f, art::kPaper}}) {
        ui::Image* disc = kit::Picture(name, progress, Box::Centred({x, 0}, {80, 80}), kit::Disc(), colour);
        ui::Text* number = kit::Words("Number", &disc->object(), Box::Centred({0, 0}, {80, 80}), "1", 38, art::kInk);
        (std::string(name) == "Current" ? score->levelCurrent : score->levelNext) = number;
    }

    Object* points = BuildPoints(safe, canvas);

    ui::Button* settingsButton =
        RoundButton("SettingsButton", safe, Box::Pinned(kTopLeft, {40, -200}, {130, 130}), art::kBackFace);
    MenuIcon(&kit::FaceOf(*settingsButton), art::kPaper);

    Object* tutorial = kit::Node("Tutorial", safe, Box::At(kBottom, {0, 560}, {900, 200}));
    kit::Words("Hint", tutorial, Box::Centred({0, 40}, {900, 80}), "SWIPE TO ROLL", 60, art::kPaper);
    kit::Words("More", tutorial, Box::Centred({0, -40}, {900, 60}), "PAINT EVERY TILE", 40, art::kPaper.WithAlpha(0.75f));
    // Kept outside the hint it controls, so UTutorial stays active when the hint is hidden.
    safe->AddComponent<UTutorial>()->tutorialRoot = tutorial;

    // Above the launcher's banner.
    ui::Button* skip = Ticking(kit::PillButton("SkipLevel", safe, Box::At(kBottom, {0, kSkipY}, {400, 130}),
                                               art::kPaper.WithAlpha(0.9f), Style()));
    icons::Play(&kit::FaceOf(*skip), Box::Centred({-110, 0}, {54, 54}), art::kInk);
    kit::Words("Text", &kit::FaceOf(*skip), Box::Centred({30, 0}, {220, 100}), "SKIP", 54, art::kInk);
    safe->AddComponent<UGameScreen>()->skipButton = skip;

    BuildDebugButtons(safe);
    UThemesScreen* themes = BuildThemes(safe, data);
    BuildSettings(safe, &settingsButton->object(), themes);
    BuildRate(safe);
    // Opened from the settings popup, it shows over it.
    themes->transform().SetAsLastSibling();
    themes->object().SetActive(false);

    // Filled last, as it points to parts that did not exist yet when the victory panel was built.
    victory->deactivateOnVictory = {engine::Ref<Object>(settingsButton->object().Parent()), engine::Ref<Object>(progress), engine::Ref<Object>(points),
                                    engine::Ref<Object>(tutorial), engine::Ref<Object>(&skip->object())};
}

}  // namespace tintroll
