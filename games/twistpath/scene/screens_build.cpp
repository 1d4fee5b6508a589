/*
 * Builds the whole canvas in code and hands its parts to the managers that drive them. The
 * builders fill two Wiring structs, one for the UIMgr and one for the LevelMgr, as they create
 * menus, texts and buttons; BuildScreens moves both into their managers only when the last builder
 * is done. The UIMgr is created before any menu, because the settings buttons take its pointer
 * while they are built. What the level run needs besides goes back in Screens. The pools look up
 * their templates by name, so RegisterTemplates has to run first.
 */
#include "games/twistpath/scene/screens_build.h"

#include <string>

#include "engine/core/object.h"
#include "engine/resources/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/icons.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_marks.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/safe_area_fitter.h"
#include "engine/ui/screen_cover.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_kit.h"
#include "games/twistpath/play/level_mgr.h"
#include "games/twistpath/pool/pool.h"
#include "games/twistpath/scene/art.h"
#include "games/twistpath/scene/pool_sizes.h"
#include "games/twistpath/scene/templates.h"
#include "games/twistpath/screens/ambient.h"
#include "games/twistpath/screens/finish_animation.h"
#include "games/twistpath/screens/score_increment.h"
#include "games/twistpath/screens/settings_buttons.h"
#include "games/twistpath/screens/ui_mgr.h"
#include "launcher/services/main_all.h"
#include "launcher/services/views/promo_slots.h"

