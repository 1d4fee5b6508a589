#include "games/swishbolt/screens/screens.h"

#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_builders.h"
#include "games/swishbolt/rules/game_manager.h"
#include "games/swishbolt/rules/inventory_manager.h"
#include "games/swishbolt/scene/art.h"
#include "games/swishbolt/scene/ball_parameters.h"
#include "games/swishbolt/screens/custom_button.h"
#include "games/swishbolt/screens/text_thick.h"
#include "games/swishbolt/screens/ui_manager.h"
#include "games/swishbolt/services/game_center_wrapper.h"
#include "games/swishbolt/sound/sound_ids.h"
#include "games/swishbolt/sound/sound_manager.h"
#include "games/swishbolt/util/prefs_x.h"
#include "launcher/services/main_all.h"

namespace swishbolt {
namespace {

using engine::Color;
using engine::Object;
using engine::ui::build::Img;
using engine::ui::build::Label;
using engine::ui::build::Rect;
namespace ui = engine::ui;

constexpr glm::vec2 kReference{360, 640};
constexpr int kBallLayers = 6;

ui::RectTransform* FullScreen(Object* parent, const std::string& name) {
    ui::RectTransform* rect = Rect(parent, name, {0, 0}, {0, 0});
    rect->Stretch();
    return rect;
}

// Main text over a darker thickness and a soft shadow.
TextThick* Thick(Object* parent, const std::string& name, const std::string& text, int size, glm::vec2 at,
                 glm::vec2 box, Color main = art::kWhite, Color thickness = art::kAccentDark) {
    ui::RectTransform* rect = Rect(parent, name, at, box);
    Object* o = &rect->object();
    auto* thick = o->AddComponent<TextThick>();
    thick->references.textShadow = Label(o, "Shadow", text, size, Color{0, 0, 0, 0.3f}, {0, -6}, box);
    thick->references.textThickness = Label(o, "Thickness", text, size, thickness, {0, -3}, box);
    thick->references.text = Label(o, "Text", text, size, main, {0, 0}, box);
    return thick;
}

// A button with a soft shadow under it; the object with the button takes `name`.
ui::Button* MakeButton(Object* parent, const std::string& name, std::shared_ptr<engine::Sprite> sprite,
                       Color color, glm::vec2 at, glm::vec2 size, std::function<void()> onClick) {
    ui::RectTransform* holder = Rect(parent, name + "Holder", at, size);
    Img(&holder->object(), "Shadow", sprite, Color{0, 0, 0, 0.25f}, {0, -5}, size);
    ui::Image* face = Img(&holder->object(), name, sprite, color, {0, 0}, size, true);
    auto* button = face->object().AddComponent<ui::Button>();
    if (onClick) button->Clicked().AddListener(std::move(onClick));
    return button;
}

const std::shared_ptr<engine::Sprite>& Pill() {
    static auto s = engine::Sprite::RoundedRect({1, 1}, 0.5f);
    return s;
}
const std::shared_ptr<engine::Sprite>& Card() {
    static auto s = engine::Sprite::RoundedRect({1, 1}, 0.12f);
    return s;
}

Object* ButtonFace(ui::Button* button) {
    return &button->object();
}

UIManager* Controller() {
    return UIManager::Instance();
}

void Dim(Object* parent) {
    ui::Image* dim = Img(parent, "Dim", nullptr, art::kPanelDim, {0, 0}, {0, 0}, true);
    dim->GetRectTransform().Stretch();
}

void BuildHome(Object* canvas, UIManager::EditorReferences& r) {
    ui::RectTransform* home = FullScreen(canvas, "Home");
    Object* h = &home->object();
    r.homeObject = h;
    r.homeCanvasGroup = h->AddComponent<ui::CanvasGroup>();
    UIManager::HomeScreen screen;

    Thick(h, "Title", "SWISHBOLT", 50, {0, 215}, {340, 70}, art::kWhite, art::kAccent);
    Label(h, "Tagline", "tap to throw  -  swish to double", 14, art::kWhite.WithAlpha(0.7f), {0, 172},
          {320, 24}, false);

    Img(h, "BallShadow", art::SoftCircle(), art::kShadow, {0, -44}, {100, 20});
    ui::RectTransform* ball = Rect(h, "Ball", {0, 30}, {110, 110});
    for (int i = 0; i < kBallLayers; ++i)
        Img(&ball->object(), "Layer" + std::to_string(i), nullptr, art::kWhite, {0, 0}, {1, 1});
    screen.ballImage = &ball->object();

    ui::Button* play = MakeButton(h, "Play", art::Circle(), art::kAccent, {0, -110}, {112, 112}, [] {
        if (UIManager* u = Controller()) u->CALLBACK_BUTTON_StartDefaultGame();
    });
    Img(ButtonFace(play), "Icon", art::PlayIcon(), art::kWhite, {6, 0}, {48, 48});

    ui::Button* skins = MakeButton(h, "Skins", art::Circle(), art::kWhite, {-80, -232}, {64, 64}, [] {
        // Puts on the next skin for one game.
        InventoryManager* inventory = InventoryManager::Instance();
        GameManager* manager = GameManager::Instance();
        if (!inventory || !manager || inventory->references.ballParameters.empty()) return;
        const auto& all = inventory->references.ballParameters;
        int next = (inventory->CurrentBallIndex() + 1) % static_cast<int>(all.size());
        PlaySfx(Sfx::Click);
        manager->TrySkinInNextGame(all[next]->Id);
        if (UIManager* u = Controller()) {
            u->UpdateHomeBall();
            u->CALLBACK_BUTTON_StartDefaultGame();
        }
    });
    Img(ButtonFace(skins), "Icon", art::Circle(), art::kAccent, {0, 0}, {34, 34});
    auto* skinFill = skins->object().AddComponent<CustomFilledButton>();
    skinFill->references.buttonSprite =
        Img(ButtonFace(skins), "Fill", art::Ring(), art::kAccentDark, {0, 0}, {58, 58});
    screen.skinHomeButton = skinFill;
    skinFill->SetFillAmount(1);

    ui::Button* challenges = MakeButton(h, "Challenges", art::Circle(), art::kWhite, {0, -232}, {64, 64}, [] {
        if (UIManager* u = Controller()) u->CALLBACK_BUTTON_ShowChallenges();
    });
    Img(ButtonFace(challenges), "Icon", art::Star(), art::kAccent, {0, 0}, {38, 38});
    auto* challengeFill = challenges->object().AddComponent<CustomFilledButton>();
    challengeFill->references.buttonSprite =
        Img(ButtonFace(challenges), "Fill", art::Ring(), art::kGreen, {0, 0}, {58, 58});
    screen.challengeHomeButton = challengeFill;

    ui::Button* leaderboard =
        MakeButton(h, "Leaderboard", art::Circle(), art::kWhite, {80, -232}, {64, 64}, [] {
            PlaySfx(Sfx::Click);
            if (GameCenterWrapper* w = GameCenterWrapper::Instance()) w->CALLBACK_BUTTON_ShowLeaderboard();
        });
    const float heights[3] = {14, 24, 18};
    for (int i = 0; i < 3; ++i)
        Img(ButtonFace(leaderboard), "Bar" + std::to_string(i), Pill(), art::kAccent,
            {-12.0f + 12.0f * static_cast<float>(i), (heights[i] - 24) / 2}, {9, heights[i]});

    ui::Button* back =
        MakeButton(h, "BackMM", art::Circle(), art::kWhite.WithAlpha(0.92f), {-140, 282}, {48, 48}, [] {
            PlaySfx(Sfx::Click);
            launcher::MainAll::BackMM();
        });
    Img(ButtonFace(back), "Icon", art::ArrowHead(), art::kInk, {-2, 0}, {26, 26});

    ui::RectTransform* settingsAt = Rect(h, "SettingsCorner", {140, 282}, {48, 48});
    ui::RectTransform* group = Rect(&settingsAt->object(), "SettingsButtons", {0, 0}, {48, 48});
    // Each toggle dims its icon while off.
    auto toggle = [group](const std::string& name, std::shared_ptr<engine::Sprite> icon, glm::vec2 iconSize,
                          std::function<bool()> flip, bool on) {
        ui::Button* button =
            MakeButton(&group->object(), name, art::Circle(), art::kWhite, {0, 0}, {38, 38}, {});
        ui::Image* image = Img(ButtonFace(button), "Icon", std::move(icon),
                               art::kInk.WithAlpha(on ? 1.0f : 0.3f), {0, 0}, iconSize);
        engine::Ref<ui::Image> ref(image);
        button->Clicked().AddListener([flip, ref] {
            bool state = flip();
            PlaySfx(Sfx::Click);
            if (ui::Image* i = ref.get()) i->SetColor(art::kInk.WithAlpha(state ? 1.0f : 0.3f));
        });
        return button;
    };
    toggle(
        "Sound",
        engine::Sprite::Polygon({{-0.4f, 0.15f},
                                 {-0.1f, 0.15f},
                                 {0.3f, 0.45f},
                                 {0.3f, -0.45f},
                                 {-0.1f, -0.15f},
                                 {-0.4f, -0.15f}}),
        {22, 22},
        [] {
            SoundManager* player = SoundManager::Instance();
            if (!player) return false;
            player->SetSoundsEnabled(!player->SoundsEnabled());
            return player->SoundsEnabled();
        },
        true);
    ui::Button* vibration = toggle(
        "Vibration", art::RoundedRect({0.5f, 0.9f}, 0.12f), {14, 22},
        [] {
            bool on = !PrefsX::GetBool(GameManager::kVibrationsKey, true);
            PrefsX::SetBool(GameManager::kVibrationsKey, on);
            return on;
        },
        PrefsX::GetBool(GameManager::kVibrationsKey, true));
    screen.vibrationButtons = vibration->object().AddComponent<CustomButton>();
    // The holders move: the buttons ride on them.
    group->object().SetActive(false);
    screen.settingsButtons = &group->object();
    ui::Button* settings = MakeButton(&settingsAt->object(), "Settings", art::Circle(),
                                      art::kWhite.WithAlpha(0.92f), {0, 0}, {48, 48}, [] {
                                          if (UIManager* u = Controller())
                                              u->CALLBACK_BUTTON_ToggleSettingsButtons();
                                      });
    Img(ButtonFace(settings), "Gear", engine::Sprite::Ring(1.0f, 0.3f), art::kInk, {0, 0}, {24, 24});
    r.homeScreens.push_back(screen);
}

void BuildInGame(Object* canvas, UIManager::EditorReferences& r) {
    Label(canvas, "BestScore", "", 26, art::kWhite.WithAlpha(0.85f), {0, 120}, {320, 40});
    r.bestScoreText = canvas->Children().back()->GetComponent<ui::Text>();

    ui::RectTransform* score = Rect(canvas, "Score", {0, UIManager::kScoreY}, {320, 130});
    Object* s = &score->object();
    r.scoreContainer = s->AddComponent<ui::CanvasGroup>();
    r.scoreText3 = Label(s, "Shadow", "0", 92, Color{0, 0, 0, 0.25f}, {0, -7}, {320, 110});
    r.scoreText2 = Label(s, "Thickness", "0", 92, art::kAccentDark, {0, -3}, {320, 110});
    r.scoreText1 = Label(s, "Value", "0", 92, art::kWhite, {0, 0}, {320, 110});
    r.chainPerfectText = Label(s, "Chain", "", 18, Color::FromHex(0xFFD166), {0, -70}, {320, 26});

    ui::RectTransform* timer = Rect(canvas, "TimerBar", {0, UIManager::kHiddenTimerY}, {250, 22});
    Object* t = &timer->object();
    Img(t, "Shadow", Pill(), Color{0, 0, 0, 0.25f}, {0, -3}, {250, 22});
    Img(t, "Track", Pill(), Color{1, 1, 1, 0.2f}, {0, 0}, {250, 22});
    ui::RectTransform* fill = Rect(t, "Fill", {0, 0}, {0, 0});
    fill->SetAnchors({0, 0}, {1, 1});
    fill->SetPivot({0, 0.5f});
    fill->SetOffsetMin({0, 0});
    fill->SetOffsetMax({0, 0});
    r.timerBar = fill;
    r.timerSpriteNormal = engine::Sprite::RoundedRect({1, 1}, 0.5f);
    r.timerSpriteDanger = engine::Sprite::RoundedRect({1, 1}, 0.2f);
    ui::Image* fillImage = fill->object().AddComponent<ui::Image>();
    fillImage->SetSprite(r.timerSpriteNormal);
    fillImage->SetRaycastTarget(false);
    r.timerImage = fillImage;
    Img(t, "Clock", art::Circle(), art::kWhite, {-136, 0}, {30, 30});
    Img(t, "ClockHand", Pill(), art::kInk, {-136, 4}, {4, 12});
    r.timerBarContainer = t;

    ui::RectTransform* timeout = Rect(canvas, "TimeOut", {0, 40}, {230, 62});
    Img(&timeout->object(), "Shadow", Pill(), Color{0, 0, 0, 0.25f}, {0, -5}, {230, 62});
    Img(&timeout->object(), "Banner", Pill(), art::kRed, {0, 0}, {230, 62});
    r.timeOutText = Thick(&timeout->object(), "Text", "TIME OUT", 30, {0, 2}, {230, 50}, art::kWhite,
                          Color::FromHex(0xB3202A));
    r.timeOutContainer = &timeout->object();

    ui::Button* pause =
        MakeButton(canvas, "Pause", art::Circle(), Color{1, 1, 1, 0.25f}, {146, 290}, {46, 46}, [] {
            if (UIManager* u = Controller()) u->CALLBACK_BUTTON_PauseGame();
        });
    Img(ButtonFace(pause), "BarL", art::PauseBar(), art::kWhite, {-6, 0}, {8, 20});
    Img(ButtonFace(pause), "BarR", art::PauseBar(), art::kWhite, {6, 0}, {8, 20});
    r.pauseButton = pause->object().Parent();
}

void BuildPause(Object* canvas, UIManager::EditorReferences& r) {
    ui::RectTransform* panel = FullScreen(canvas, "PausePanel");
    Object* p = &panel->object();
    Dim(p);
    Thick(p, "Title", "PAUSED", 44, {0, 120}, {300, 60});
    ui::Button* resume = MakeButton(p, "Resume", Pill(), art::kGreen, {0, 10}, {200, 64}, [] {
        if (UIManager* u = Controller()) u->CALLBACK_BUTTON_UnpauseGame();
    });
    Label(ButtonFace(resume), "Text", "RESUME", 24, art::kWhite, {0, 0}, {200, 40});
    ui::Button* quit = MakeButton(p, "Quit", Pill(), art::kRed, {0, -76}, {200, 64}, [] {
        if (UIManager* u = Controller()) u->CALLBACK_BUTTON_QuitGame();
    });
    Label(ButtonFace(quit), "Text", "QUIT", 24, art::kWhite, {0, 0}, {200, 40});
    r.pauseObject = p;
}

void BuildContinue(Object* canvas, UIManager::EditorReferences& r) {
    ui::RectTransform* offer = FullScreen(canvas, "Continue");
    Object* o = &offer->object();
    r.rewardedCanvasGroup = o->AddComponent<ui::CanvasGroup>();
    Dim(o);
    Img(o, "CardShadow", Card(), Color{0, 0, 0, 0.3f}, {0, -8}, {290, 300});
    Img(o, "Card", Card(), art::kWhite, {0, 0}, {290, 300});
    Thick(o, "Title", "CONTINUE?", 34, {0, 100}, {280, 50}, art::kAccent, art::kAccentDark);
    Label(o, "Hint", "watch a video for one more ball", 14, art::kInk.WithAlpha(0.7f), {0, 62}, {260, 24},
          false);
    ui::Button* yes = MakeButton(o, "Yes", Pill(), art::kGreen, {0, -10}, {210, 70}, [] {
        if (UIManager* u = Controller()) u->CALLBACK_BUTTON_OnAcceptRewardedVideo();
    });
    Img(ButtonFace(yes), "Icon", art::PlayIcon(), art::kWhite, {-72, 0}, {24, 24});
    Label(ButtonFace(yes), "Text", "CONTINUE", 24, art::kWhite, {16, 0}, {150, 40});
    r.rewardedYesButtonTransform = yes->object().Parent();
    ui::Button* no = MakeButton(o, "No", Pill(), Color{0, 0, 0, 0.06f}, {0, -100}, {160, 44}, [] {
        if (UIManager* u = Controller()) u->CALLBACK_BUTTON_OnDeclineRewardedVideo();
    });
    Label(ButtonFace(no), "Text", "No thanks", 16, art::kInk.WithAlpha(0.6f), {0, 0}, {160, 30}, false);
    r.rewardedVideoObject = o;
}

void BuildGameOver(Object* canvas, UIManager::EditorReferences& r) {
    ui::RectTransform* screen = FullScreen(canvas, "GameOver");
    Object* g = &screen->object();
    ui::Image* dim = Img(g, "TapArea", nullptr, art::kPanelDim, {0, 0}, {0, 0}, true);
    dim->GetRectTransform().Stretch();
    dim->object().AddComponent<ui::Button>()->Clicked().AddListener([] {
        if (UIManager* u = Controller()) u->CALLBACK_BUTTON_RestartGame();
    });
    r.timeOutGameOverText =
        Thick(g, "Title", "", 38, {0, UIManager::kHiddenGameOverTitleY}, {320, 110}, art::kWhite, art::kRed);
    r.gameOverText = &r.timeOutGameOverText->object();
    Label(g, "Hint", "tap to continue", 16, art::kWhite.WithAlpha(0.7f), {0, -290}, {300, 30}, false);
    r.gameOverObject = g;
}

void BuildChallenges(Object* canvas, UIManager::EditorReferences& r) {
    ui::RectTransform* panel = FullScreen(canvas, "Challenges");
    Object* c = &panel->object();
    Dim(c);
    Img(c, "Card", Card(), art::kWhite, {0, 0}, {300, 440});
    r.challengeTitleText = Thick(c, "Title", "", 34, {0, 180}, {280, 50}, art::kAccent, art::kAccentDark);
    Label(c, "Empty", "New challenges are on their way", 16, art::kInk.WithAlpha(0.6f), {0, 20}, {260, 60},
          false);
    ui::Button* ok = MakeButton(c, "CloseChallenges", Pill(), art::kAccent, {0, -170}, {160, 56}, [] {
        if (UIManager* u = Controller()) u->CALLBACK_BUTTON_HideChallenges();
    });
    r.challengeOkText = Thick(ButtonFace(ok), "Text", "", 24, {0, 2}, {150, 40});
    c->SetActive(false);
    r.challengeObject = c;

    auto endScreen = [canvas](const std::string& name, const std::string& text, Color color) {
        ui::RectTransform* screen = FullScreen(canvas, name);
        Object* s = &screen->object();
        Dim(s);
        TextThick* title = Thick(s, "Title", text, 40, {0, 130}, {320, 110}, art::kWhite, color);
        ui::Button* ok = MakeButton(s, "Ok", Pill(), color, {0, -120}, {160, 56}, [] {
            if (UIManager* u = Controller()) u->CALLBACK_BUTTON_RestartGameAfterChallenge();
        });
        Label(ButtonFace(ok), "Text", "OK", 24, art::kWhite, {0, 0}, {150, 40});
        return std::pair{s, title};
    };
    auto [win, winTitle] = endScreen("ChallengeSuccess", "CHALLENGE\nCOMPLETE!", art::kGreen);
    auto [lose, loseTitle] = endScreen("ChallengeFailed", "CHALLENGE\nFAILED", art::kRed);
    r.challengeSuccessObject = win;
    r.challengeSuccessText = winTitle;
    r.challengeFailedObject = lose;
    r.challengeFailedText = loseTitle;
}

}  // namespace

UIManager* BuildScreens(engine::Camera* camera, Object* perfectTextModel) {
    Object* canvas = Object::Create("Canvas");
    canvas->AddComponent<ui::Canvas>();
    auto* scaler = canvas->AddComponent<ui::CanvasScaler>();
    scaler->SetScaleMode(ui::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(kReference);
    scaler->SetScreenMatchMode(ui::ScreenMatchMode::Expand);
    auto* controller = canvas->AddComponent<UIManager>();
    UIManager::EditorReferences& r = controller->references;
    r.mainCamera = camera;
    r.perfectTextTemplate = perfectTextModel;

    ui::Image* flash = Img(canvas, "Flash", nullptr, Color{1, 1, 1, 0}, {0, 0}, {0, 0});
    flash->GetRectTransform().Stretch();
    r.backgroundFlash = flash;
    BuildGameOver(canvas, r);
    BuildInGame(canvas, r);
    BuildHome(canvas, r);
    BuildPause(canvas, r);
    BuildContinue(canvas, r);
    BuildChallenges(canvas, r);
    return controller;
}

}  // namespace swishbolt
