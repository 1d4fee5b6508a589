#include "games/twistpath/scene/screens_build.h"

#include <string>

#include "engine/core/object.h"
#include "engine/resources/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "games/twistpath/play/level_mgr.h"
#include "games/twistpath/pool/pool.h"
#include "games/twistpath/scene/art.h"
#include "games/twistpath/scene/pool_sizes.h"
#include "games/twistpath/scene/templates.h"
#include "games/twistpath/scene/ui_parts.h"
#include "games/twistpath/screens/ambient.h"
#include "games/twistpath/screens/finish_animation.h"
#include "games/twistpath/screens/score_increment.h"
#include "games/twistpath/screens/settings_buttons.h"
#include "games/twistpath/screens/ui_mgr.h"
#include "launcher/services/main_all.h"

namespace twistpath {

namespace {

namespace ui = engine::ui;
using engine::Color;
using engine::Object;
using namespace ui_parts;

constexpr glm::vec2 kReference{1080, 1920};
constexpr glm::vec2 kTop{0.5f, 1};

Object* Menu(Object* canvas, const std::string& name) {
    return &FullScreen(canvas, name)->object();
}

ui::Text* TopLabel(Object* parent, const std::string& name, const std::string& text, int size, Color color,
                   float fromTop, glm::vec2 box) {
    ui::Text* label = Label(parent, name, text, size, color, {0, -fromTop}, box);
    Anchor(label->object().GetComponent<ui::RectTransform>(), kTop);
    return label;
}

ui::Text* ButtonLabel(ui::Button* button, const std::string& text, int size, Color color) {
    return Label(&button->object(), "Text", text, size, color, {0, 0}, {600, 140});
}

void BuildBar(Object* canvas, LevelMgr::Wiring& levels) {
    Object* bar = Menu(canvas, "Bar");
    ui::Button* back = MakeButton(bar, "BackMM", art::Circle(), art::kSoftWhite, {100, -110}, {120, 120},
                                  [] { launcher::MainAll::BackMM(); });
    Anchor(back->object().Parent()->GetComponent<ui::RectTransform>(), {0, 1});
    Img(&back->object(), "Icon", art::BackArrow(), art::kInk, {-4, 0}, {60, 60});

    levels.levelOutput = TopLabel(bar, "Level", "Level 1", 64, Color::White(), 110, {600, 90});
    for (int i = 0; i < LevelMgr::kDots; ++i) {
        ui::Image* dot = Img(bar, "Dot" + std::to_string(i), art::Circle(), Color::White(),
                             {(static_cast<float>(i) - 1.5f) * 56, -190}, {32, 32});
        Anchor(dot->object().GetComponent<ui::RectTransform>(), kTop);
        levels.subLevelProgressPoints.emplace_back(dot);
    }
}

ui::Text* BigScore(Object* menu) {
    return TopLabel(menu, "Score", "0", 150, Color::White(), 330, {900, 180});
}

void BuildStart(Object* canvas, UIMgr::Wiring& r, LevelMgr::Wiring& levels, UIMgr* uiMgr) {
    Object* start = Menu(canvas, "StartMenu");
    r.startMenu = start;
    levels.startMenuScoreOutput = BigScore(start);
    Label(start, "Hint", "DRAG AROUND TO TURN", 54, art::kSoftWhite, {0, -740}, {1000, 80});
    Object* hintRoot = &Rect(start, "HintPath", {0, 0}, {0, 0})->object();
    ui::Image* finger =
        Img(hintRoot, "TouchIcon", art::Finger(), Color::White().WithAlpha(0.9f), {200, -700}, {70, 120});
    Img(&finger->object(), "Tip", art::Ring(), art::kAccent, {0, 70}, {90, 90});
    finger->object().AddComponent<TouchIcon>();

    // Top left under the back button: the launcher's promotion panel takes the top right corner.
    ui::Button* gear = MakeButton(start, "Settings", art::Circle(), art::kSoftWhite, {100, -260}, {120, 120});
    Anchor(gear->object().Parent()->GetComponent<ui::RectTransform>(), {0, 1});
    Img(&gear->object(), "Gear", art::Ring(), art::kInk, {0, 0}, {62, 62});
    Img(&gear->object(), "Hub", art::Circle(), art::kInk, {0, 0}, {22, 22});
    gear->object().AddComponent<SettingsButton>()->SetUi(uiMgr);
    r.settings1 = gear->object().Parent();

    ui::Button* pill =
        MakeButton(start, "SettingsLevel", art::Pill(), art::kSoftWhite, {150, -260}, {220, 100});
    Anchor(pill->object().Parent()->GetComponent<ui::RectTransform>(), {0, 1});
    ButtonLabel(pill, "LEVEL", 44, art::kInk);
    pill->object().AddComponent<SettingsButton>()->SetUi(uiMgr);
    r.settings2 = pill->object().Parent();
}

void BuildGame(Object* canvas, UIMgr::Wiring& r, LevelMgr::Wiring& levels) {
    Object* game = Menu(canvas, "GameMenu");
    r.gameMenu = game;
    levels.gameMenuScoreOutput = BigScore(game);
}

void BuildFinish(Object* canvas, UIMgr::Wiring& r, LevelMgr::Wiring& levels, Screens& out) {
    Object* finish = Menu(canvas, "FinishMenu");
    r.finishMenu = finish;
    Img(finish, "Dim", art::Card(), art::kDim, {0, 0}, {0, 0})->GetRectTransform().Stretch();
    Label(finish, "Title", "LEVEL COMPLETE!", 96, art::kAccent, {0, 520}, {1000, 140});
    levels.finishMenuScoreOutput = Label(finish, "Score", "0", 170, Color::White(), {0, 330}, {900, 200});
    levels.finishMenuBestScoreOutput =
        Label(finish, "Best", "best: 0", 60, art::kSoftWhite, {0, 190}, {900, 90}, false);
    ui::Text* notice = Label(finish, "MoreBalls", "MORE\nBALLS!", 200, art::kAccent, {0, -120}, {1000, 480});
    out.additionalBallsOutput = &notice->object();
    ui::Button* next = MakeButton(finish, "Continue", art::Pill(), art::kAccent, {0, -560}, {520, 170});
    ButtonLabel(next, "NEXT", 80, Color::White());
    Img(&next->object(), "Arrow", art::PlayArrow(), Color::White(), {170, 0}, {60, 60});
    next->object().AddComponent<FinishButton>();
    out.continueButton = next->object().Parent();
    finish->AddComponent<ConfettiOnShow>();
}

void BuildPerfect(Object* canvas, UIMgr::Wiring& r) {
    Object* banner = &Rect(canvas, "Perfect", {0, -600}, {1000, 300})->object();
    r.perfectHeader = Label(banner, "Header", "PERFECT!", 120, art::kAccent, {0, 60}, {1000, 160});
    r.perfectAddScoreOutput = Label(banner, "Bonus", "+0", 90, Color::White(), {0, -70}, {1000, 120});
    r.perfectContainer = banner;
    banner->SetActive(false);
}

void BuildSettings(Object* canvas, UIMgr::Wiring& r, LevelMgr& levelMgr, UIMgr* uiMgr) {
    Object* panel = Menu(canvas, "Settings");
    r.settingsMenu = panel;
    Img(panel, "Dim", art::Card(), art::kDim, {0, 0}, {0, 0}, true)->GetRectTransform().Stretch();
    Img(panel, "CardShadow", art::Card(), art::kShadow, {0, -14}, {820, 760});
    Img(panel, "Card", art::Card(), art::kPanel, {0, 0}, {820, 760}, true);
    Label(panel, "Title", "CHOOSE LEVEL", 72, art::kInk, {0, 270}, {800, 110});
    ui::Image* field =
        Img(panel, "LevelInput", art::Pill(), Color::FromHex(0xEEF0F6), {0, 90}, {560, 150}, true);
    auto* input = field->object().AddComponent<ui::InputField>();
    input->SetContentType(ui::ContentType::IntegerNumber);
    input->SetTextComponent(Label(&field->object(), "Text", "1", 80, art::kInk, {0, 0}, {520, 130}));
    ui::Button* save = MakeButton(panel, "SaveSettings", art::Pill(), art::kAccent, {0, -110}, {460, 150});
    ButtonLabel(save, "PLAY", 70, Color::White());
    auto* saveHandler = save->object().AddComponent<SaveSettingsButton>();
    saveHandler->Wire(input, &levelMgr, uiMgr);
    r.saveSettingsButton = saveHandler;
    ui::Button* swap =
        MakeButton(panel, "SettingsOption", art::Pill(), Color::FromHex(0xDDE1EC), {0, -280}, {460, 110});
    ButtonLabel(swap, "ICON / LABEL", 44, art::kInk);
    swap->object().AddComponent<SettingsOptionButton>()->SetUi(uiMgr);
    panel->SetActive(false);
}

Pool* UiPool(Object* canvas, const std::string& name, const char* part, int size, glm::vec2 at = {0, 0}) {
    Object* holder = &Rect(canvas, name, at, {0, 0})->object();
    auto* pool = holder->AddComponent<Pool>();
    pool->Configure(engine::Templates::Find(part), size);
    return pool;
}

}  // namespace

Screens BuildScreens(LevelMgr& levelMgr) {
    Object* canvas = Object::Create("Canvas");
    canvas->AddComponent<ui::Canvas>();
    auto* scaler = canvas->AddComponent<ui::CanvasScaler>();
    scaler->SetScaleMode(ui::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(kReference);
    scaler->SetScreenMatchMode(ui::ScreenMatchMode::Expand);

    Screens out;
    out.uiMgr = canvas->AddComponent<UIMgr>();
    UIMgr::Wiring r;
    LevelMgr::Wiring levels;
    BuildStart(canvas, r, levels, out.uiMgr);
    BuildGame(canvas, r, levels);
    BuildFinish(canvas, r, levels, out);
    BuildBar(canvas, levels);

    out.scoreIncrements = canvas->AddComponent<ScoreIncrementDisplayMgr>();
    // Raised so the pop-ups climb into view above the launcher's banner.
    out.scoreIncrements->SetPool(
        UiPool(canvas, "ScoreIncrements", templates::kScoreLabel, PoolSizes::kScoreLabels, {0, 420}));
    BuildPerfect(canvas, r);
    out.finishAnimation = canvas->AddComponent<FinishAnimationMgr>();
    out.finishAnimation->SetPool(UiPool(canvas, "Confetti", templates::kConfetti, PoolSizes::kConfetti));
    if (auto* confetti = out.finishAnimation; confetti)
        if (Object* menu = r.finishMenu.get()) menu->GetComponent<ConfettiOnShow>()->SetBurst(confetti);
    BuildSettings(canvas, r, levelMgr, out.uiMgr);

    out.uiMgr->Wire(std::move(r));
    levelMgr.Wire(std::move(levels));
    return out;
}

}  // namespace twistpath
