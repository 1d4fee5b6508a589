#include "games/floatara/scene/game_ui_build.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/icons.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_marks.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_kit.h"
#include "games/floatara/play/floatara_game_controller.h"
#include "games/floatara/play/game_ui_controller.h"
#include "games/floatara/play/score_controller.h"
#include "games/floatara/scene/art.h"
#include "games/floatara/scene/balloon_place.h"
#include "games/floatara/screens/iphone_x_scaler.h"
#include "launcher/services/views/promo_slots.h"
#include "launcher/services/views/widget_style.h"

namespace floatara {
namespace {

namespace kit = engine::ui::kit;
namespace icons = engine::ui::icons;
using engine::Color;
using engine::Object;
using kit::Box;

constexpr glm::vec2 kCanvasReference{750.0f, 1334.0f};
constexpr float kDim = 150.0f / 255.0f;

// The launcher's tap on every press.
const kit::Style& Style() {
    static const kit::Style style = [] {
        kit::Style s;
        s.pressSound = launcher::PlayTap;
        return s;
    }();
    return style;
}

// A text that fades in when play starts.
engine::ui::Text* Hidden(engine::ui::Text* text) {
    text->SetColor(text->GetColor().WithAlpha(0));
    return text;
}

Object* Line(Object* parent, const Box& box, Color color) {
    Object* o = kit::Node("Line", parent, box);
    kit::Paint(o, kit::Rounded(box.size, box.size.y / 2), color);
    return o;
}

// The score and section count above the play, faded in when it starts; in ink, which reads on
// every section colour where white is lost on the pale ones.
Object* BuildTop(Object* safe, ScoreController& score) {
    Object* group = kit::Node("UIGroup", safe, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    group->AddComponent<IphoneXScaler>();
    Object* top = kit::Node("TopContainer", group, {{0, 1}, {1, 1}, {0.5f, 1}, {0, -20}, {0, 220}});
    Object* scoreGroup = kit::Node("Score", top, Box::At({0.5f, 1}, {0, -80}, {300, 160}));
    Hidden(kit::Words("Score", scoreGroup, Box::At({0.5f, 0.5f}, {0, 10}, {300, 110}), "0", 96, art::kInk));
    Object* line = Line(scoreGroup, Box::At({0.5f, 0.5f}, {0, -52}, {90, 6}), art::kInk);
    line->GetComponent<engine::ui::Image>()->SetColor(art::kInk.WithAlpha(0));
    Hidden(kit::Words("Distance", scoreGroup, Box::At({0.5f, 0.5f}, {0, -78}, {300, 36}), "HEIGHT", 26,
                      art::kInk));
    Object* levelGroup = kit::Node("Level", top, Box::At({0.5f, 1}, {0, -225}, {300, 80}));
    engine::ui::Text* lvl = Hidden(
        kit::Words("LVL", levelGroup, Box::At({0.5f, 0.5f}, {0, 12}, {300, 44}), "0 /25", 34, art::kInk));
    Object* levelLine = Line(levelGroup, Box::At({0.5f, 0.5f}, {0, -14}, {60, 4}), art::kInk);
    levelLine->GetComponent<engine::ui::Image>()->SetColor(art::kInk.WithAlpha(0));
    Hidden(kit::Words("Level", levelGroup, Box::At({0.5f, 0.5f}, {0, -34}, {300, 30}), "SECTION", 22,
                      art::kInk));
    score.scoreObject = scoreGroup;
    score.levelObject = levelGroup;
    score.levelText = lvl;
    return &lvl->object();
}

void BuildTitle(Object* safe, GameUIController& ui) {
    Object* logo = kit::Node("Logo", safe, Box::At({0.5f, 0.835f}, {0, 0}, {700, 100}));
    // The level select of the debug build hides behind the title, which takes the touch for it.
    kit::Label(logo, "FLOATARA", 112, art::kAccentDark)->SetRaycastTarget(true);
    kit::Clickable(logo, Style(), [] {
        if (GameUIController* ui = GameUIController::Instance())
            if (ui->debug) ui->debug->SetActive(!ui->debug->ActiveSelf());
    });
    Object* panel = kit::Node("LogoUI", safe, Box::At({0.5f, 0.745f}, {0, 0}, {700, 80}));
    kit::Label(panel, "Drag the shield. Keep the balloon safe.", 32, art::kInk.WithAlpha(0.75f), false);
    ui.logo = logo;
    ui.logoUI = panel;
}

// One figure of the results with its rule and caption.
void Figure(Object* panel, const char* name, glm::vec2 anchor, const char* value, const char* valueName,
            const char* caption, const char* captionName) {
    Object* group = kit::Node(name, panel, Box::At(anchor, {0, 0}, {240, 120}));
    kit::Words(valueName, group, Box::At({0.5f, 0.5f}, {0, 22}, {240, 60}), value, 46, art::kInk);
    Line(group, Box::At({0.5f, 0.5f}, {0, -14}, {70, 5}), art::kInk.WithAlpha(kDim));
    kit::Words(captionName, group, Box::At({0.5f, 0.5f}, {0, -40}, {240, 34}), caption, 24,
               art::kInk.WithAlpha(kDim));
}

// How far above the safe area's middle the launcher's middle-right promotion panel reaches, in
// canvas units: the results show it.
float PromotionTop() {
    engine::Rect slot = launcher::promo_slots::OnScreen(launcher::promo_slots::kMiddleRight);
    float scale = static_cast<float>(engine::Screen::Width()) / kCanvasReference.x;
    return scale > 0 ? (slot.YMax() - engine::Screen::SafeArea().Center().y) / scale : 0.0f;
}

// Under the title, with its figures above the promotion panel's slot; `fit` is the scale it is drawn
// at, as the canvas shrinks on short screens.
void BuildResults(Object* safe, GameUIController& ui, float fit) {
    // From the panel's middle to the bottom of its captions.
    constexpr float kLowestGlyph = 118;
    constexpr float kFigures = 0.23f;
    float y = PromotionTop() + 4 + kLowestGlyph * fit;
    Object* panel = kit::Node("Restart", safe, Box::At({0.5f, 0.5f}, {0, y}, {600, 250}));
    kit::Words("GameOver", panel, Box::At({0.5f, 1}, {0, -24}, {600, 50}), "GAME OVER", 38, art::kInk);
    ui.bigScore =
        kit::Words("BigScore", panel, Box::At({0.5f, 1}, {0, -92}, {600, 120}), "0", 100, art::kInk);
    Figure(panel, "Level", {0.2f, kFigures}, "0 /25", "LVL", "SECTIONS", "Level");
    Figure(panel, "Score", {0.8f, kFigures}, "#0", "Score", "ATTEMPT", "Attempt");
    Object* trophy = kit::Node("Trophy", panel, Box::At({0.5f, kFigures}, {-36, 22}, {48, 48}));
    icons::Star(trophy, Box::At({0.5f, 0.5f}, {0, 0}, {48, 48}), art::kInk);
    kit::Words("Best", trophy, Box::At({0.5f, 0.5f}, {76, 0}, {120, 56}), "0", 44, art::kInk);
    ui.restart = panel;
}

void BuildOffer(Object* canvas, GameUIController& ui) {
    Object* offer = kit::Fill("Contiune", canvas);
    offer->AddComponent<engine::ui::DeliberateOverlay>();
    kit::Paint(offer, nullptr, Color{0.08f, 0.08f, 0.14f, 0.55f}, true);
    Object* card =
        kit::Card("Card", offer, Box::At({0.5f, 0.55f}, {0, 0}, {600, 460}), 48, art::kPaper, Style());
    kit::Words("Title", card, Box::At({0.5f, 1}, {0, -80}, {560, 80}), "CONTINUE?", 64, art::kInk);
    kit::Words("Hint", card, Box::At({0.5f, 1}, {0, -150}, {560, 50}), "Watch a video to keep climbing", 30,
               art::kInk.WithAlpha(0.7f), false);
    kit::WordButton("Watch", card, Box::At({0.5f, 0}, {0, 190}, {420, 110}), "WATCH", art::kAccent, Style(),
                    [] {
                        if (GameUIController* ui = GameUIController::Instance()) ui->rewardedClicked();
                    });
    // Declining goes back to the results, so nobody is left on the offer.
    Object* decline = kit::Node("NoThanks", card, Box::At({0.5f, 0}, {0, 70}, {420, 70}));
    kit::Label(decline, "No thanks", 32, art::kInk.WithAlpha(0.6f))->SetRaycastTarget(true);
    kit::Clickable(decline, Style(), [] {
        if (GameUIController* ui = GameUIController::Instance()) ui->openMenuWithInterstitial();
    });
    offer->SetActive(false);
    ui.contiune = offer;
}

void BuildDebug(Object* safe, GameUIController& ui) {
    Object* panel = kit::Node("Debug", safe, Box::At({0.5f, 0.3f}, {0, 0}, {520, 130}));
    kit::Card("Card", panel, Box::At({0.5f, 0.5f}, {0, 0}, {520, 130}), 30, art::kPaper, Style());
    Object* field = kit::Node("InputField", panel, Box::At({0, 0.5f}, {170, 0}, {300, 90}));
    kit::Paint(field, kit::Rounded({300, 90}, 20), art::kInk.WithAlpha(0.08f), true);
    auto* input = field->AddComponent<engine::ui::InputField>();
    engine::ui::Text* text =
        kit::Words("Text", field, Box::At({0.5f, 0.5f}, {0, 0}, {280, 80}), "", 40, art::kInk);
    input->SetTextComponent(text);
    input->SetText("-1");
    kit::WordButton("Go", panel, Box::At({1, 0.5f}, {-95, 0}, {150, 90}), "GO", art::kAccent, Style(), [] {
        if (GameUIController* ui = GameUIController::Instance()) ui->openTutorial();
    });
    panel->SetActive(false);
    ui.debug = panel;
}

}  // namespace

GameCanvas BuildGameCanvas(FloataraGameController& game, GameUIController& ui, ScoreController& score) {
    GameCanvas built;
    Object* canvas = kit::Canvas("Canvas", kCanvasReference, 10);
    auto* scaler = canvas->GetComponent<engine::ui::CanvasScaler>();
    scaler->SetScreenMatchMode(engine::ui::ScreenMatchMode::MatchWidthOrHeight);
    scaler->SetMatchWidthOrHeight(0);
    Object* safe = kit::SafeArea(canvas);
    built.levelText = BuildTop(safe, score);
    BuildTitle(safe, ui);
    // On screens wider than the reference (3:4 tablets) the canvas keeps its width and loses height:
    // the title, the results and the start button shrink with it about their places, so they keep
    // clear of each other.
    float height = kCanvasReference.x * static_cast<float>(engine::Screen::Height()) /
                   static_cast<float>(std::max(1, engine::Screen::Width()));
    float fit = std::min(1.0f, height / kCanvasReference.y);
    BuildResults(safe, ui, fit);

    // The start button sits where the shield waits, so the finger that presses it holds the shield.
    engine::ui::Button* startButton =
        kit::FlatButton("StartButton", safe, Box::At({0.5f, StartButtonHeight()}, {0, 0}, {190, 190}),
                        kit::Disc(), art::kAccent, Style(), [] {
                            if (FloataraGameController* game = FloataraGameController::Instance())
                                game->onStartClicked();
                        });
    Object* start = &startButton->object();
    // Inside the ring that marks where the shield waits.
    start->AddComponent<engine::ui::DeliberateOverlay>();
    icons::Play(start, Box::At({0.5f, 0.5f}, {8, 0}, {90, 90}), art::kPaper);
    ui.startButton = start;
    game.startButton = start;
    built.startButton = start;

    engine::ui::Button* backButton = kit::FlatButton(
        "BackMM", safe, Box::Pinned({0, 1}, {30, -30}, {96, 96}), kit::Disc(), art::kPaper, Style(), [] {
            if (GameUIController* ui = GameUIController::Instance()) ui->BackMM();
        });
    Object* back = &backButton->object();
    icons::Back(back, Box::At({0.5f, 0.5f}, {0, 0}, {56, 56}), art::kInk);
    ui._BTBackMM = back;
    // Top left too: the promotion panel takes the top right during play.
    engine::ui::Button* musicButton = kit::FlatButton(
        "Music", safe, Box::Pinned({0, 1}, {146, -30}, {96, 96}), kit::Disc(), art::kPaper, Style(), [] {
            if (GameUIController* ui = GameUIController::Instance()) ui->toggleMusic();
        });
    Object* music = &musicButton->object();
    icons::Music(music, Box::Centred({0, 0}, {56, 56}), art::kInk);
    ui.musicButton = music;

    BuildDebug(safe, ui);
    for (Object* o : {ui.logo.get(), ui.logoUI.get(), ui.restart.get(), start, ui.debug.get()})
        o->transform().SetLocalScale(glm::vec3(fit));
    BuildOffer(canvas, ui);

    Object* flash = kit::Fill("Flash", canvas);
    kit::Paint(flash, kit::Rounded({10, 10}, 0), Color::White());
    flash->SetActive(false);
    built.flash = flash;
    built.canvas = canvas;
    game.canvas = canvas;
    return built;
}

}  // namespace floatara
