#include "games/floatara/scene/game_ui_build.h"

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "games/floatara/play/floatara_game_controller.h"
#include "games/floatara/play/game_ui_controller.h"
#include "games/floatara/play/score_controller.h"
#include "games/floatara/scene/art.h"
#include "games/floatara/screens/iphone_x_scaler.h"
#include "launcher/services/views/glyphs.h"
#include "launcher/services/views/ui_kit.h"

namespace floatara {
namespace {

namespace kit = launcher::kit;
using engine::Color;
using engine::Object;
using kit::Box;

constexpr glm::vec2 kCanvasReference{750.0f, 1334.0f};
constexpr float kDim = 150.0f / 255.0f;
// The shield's resting place on screen, as a share of the height.
constexpr float kStartHeight = 0.46f;

engine::ui::Text* Words(Object* parent, const char* name, const Box& box, const std::string& text, int size,
                        bool bold, Color color) {
    return kit::Label(kit::Node(name, parent, box), text, size, bold, color);
}

// A text that fades in when play starts.
engine::ui::Text* Hidden(engine::ui::Text* text) {
    text->SetColor(text->GetColor().WithAlpha(0));
    return text;
}

Object* Line(Object* parent, const Box& box, Color color) {
    Object* o = kit::Node("Line", parent, box);
    kit::Paint(o, kit::Rounded(box.size, box.size.y / 2), color)->SetRaycastTarget(false);
    return o;
}

// The score and section count above the play, faded in when it starts; in ink, which reads on
// every section colour where white is lost on the pale ones.
Object* BuildTop(Object* safe, ScoreController& score) {
    Object* group = kit::Node("UIGroup", safe, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    group->AddComponent<IphoneXScaler>();
    Object* top = kit::Node("TopContainer", group, {{0, 1}, {1, 1}, {0.5f, 1}, {0, -20}, {0, 220}});
    Object* scoreGroup = kit::Node("Score", top, Box::At({0.5f, 1}, {0, -80}, {300, 160}));
    Hidden(
        Words(scoreGroup, "Score", Box::At({0.5f, 0.5f}, {0, 10}, {300, 110}), "0", 96, true, art::kInk));
    Object* line = Line(scoreGroup, Box::At({0.5f, 0.5f}, {0, -52}, {90, 6}), art::kInk);
    line->GetComponent<engine::ui::Image>()->SetColor(art::kInk.WithAlpha(0));
    Hidden(Words(scoreGroup, "Distance", Box::At({0.5f, 0.5f}, {0, -78}, {300, 36}), "HEIGHT", 26, true,
                 art::kInk));
    Object* levelGroup = kit::Node("Level", top, Box::At({0.5f, 1}, {0, -225}, {300, 80}));
    engine::ui::Text* lvl = Hidden(
        Words(levelGroup, "LVL", Box::At({0.5f, 0.5f}, {0, 12}, {300, 44}), "0 /25", 34, true, art::kInk));
    Object* levelLine = Line(levelGroup, Box::At({0.5f, 0.5f}, {0, -14}, {60, 4}), art::kInk);
    levelLine->GetComponent<engine::ui::Image>()->SetColor(art::kInk.WithAlpha(0));
    Hidden(Words(levelGroup, "Level", Box::At({0.5f, 0.5f}, {0, -34}, {300, 30}), "SECTION", 22, true,
                 art::kInk));
    score.scoreObject = scoreGroup;
    score.levelObject = levelGroup;
    score.levelText = lvl;
    return &lvl->object();
}

// A quaver: a round head, a stem and a flag, in the icons' stroke width.
void NoteGlyph(Object* parent, float side, Color color) {
    Object* glyph = kit::Node("Note", parent, Box::At({0.5f, 0.5f}, {0, 0}, glm::vec2(side)));
    float w = side * 0.12f;
    Object* head = kit::Node("Head", glyph,
                             Box::At({0.5f, 0.5f}, {-0.12f * side, -0.24f * side}, glm::vec2(0.34f * side)));
    kit::Paint(head, kit::Disc(), color)->SetRaycastTarget(false);
    launcher::glyphs::Stroke(glyph, {0.02f * side, -0.24f * side}, {0.02f * side, 0.36f * side}, w, color);
    launcher::glyphs::Stroke(glyph, {0.02f * side, 0.36f * side}, {0.26f * side, 0.16f * side}, w, color);
}

// A round button without a shadow of its own, so that hiding or fading it leaves nothing behind.
Object* RoundButton(const char* name, Object* parent, const Box& box, Color color,
                    std::function<void()> onClick) {
    Object* button = kit::Node(name, parent, box);
    kit::Paint(button, kit::Disc(), color);
    kit::Clickable(button, std::move(onClick));
    return button;
}

void BuildTitle(Object* safe, GameUIController& ui) {
    Object* logo = kit::Node("Logo", safe, Box::At({0.5f, 0.82f}, {0, 0}, {700, 150}));
    // The level select of the debug build hides behind the title, which takes the touch for it.
    kit::Label(logo, "FLOATARA", 112, true, art::kAccentDark)->SetRaycastTarget(true);
    kit::Clickable(logo, [] {
        if (GameUIController* ui = GameUIController::Instance())
            if (ui->debug) ui->debug->SetActive(!ui->debug->ActiveSelf());
    });
    Object* panel = kit::Node("LogoUI", safe, Box::At({0.5f, 0.745f}, {0, 0}, {700, 80}));
    kit::Label(panel, "Drag the shield. Keep the balloon safe.", 32, false, art::kInk.WithAlpha(0.75f));
    ui.logo = logo;
    ui.logoUI = panel;
}

// One figure of the results with its rule and caption.
void Figure(Object* panel, const char* name, glm::vec2 anchor, const char* value, const char* valueName,
            const char* caption, const char* captionName) {
    Object* group = kit::Node(name, panel, Box::At(anchor, {0, 0}, {240, 120}));
    Words(group, valueName, Box::At({0.5f, 0.5f}, {0, 22}, {240, 60}), value, 46, true, art::kInk);
    Line(group, Box::At({0.5f, 0.5f}, {0, -14}, {70, 5}), art::kInk.WithAlpha(kDim));
    Words(group, captionName, Box::At({0.5f, 0.5f}, {0, -40}, {240, 34}), caption, 24, true,
          art::kInk.WithAlpha(kDim));
}

void BuildResults(Object* safe, GameUIController& ui) {
    // Under the title, clear of the start button.
    Object* panel = kit::Node("Restart", safe, Box::At({0.5f, 0.645f}, {0, 0}, {600, 300}));
    Words(panel, "GameOver", Box::At({0.5f, 1}, {0, -20}, {600, 50}), "GAME OVER", 38, true, art::kInk);
    ui.bigScore =
        Words(panel, "BigScore", Box::At({0.5f, 1}, {0, -100}, {600, 120}), "0", 110, true, art::kInk);
    Figure(panel, "Level", {0.2f, 0.22f}, "0 /25", "LVL", "SECTIONS", "Level");
    Figure(panel, "Score", {0.8f, 0.22f}, "#0", "Score", "ATTEMPT", "Attempt");
    Object* trophy = kit::Node("Trophy", panel, Box::At({0.5f, 0.22f}, {-36, 22}, {48, 48}));
    launcher::glyphs::Star(trophy, Box::At({0.5f, 0.5f}, {0, 0}, {48, 48}), art::kInk);
    Words(trophy, "Best", Box::At({0.5f, 0.5f}, {76, 0}, {120, 56}), "0", 44, true, art::kInk);
    ui.restart = panel;
}

void BuildOffer(Object* canvas, GameUIController& ui) {
    Object* offer = kit::Fill("Contiune", canvas);
    kit::Paint(offer, kit::Rounded({10, 10}, 0), Color{0.08f, 0.08f, 0.14f, 0.55f});
    Object* card = kit::Card("Card", offer, Box::At({0.5f, 0.55f}, {0, 0}, {600, 460}), 48, art::kPaper);
    Words(card, "Title", Box::At({0.5f, 1}, {0, -80}, {560, 80}), "CONTINUE?", 64, true, art::kInk);
    Words(card, "Hint", Box::At({0.5f, 1}, {0, -150}, {560, 50}), "Watch a video to keep climbing", 30, false,
          art::kInk.WithAlpha(0.7f));
    kit::WordButton("Watch", card, Box::At({0.5f, 0}, {0, 190}, {420, 110}), "WATCH", art::kAccent, [] {
        if (GameUIController* ui = GameUIController::Instance()) ui->rewardedClicked();
    });
    // Declining goes back to the results, so nobody is left on the offer.
    Object* decline = kit::Node("NoThanks", card, Box::At({0.5f, 0}, {0, 70}, {420, 70}));
    kit::Label(decline, "No thanks", 32, true, art::kInk.WithAlpha(0.6f))->SetRaycastTarget(true);
    kit::Clickable(decline, [] {
        if (GameUIController* ui = GameUIController::Instance()) ui->openMenuWithInterstitial();
    });
    offer->SetActive(false);
    ui.contiune = offer;
}

void BuildDebug(Object* safe, GameUIController& ui) {
    Object* panel = kit::Node("Debug", safe, Box::At({0.5f, 0.3f}, {0, 0}, {520, 130}));
    kit::Card("Card", panel, Box::At({0.5f, 0.5f}, {0, 0}, {520, 130}), 30, art::kPaper);
    Object* field = kit::Node("InputField", panel, Box::At({0, 0.5f}, {170, 0}, {300, 90}));
    kit::Paint(field, kit::Rounded({300, 90}, 20), art::kInk.WithAlpha(0.08f));
    auto* input = field->AddComponent<engine::ui::InputField>();
    engine::ui::Text* text =
        Words(field, "Text", Box::At({0.5f, 0.5f}, {0, 0}, {280, 80}), "", 40, true, art::kInk);
    input->SetTextComponent(text);
    input->SetText("-1");
    kit::WordButton("Go", panel, Box::At({1, 0.5f}, {-95, 0}, {150, 90}), "GO", art::kAccent, [] {
        if (GameUIController* ui = GameUIController::Instance()) ui->openTutorial();
    });
    panel->SetActive(false);
    ui.debug = panel;
}

}  // namespace

GameCanvas BuildGameCanvas(FloataraGameController& game, GameUIController& ui, ScoreController& score) {
    GameCanvas built;
    Object* canvas = kit::Canvas("Canvas", 10);
    auto* scaler = canvas->GetComponent<engine::ui::CanvasScaler>();
    scaler->SetReferenceResolution(kCanvasReference);
    scaler->SetScreenMatchMode(engine::ui::ScreenMatchMode::MatchWidthOrHeight);
    scaler->SetMatchWidthOrHeight(0);
    Object* safe = kit::SafeArea(canvas);
    built.levelText = BuildTop(safe, score);
    BuildTitle(safe, ui);
    BuildResults(safe, ui);

    // The start button sits where the shield waits, so the finger that presses it holds the shield.
    Object* start =
        RoundButton("StartButton", safe, Box::At({0.5f, kStartHeight}, {0, 0}, {190, 190}), art::kAccent, [] {
            if (FloataraGameController* game = FloataraGameController::Instance()) game->onStartClicked();
        });
    launcher::glyphs::Play(start, Box::At({0.5f, 0.5f}, {8, 0}, {90, 90}), art::kPaper);
    ui.startButton = start;
    game.startButton = start;
    built.startButton = start;

    Object* back =
        RoundButton("BackMM", safe, {{0, 1}, {0, 1}, {0, 1}, {30, -30}, {96, 96}}, art::kPaper, [] {
            if (GameUIController* ui = GameUIController::Instance()) ui->BackMM();
        });
    launcher::glyphs::Back(back, Box::At({0.5f, 0.5f}, {0, 0}, {56, 56}), art::kInk);
    ui._BTBackMM = back;
    // Top left too: the promotion panel takes the top right during play.
    Object* music =
        RoundButton("Music", safe, {{0, 1}, {0, 1}, {0, 1}, {146, -30}, {96, 96}}, art::kPaper, [] {
            if (GameUIController* ui = GameUIController::Instance()) ui->toggleMusic();
        });
    NoteGlyph(music, 56, art::kInk);
    ui.musicButton = music;

    BuildDebug(safe, ui);
    BuildOffer(canvas, ui);

    Object* flash = kit::Fill("Flash", canvas);
    kit::Paint(flash, kit::Rounded({10, 10}, 0), Color::White())->SetRaycastTarget(false);
    flash->SetActive(false);
    built.flash = flash;
    built.canvas = canvas;
    game.canvas = canvas;
    return built;
}

}  // namespace floatara