namespace twistpath {

namespace {

namespace ui = engine::ui;
using engine::Color;
using engine::Object;
namespace kit = engine::ui::kit;
namespace icons = engine::ui::icons;
using kit::Box;

// The canvas's reference size; the offsets and sizes below are in its units.
constexpr glm::vec2 kReference{1080, 1920};
constexpr glm::vec2 kTop{0.5f, 1};
constexpr glm::vec2 kTopLeft{0, 1};

// Buttons drop a crisp shadow and make no sound of their own.
const kit::Style& Buttons() {
    // Made once, on the first call, and shared by every button built here.
    static const kit::Style style = [] {
        kit::Style s;
        s.button = {art::kShadow, 10, 0};
        return s;
    }();
    return style;
}

// Each menu keeps to the safe area, clear of a notch.
Object* Menu(Object* canvas, const std::string& name) {
    Object* menu = kit::Fill(name, canvas);
    menu->AddComponent<ui::SafeAreaFitter>();
    return menu;
}

// A plain dim over the whole screen, the notch's strips included, from inside a menu; square, so the
// screen's corners are dimmed too.
void Dim(Object* menu, bool hits) {
    // The settings panel passes true for `hits` and the finish menu false.
    Object* dim = kit::Fill("Dim", menu);
    dim->AddComponent<ui::ScreenCover>();
    kit::Paint(dim, nullptr, art::kDim, hits);
}

// `fromTop` is a positive distance down from the parent's top edge; it is negated because y grows
// upward, so 330 becomes an offset of -330.
ui::Text* TopLabel(Object* parent, const std::string& name, const std::string& text, int size, Color color,
                   float fromTop, glm::vec2 box) {
    return kit::Words(name, parent, Box::At(kTop, {0, -fromTop}, box), text, size, color);
}

// The box is the same for every button and wider than any that uses it (220 to 520), so it does
// not keep a long text inside the button: text and font size have to be chosen to fit.
ui::Text* ButtonLabel(ui::Button* button, const std::string& text, int size, Color color) {
    return kit::Words("Text", &button->object(), Box::Centred({0, 0}, {600, 140}), text, size, color);
}

void BuildBar(Object* canvas, LevelMgr::Wiring& levels) {
    Object* bar = Menu(canvas, "Bar");
    ui::Button* back =
        kit::ShapeButton("BackMM", bar, Box::At(kTopLeft, {100, -110}, {120, 120}), art::Circle(),
                         art::kSoftWhite, Buttons(), [] { launcher::MainAll::BackMM(); });
    icons::Back(&back->object(), Box::Centred({0, 0}, {80, 80}), art::kInk);

    // Between the way back and the launcher's top-right promotion panel, so that longer level numbers
    // grow into free space rather than under the panel.
    constexpr float kGap = 20;
    // The back button is centred at x = 100 and 120 wide, so it ends at 160. Moving or resizing it
    // means changing this number too.
    const float left = 160 + kGap;
    const float right = launcher::promo_slots::ReachFromRight(launcher::promo_slots::kTopRight, kReference) + kGap;
    // Anchored to both top corners, so the width is the parent's less the two margins, and the
    // centre shifts by half their difference. With left = 180 and right = 300 on a bar 1080 wide,
    // the shift is -60 and the size -480: a caption 600 wide, from 180 to 780.
    const Box between{{0, 1}, {1, 1}, {0.5f, 0.5f}, {(left - right) / 2, -110}, {-(left + right), 90}};
    levels.levelOutput = kit::Words("Level", bar, between, "Level 1", 64, Color::White());
    // The sub-level dots under the caption.
    for (int i = 0; i < LevelMgr::kDots; ++i) {
        // Centred on the caption rather than on the screen. The 1.5 is the middle index of four
        // dots, giving offsets of -84, -28, 28 and 84; another kDots would need another middle.
        const float x = between.position.x + (static_cast<float>(i) - 1.5f) * 56;
        ui::Image* dot = kit::Picture("Dot" + std::to_string(i), bar, Box::At(kTop, {x, -190}, {32, 32}),
                                      art::Circle(), Color::White());
        // Added from left to right, so the index in the list is the dot's place in the row.
        levels.subLevelProgressPoints.emplace_back(dot);
    }
}

// Used by both the start and the game menu, so the score stands in the same place when one gives
// way to the other. Each call makes its own text, and the LevelMgr gets both.
ui::Text* BigScore(Object* menu) {
    return TopLabel(menu, "Score", "0", 150, Color::White(), 330, {900, 180});
}

void BuildStart(Object* canvas, UIMgr::Wiring& r, LevelMgr::Wiring& levels, UIMgr* uiMgr) {
    Object* start = Menu(canvas, "StartMenu");
    r.startMenu = start;
    levels.startMenuScoreOutput = BigScore(start);
    kit::Words("Hint", start, Box::Centred({0, -740}, {1000, 80}), "DRAG AROUND TO TURN", 54,
               art::kSoftWhite);
    // The finger shows the drag over the maze itself.
    Object* hintRoot = kit::Node("HintPath", start, Box::Centred({0, 0}, {0, 0}));
    // A node of no size at the centre, so the finger's position is an offset from the middle of
    // the menu.
    hintRoot->AddComponent<ui::DeliberateOverlay>();
    ui::Image* finger = kit::Picture("TouchIcon", hintRoot, Box::Centred({200, -700}, {70, 120}),
                                     art::Finger(), Color::White().WithAlpha(0.9f));
    kit::Picture("Tip", &finger->object(), Box::Centred({0, 70}, {90, 90}), art::Ring(), art::kAccent);
    finger->object().AddComponent<TouchIcon>();

    // Top left under the back button: the launcher's promotion panel takes the top right corner.
    ui::Button* gear = kit::ShapeButton("Settings", start, Box::At(kTopLeft, {100, -260}, {120, 120}),
                                        art::Circle(), art::kSoftWhite, Buttons());
    kit::Picture("Gear", &gear->object(), Box::Centred({0, 0}, {62, 62}), art::Ring(), art::kInk);
    kit::Picture("Hub", &gear->object(), Box::Centred({0, 0}, {22, 22}), art::Circle(), art::kInk);
    gear->object().AddComponent<SettingsButton>()->SetUi(uiMgr);
    // The wiring takes the button's parent, not the object that carries the Button and
    // SettingsButton components; code that uses settings1 must not look for them on it directly.
    // The same holds for settings2 and for the continue button.
    r.settings1 = gear->object().Parent();

    // Starts at the same left edge as the gear (150 - 110 and 100 - 60 are both 40) and in the
    // same row, so the two overlap and are alternatives. Neither is switched off here; both go to
    // the UIMgr.
    ui::Button* pill = kit::ShapeButton("SettingsLevel", start, Box::At(kTopLeft, {150, -260}, {220, 100}),
                                        art::Pill(), art::kSoftWhite, Buttons());
    ButtonLabel(pill, "LEVEL", 44, art::kInk);
    pill->object().AddComponent<SettingsButton>()->SetUi(uiMgr);
    r.settings2 = pill->object().Parent();
}

void BuildGame(Object* canvas, UIMgr::Wiring& r, LevelMgr::Wiring& levels) {
    Object* game = Menu(canvas, "GameMenu");
    r.gameMenu = game;
    levels.gameMenuScoreOutput = BigScore(game);
}

// Fills three receivers: the menu goes to the UIMgr's wiring, the score texts to the LevelMgr's,
// and the notice and the button to Screens for the level run.
void BuildFinish(Object* canvas, UIMgr::Wiring& r, LevelMgr::Wiring& levels, Screens& out) {
    Object* finish = Menu(canvas, "FinishMenu");
    r.finishMenu = finish;
    finish->AddComponent<ui::DeliberateOverlay>();
    Dim(finish, false);
    kit::Words("Title", finish, Box::Centred({0, 520}, {1000, 140}), "LEVEL COMPLETE!", 96, art::kAccent);
    levels.finishMenuScoreOutput =
        kit::Words("Score", finish, Box::Centred({0, 330}, {900, 200}), "0", 170, Color::White());
    levels.finishMenuBestScoreOutput =
        kit::Words("Best", finish, Box::Centred({0, 190}, {900, 90}), "best: 0", 60, art::kSoftWhite, false);
    // Two lines at size 200 need the tall box. It spans 120 down to -360, between the best score,
    // which ends at 145, and the button, which begins at -475.
    ui::Text* notice = kit::Words("MoreBalls", finish, Box::Centred({0, -120}, {1000, 480}), "MORE\nBALLS!",
                                  200, art::kAccent);
    out.additionalBallsOutput = &notice->object();
    ui::Button* next = kit::ShapeButton("Continue", finish, Box::Centred({0, -560}, {520, 170}), art::Pill(),
                                        art::kAccent, Buttons());
    ButtonLabel(next, "NEXT", 80, Color::White());
    icons::Play(&next->object(), Box::Centred({170, 0}, {60, 60}), Color::White());
    next->object().AddComponent<FinishButton>();
    out.continueButton = next->object().Parent();
    // Has no burst yet: the FinishAnimationMgr is created only after this menu, and BuildScreens
    // connects the two then.
    finish->AddComponent<ConfettiOnShow>();
}

// Sits directly on the canvas rather than in a Menu, so no safe area fitter moves it. The two
// texts are placed relative to the banner, which is hidden as a whole once they are in it.
void BuildPerfect(Object* canvas, UIMgr::Wiring& r) {
    Object* banner = kit::Node("Perfect", canvas, Box::Centred({0, -600}, {1000, 300}));
    r.perfectHeader =
        kit::Words("Header", banner, Box::Centred({0, 60}, {1000, 160}), "PERFECT!", 120, art::kAccent);
    r.perfectAddScoreOutput =
        kit::Words("Bonus", banner, Box::Centred({0, -70}, {1000, 120}), "+0", 90, Color::White());
    r.perfectContainer = banner;
    banner->SetActive(false);
}

void BuildSettings(Object* canvas, UIMgr::Wiring& r, LevelMgr& levelMgr, UIMgr* uiMgr) {
    Object* panel = Menu(canvas, "Settings");
    r.settingsMenu = panel;
    panel->AddComponent<ui::DeliberateOverlay>();
    Dim(panel, true);
    kit::Picture("CardShadow", panel, Box::Centred({0, -14}, {820, 760}), art::Card(), art::kShadow);
    kit::Picture("Card", panel, Box::Centred({0, 0}, {820, 760}), art::Card(), art::kPanel, true);
    kit::Words("Title", panel, Box::Centred({0, 270}, {800, 110}), "CHOOSE LEVEL", 72, art::kInk);
    ui::Image* field = kit::Picture("LevelInput", panel, Box::Centred({0, 90}, {560, 150}), art::Pill(),
                                    Color::FromHex(0xEEF0F6), true);
    auto* input = field->object().AddComponent<ui::InputField>();
    // Limits the field to whole numbers, as its text is taken for a level.
    input->SetContentType(ui::ContentType::IntegerNumber);
    input->SetTextComponent(
        kit::Words("Text", &field->object(), Box::Centred({0, 0}, {520, 130}), "1", 80, art::kInk));
    ui::Button* save = kit::ShapeButton("SaveSettings", panel, Box::Centred({0, -110}, {460, 150}),
                                        art::Pill(), art::kAccent, Buttons());
    ButtonLabel(save, "PLAY", 70, Color::White());
    auto* saveHandler = save->object().AddComponent<SaveSettingsButton>();
    // The LevelMgr has not been given its own wiring at this point, so the handler can keep the
    // pointer but cannot count on the texts and dots yet.
    saveHandler->Wire(input, &levelMgr, uiMgr);
    r.saveSettingsButton = saveHandler;
    ui::Button* swap = kit::ShapeButton("SettingsOption", panel, Box::Centred({0, -280}, {460, 110}),
                                        art::Pill(), Color::FromHex(0xDDE1EC), Buttons());
    ButtonLabel(swap, "ICON / LABEL", 44, art::kInk);
    swap->object().AddComponent<SettingsOptionButton>()->SetUi(uiMgr);
    // The panel starts closed, and is switched off only after everything in it has been built and
    // wired.
    panel->SetActive(false);
}

// The holder has no size; `at` is its offset from the canvas's centre. `part` must already be
// registered as a template when this runs.
Pool* UiPool(Object* canvas, const std::string& name, const char* part, int size, glm::vec2 at = {0, 0}) {
    Object* holder = kit::Node(name, canvas, Box::Centred(at, {0, 0}));
    auto* pool = holder->AddComponent<Pool>();
    pool->Configure(engine::Templates::Find(part), size);
    return pool;
}

}  // namespace

// Call it once per scene, after the templates are registered. The LevelMgr must outlive the
// screens, since the save button is given a pointer to it.
Screens BuildScreens(LevelMgr& levelMgr) {
    Object* canvas = kit::Canvas("Canvas", kReference);

    Screens out;
    out.uiMgr = canvas->AddComponent<UIMgr>();
    UIMgr::Wiring r;
    LevelMgr::Wiring levels;
    BuildStart(canvas, r, levels, out.uiMgr);
    BuildGame(canvas, r, levels);
    BuildFinish(canvas, r, levels, out);
    BuildBar(canvas, levels);

    out.scoreIncrements = canvas->AddComponent<ScoreIncrementDisplayMgr>();
    // Raised so the pop-ups climb into view above the launcher's banner; they float over the maze.
    Pool* scoreLabels = UiPool(canvas, "ScoreIncrements", templates::kScoreLabel, PoolSizes::kScoreLabels, {0, 420});
    scoreLabels->object().AddComponent<ui::DeliberateOverlay>();
    out.scoreIncrements->SetPool(scoreLabels);
    BuildPerfect(canvas, r);
    out.finishAnimation = canvas->AddComponent<FinishAnimationMgr>();
    out.finishAnimation->SetPool(UiPool(canvas, "Confetti", templates::kConfetti, PoolSizes::kConfetti));
    // Has to come after BuildFinish, which adds the ConfettiOnShow that is used here without a
    // check, and before `r` is moved away below.
    if (auto* confetti = out.finishAnimation; confetti)
        if (Object* menu = r.finishMenu.get()) menu->GetComponent<ConfettiOnShow>()->SetBurst(confetti);
    BuildSettings(canvas, r, levelMgr, out.uiMgr);

    // Both structs are given up here, so anything that fills or reads them belongs above these two
    // calls.
    out.uiMgr->Wire(std::move(r));
    levelMgr.Wire(std::move(levels));
    return out;
}

}  // namespace twistpath
