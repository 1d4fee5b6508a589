/*
 * Builds the game's canvas in code and hands its parts to the screen controller. BuildScreens adds
 * the controller first, then passes its references to the builders, which create the objects and
 * store those the controller later shows, moves or rewrites. At play time control runs the other
 * way: buttons look the controller up when clicked and call its CALLBACK methods, apart from a few
 * that talk to other services directly. Creation order matters throughout, because later siblings
 * are drawn over earlier ones. Several texts are left empty here and get their words from the
 * controller.
 */
#include "games/swishbolt/screens/screens.h"

#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/icons.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_marks.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_kit.h"
#include "games/swishbolt/rules/game_manager.h"
#include "games/swishbolt/rules/inventory_manager.h"
#include "games/swishbolt/scene/art.h"
#include "games/swishbolt/scene/ball_parameters.h"
#include "games/swishbolt/screens/custom_button.h"
#include "games/swishbolt/screens/promo_column.h"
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
namespace ui = engine::ui;
namespace kit = engine::ui::kit;
namespace icons = engine::ui::icons;
using kit::Box;

// UIManager::UpdateHomeBall hands art layers to these images in order and switches off the spare
// ones; art with more than six layers would lose its last ones.
constexpr int kBallLayers = 6;

// Main text over a darker thickness and a soft shadow.
TextThick* Thick(Object* parent, const std::string& name, const std::string& text, int size, glm::vec2 at,
                 glm::vec2 box, Color main = art::kWhite, Color thickness = art::kAccentDark) {
    // The node holds the three texts as children in back-to-front order, with the shadow 6 units
    // down and the thickness 3. They share one box and size, so the copies line up under the main
    // text. Later changes should go through TextThick::SetText, which keeps the three in step.
    Object* o = kit::Node(name, parent, Box::Centred(at, box));
    auto* thick = o->AddComponent<TextThick>();
    thick->references.textShadow =
        kit::Words("Shadow", o, Box::Centred({0, -6}, box), text, size, Color{0, 0, 0, 0.3f});
    thick->references.textThickness =
        kit::Words("Thickness", o, Box::Centred({0, -3}, box), text, size, thickness);
    thick->references.text = kit::Words("Text", o, Box::Centred({0, 0}, box), text, size, main);
    // Titles may size their second line down.
    for (auto* layer :
         {&thick->references.textShadow, &thick->references.textThickness, &thick->references.text})
        (*layer)->SetRichText(true);
    return thick;
}

// Buttons drop a crisp shadow and make no sound of their own: each action plays its own.
const kit::Style& Buttons() {
    static const kit::Style style = [] {
        kit::Style s;
        s.button = {Color{0, 0, 0, 0.25f}, 5, 0};
        return s;
    }();
    return style;
}

const std::shared_ptr<engine::Sprite>& Pill() {
    static auto s = engine::Sprite::RoundedRect({1, 1}, 0.5f);
    return s;
}
const std::shared_ptr<engine::Sprite>& Card() {
    static auto s = engine::Sprite::RoundedRect({1, 1}, 0.12f);
    return s;
}

// Icons and labels go on the button's own object. Its parent is the holder, which is what the
// controller is given when a whole button must be hidden, scaled or moved.
Object* ButtonFace(ui::Button* button) {
    return &button->object();
}

// Looked up at each click rather than captured while building; the callers test the result because
// there may be no controller at that moment.
UIManager* Controller() {
    return UIManager::Instance();
}

// A screen that dims the one below lies over it on purpose.
Object* Dim(Object* parent) {
    parent->AddComponent<ui::DeliberateOverlay>();
    // Callers ask for the dim before adding a panel's own content, so that it lies behind that
    // content. It is returned for BuildChallenges, which passes it on to CoverScreenFrom.
    Object* dim = kit::Fill("Dim", parent);
    kit::Paint(dim, nullptr, art::kPanelDim, true);
    return dim;
}

void BuildHome(Object* canvas, UIManager::EditorReferences& r) {
    Object* h = kit::Fill("Home", canvas);
    r.homeObject = h;
    // The controller switches this group's input off when a game starts and on again on return, so
    // the buttons can't be tapped while home is still up during the first moments of a game.
    r.homeCanvasGroup = h->AddComponent<ui::CanvasGroup>();
    UIManager::HomeScreen screen;

    Thick(h, "Title", "SWISHBOLT", 50, {0, 215}, {340, 70}, art::kWhite, art::kAccent);
    kit::Words("Tagline", h, Box::Centred({0, 172}, {320, 24}), "tap to throw  -  swish to double", 14,
               art::kWhite.WithAlpha(0.7f), false);

    kit::Picture("BallShadow", h, Box::Centred({0, -44}, {100, 20}), art::SoftCircle(), art::kShadow);
    Object* ball = kit::Node("Ball", h, Box::Centred({0, 30}, {110, 110}));
    // These start one unit across with no sprite; UpdateHomeBall gives them size, sprite, colour,
    // offset and rotation from the current skin.
    for (int i = 0; i < kBallLayers; ++i)
        kit::Picture("Layer" + std::to_string(i), ball, Box::Centred({0, 0}, {1, 1}), nullptr, art::kWhite);
    screen.ballImage = ball;

    ui::Button* play = kit::ShapeButton("Play", h, Box::Centred({0, -110}, {112, 112}), art::Circle(),
                                        art::kAccent, Buttons(), [] {
                                            if (UIManager* u = Controller())
                                                u->CALLBACK_BUTTON_StartDefaultGame();
                                        });
    icons::Play(ButtonFace(play), Box::Centred({6, 0}, {48, 48}), art::kWhite);

    ui::Button* skins = kit::ShapeButton(
        "Skins", h, Box::Centred({-80, -232}, {64, 64}), art::Circle(), art::kWhite, Buttons(), [] {
            // Puts on the next skin for one game.
            InventoryManager* inventory = InventoryManager::Instance();
            GameManager* manager = GameManager::Instance();
            // An empty list must leave here, since the modulo below would divide by zero.
            if (!inventory || !manager || inventory->references.ballParameters.empty()) return;
            const auto& all = inventory->references.ballParameters;
            // Steps to the following skin and wraps: with four skins, index 3 gives (3 + 1) % 4 =
            // 0.
            int next = (inventory->CurrentBallIndex() + 1) % static_cast<int>(all.size());
            PlaySfx(Sfx::Click);
            manager->TrySkinInNextGame(all[next]->Id);
            if (UIManager* u = Controller()) {
                // Runs after the skin choice, since it draws whatever skin the inventory then
                // reports as current.
                u->UpdateHomeBall();
                u->CALLBACK_BUTTON_StartDefaultGame();
            }
        });
    kit::Picture("Icon", ButtonFace(skins), Box::Centred({0, 0}, {34, 34}), art::Circle(), art::kAccent);
    auto* skinFill = skins->object().AddComponent<CustomFilledButton>();
    skinFill->references.buttonSprite = kit::Picture(
        "Fill", ButtonFace(skins), Box::Centred({0, 0}, {58, 58}), art::Ring(), art::kAccentDark);
    screen.skinHomeButton = skinFill;
    // The skins ring is simply full. The challenge ring below gets its amount from the completed
    // share, through UIManager::RefreshChallengeButtons.
    skinFill->SetFillAmount(1);

    ui::Button* challenges = kit::ShapeButton("Challenges", h, Box::Centred({0, -232}, {64, 64}),
                                              art::Circle(), art::kWhite, Buttons(), [] {
                                                  if (UIManager* u = Controller())
                                                      u->CALLBACK_BUTTON_ShowChallenges();
                                              });
    icons::Star(ButtonFace(challenges), Box::Centred({0, 0}, {38, 38}), art::kAccent);
    auto* challengeFill = challenges->object().AddComponent<CustomFilledButton>();
    challengeFill->references.buttonSprite = kit::Picture(
        "Fill", ButtonFace(challenges), Box::Centred({0, 0}, {58, 58}), art::Ring(), art::kGreen);
    screen.challengeHomeButton = challengeFill;

    ui::Button* leaderboard = kit::ShapeButton("Leaderboard", h, Box::Centred({80, -232}, {64, 64}),
                                               art::Circle(), art::kWhite, Buttons(), [] {
                                                   PlaySfx(Sfx::Click);
                                                   if (GameCenterWrapper* w = GameCenterWrapper::Instance())
                                                       w->CALLBACK_BUTTON_ShowLeaderboard();
                                               });
    const float heights[3] = {14, 24, 18};
    // Stands the bars on one baseline: the heights 14, 24 and 18 give centres at -5, 0 and -3, and
    // so a shared bottom edge at -12. Across, the centres fall at -12, 0 and 12.
    for (int i = 0; i < 3; ++i)
        kit::Picture(
            "Bar" + std::to_string(i), ButtonFace(leaderboard),
            Box::Centred({-12.0f + 12.0f * static_cast<float>(i), (heights[i] - 24) / 2}, {9, heights[i]}),
            Pill(), art::kAccent);

    ui::Button* back = kit::ShapeButton("BackMM", h, Box::Centred({-140, 282}, {48, 48}), art::Circle(),
                                        art::kWhite.WithAlpha(0.92f), Buttons(), [] {
                                            PlaySfx(Sfx::Click);
                                            launcher::MainAll::BackMM();
                                        });
    icons::Back(ButtonFace(back), Box::Centred({0, 0}, {34, 34}), art::kInk);

    Object* settingsAt = kit::Node("SettingsCorner", h, Box::Centred({140, 282}, {48, 48}));
    // Made before the gear button, so that the 38-unit toggles, folded at the same centre, lie
    // behind its 48-unit circle. Opening slides them down from there.
    Object* group = kit::Node("SettingsButtons", settingsAt, Box::Centred({0, 0}, {48, 48}));
    // Each toggle dims its icon while off.
    auto toggle = [group](const std::string& name, std::function<Object*(Object * face)> drawIcon,
                          std::function<bool()> flip, bool on) {
        ui::Button* button = kit::ShapeButton(name, group, Box::Centred({0, 0}, {38, 38}), art::Circle(),
                                              art::kWhite, Buttons());
        // The listener outlives this function, so it keeps a reference it can test rather than a
        // bare pointer to the icon.
        engine::Ref<Object> icon(drawIcon(ButtonFace(button)));
        auto dim = [icon](bool lit) {
            if (Object* o = icon.get())
                for (ui::Image* piece : o->GetComponentsInChildren<ui::Image>(true))
                    piece->SetColor(art::kInk.WithAlpha(lit ? 1.0f : 0.3f));
        };
        dim(on);
        // flip changes the setting and returns the new state, which then lights or dims the icon.
        // It runs before the click sound, so the sound setting is already the new one when the
        // click is asked for.
        button->Clicked().AddListener([flip, dim] {
            bool state = flip();
            PlaySfx(Sfx::Click);
            dim(state);
        });
        return button;
    };
    toggle(
        "Sound",
        [](Object* face) {
            return icons::SoundOn(face, Box::Centred({0, 0}, {26, 26}), art::kInk);
        },
        [] {
            SoundManager* player = SoundManager::Instance();
            // With no sound manager the toggle reports off, and its icon dims.
            if (!player) return false;
            player->SetSoundsEnabled(!player->SoundsEnabled());
            return player->SoundsEnabled();
        },
        true);
    ui::Button* vibration = toggle(
        "Vibration",
        [](Object* face) {
            return &kit::Picture("Icon", face, Box::Centred({0, 0}, {14, 22}),
                                 art::RoundedRect({0.5f, 0.9f}, 0.12f), art::kInk)
                        ->object();
        },
        [] {
            // A missing key counts as on, both here and in the starting state below, so the first
            // tap with nothing stored saves false. The two defaults must agree, or the icon would
            // start out showing the wrong state.
            bool on = !PrefsX::GetBool(GameManager::kVibrationsKey, true);
            PrefsX::SetBool(GameManager::kVibrationsKey, on);
            return on;
        },
        PrefsX::GetBool(GameManager::kVibrationsKey, true));
    screen.vibrationButtons = vibration->object().AddComponent<CustomButton>();
    // The holders move: the buttons ride on them.
    group->SetActive(false);
    screen.settingsButtons = group;
    ui::Button* settings = kit::ShapeButton("Settings", settingsAt, Box::Centred({0, 0}, {48, 48}),
                                            art::Circle(), art::kWhite.WithAlpha(0.92f), Buttons(), [] {
                                                if (UIManager* u = Controller())
                                                    u->CALLBACK_BUTTON_ToggleSettingsButtons();
                                            });
    kit::Picture("Gear", ButtonFace(settings), Box::Centred({0, 0}, {24, 24}),
                 engine::Sprite::Ring(1.0f, 0.3f), art::kInk);
    // The push copies the record, so it has to come after the last field is filled; a field set
    // later would not reach the controller.
    r.homeScreens.push_back(screen);
}

// Builds the play elements straight under the canvas rather than under one screen object, so the
// controller can hide, slide and fade them separately.
void BuildInGame(Object* canvas, UIManager::EditorReferences& r) {
    // The height of 120 matches the position that UIManager::OnStart records and that a restart
    // returns the text to.
    ui::Text* best = kit::Words("BestScore", canvas, Box::Centred({0, 120}, {320, 40}), "", 26,
                                art::kWhite.WithAlpha(0.85f));
    // The best score is written with a smaller caption.
    best->SetRichText(true);
    r.bestScoreText = best;

    // The four texts hang under one node, so the controller's punch, slide and fade act on them
    // together. SetScore writes the same number into the three score layers.
    Object* s = kit::Node("Score", canvas, Box::Centred({0, UIManager::kScoreY}, {320, 130}));
    r.scoreContainer = s->AddComponent<ui::CanvasGroup>();
    r.scoreText3 = kit::Words("Shadow", s, Box::Centred({0, -7}, {320, 110}), "0", 92, Color{0, 0, 0, 0.25f});
    r.scoreText2 = kit::Words("Thickness", s, Box::Centred({0, -3}, {320, 110}), "0", 92, art::kAccentDark);
    r.scoreText1 = kit::Words("Value", s, Box::Centred({0, 0}, {320, 110}), "0", 92, art::kWhite);
    r.chainPerfectText =
        kit::Words("Chain", s, Box::Centred({0, -70}, {320, 26}), "", 18, Color::FromHex(0xFFD166));

    // Starts at the least hidden height; UIManager::HiddenTimerY raises it when the canvas is tall
    // enough to need more.
    Object* t = kit::Node("TimerBar", canvas, Box::Centred({0, UIManager::kHiddenTimerY}, {250, 22}));
    kit::Picture("Shadow", t, Box::Centred({0, -3}, {250, 22}), Pill(), Color{0, 0, 0, 0.25f});
    kit::Picture("Track", t, Box::Centred({0, 0}, {250, 22}), Pill(), Color{1, 1, 1, 0.2f});
    r.timerSpriteNormal = engine::Sprite::RoundedRect({1, 1}, 0.5f);
    r.timerSpriteDanger = engine::Sprite::RoundedRect({1, 1}, 0.2f);
    // Fills the track, shrinking towards its left end.
    ui::Image* fillImage = kit::Picture("Fill", t, {{0, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {0, 0}},
                                        r.timerSpriteNormal, Color::White());
    // SetTimer moves the right anchor of this rectangle alone. With no extra size on top of the
    // anchors, a share of 0.5 covers 125 of the track's 250 units.
    r.timerBar = &fillImage->GetRectTransform();
    r.timerImage = fillImage;
    // The bar's left end is at -125, so this 30-unit disc, spanning -151 to -121, overlaps it by 4
    // units. As a child of the bar's container it slides along with it.
    kit::Picture("Clock", t, Box::Centred({-136, 0}, {30, 30}), art::Circle(), art::kWhite);
    kit::Picture("ClockHand", t, Box::Centred({-136, 4}, {4, 12}), Pill(), art::kInk);
    r.timerBarContainer = t;

    Object* timeout = kit::Node("TimeOut", canvas, Box::Centred({0, 40}, {230, 62}));
    kit::Picture("Shadow", timeout, Box::Centred({0, -5}, {230, 62}), Pill(), Color{0, 0, 0, 0.25f});
    kit::Picture("Banner", timeout, Box::Centred({0, 0}, {230, 62}), Pill(), art::kRed);
    r.timeOutText =
        Thick(timeout, "Text", "TIME OUT", 30, {0, 2}, {230, 50}, art::kWhite, Color::FromHex(0xB3202A));
    r.timeOutContainer = timeout;

    ui::Button* pause = kit::ShapeButton("Pause", canvas, Box::Centred({146, 290}, {46, 46}), art::Circle(),
                                         Color{1, 1, 1, 0.25f}, Buttons(), [] {
                                             if (UIManager* u = Controller()) u->CALLBACK_BUTTON_PauseGame();
                                         });
    icons::Pause(ButtonFace(pause), Box::Centred({0, 0}, {36, 36}), art::kWhite);
    // Stores the holder, the button's parent, so that switching it off takes along whatever else
    // the holder carries.
    r.pauseButton = pause->object().Parent();
}

void BuildPause(Object* canvas, UIManager::EditorReferences& r) {
    Object* p = kit::Fill("PausePanel", canvas);
    Dim(p);
    Thick(p, "Title", "PAUSED", 44, {0, 120}, {300, 60});
    ui::Button* resume =
        kit::ShapeButton("Resume", p, Box::Centred({0, 10}, {200, 64}), Pill(), art::kGreen, Buttons(), [] {
            if (UIManager* u = Controller()) u->CALLBACK_BUTTON_UnpauseGame();
        });
    kit::Words("Text", ButtonFace(resume), Box::Centred({0, 0}, {200, 40}), "RESUME", 24, art::kWhite);
    ui::Button* quit =
        kit::ShapeButton("Quit", p, Box::Centred({0, -76}, {200, 64}), Pill(), art::kRed, Buttons(), [] {
            if (UIManager* u = Controller()) u->CALLBACK_BUTTON_QuitGame();
        });
    kit::Words("Text", ButtonFace(quit), Box::Centred({0, 0}, {200, 40}), "QUIT", 24, art::kWhite);
    r.pauseObject = p;
}

void BuildContinue(Object* canvas, UIManager::EditorReferences& r) {
    Object* o = kit::Fill("Continue", canvas);
    r.rewardedCanvasGroup = o->AddComponent<ui::CanvasGroup>();
    Dim(o);
    kit::Picture("CardShadow", o, Box::Centred({0, -8}, {290, 300}), Card(), Color{0, 0, 0, 0.3f});
    kit::Picture("Card", o, Box::Centred({0, 0}, {290, 300}), Card(), art::kWhite);
    Thick(o, "Title", "CONTINUE?", 34, {0, 100}, {280, 50}, art::kAccent, art::kAccentDark);
    kit::Words("Hint", o, Box::Centred({0, 62}, {260, 24}), "watch a video for one more ball", 14,
               art::kInk.WithAlpha(0.7f), false);
    ui::Button* yes =
        kit::ShapeButton("Yes", o, Box::Centred({0, -10}, {210, 70}), Pill(), art::kGreen, Buttons(), [] {
            if (UIManager* u = Controller()) u->CALLBACK_BUTTON_OnAcceptRewardedVideo();
        });
    icons::Play(ButtonFace(yes), Box::Centred({-72, 0}, {24, 24}), art::kWhite);
    // Shifted right to leave room for the icon: the label's box spans -59 to 91, and the icon ends
    // at -60.
    kit::Words("Text", ButtonFace(yes), Box::Centred({16, 0}, {150, 40}), "CONTINUE", 24, art::kWhite);
    r.rewardedYesButtonTransform = yes->object().Parent();
    ui::Button* no = kit::ShapeButton("No", o, Box::Centred({0, -100}, {160, 44}), Pill(),
                                      Color{0, 0, 0, 0.06f}, Buttons(), [] {
                                          if (UIManager* u = Controller())
                                              u->CALLBACK_BUTTON_OnDeclineRewardedVideo();
                                      });
    kit::Words("Text", ButtonFace(no), Box::Centred({0, 0}, {160, 30}), "No thanks", 16,
               art::kInk.WithAlpha(0.6f), false);
    r.rewardedVideoObject = o;
}

void BuildGameOver(Object* canvas, UIManager::EditorReferences& r) {
    Object* g = kit::Fill("GameOver", canvas);
    // A button over the whole panel lets a tap on its open area move on. It is the panel's one
    // button, hence the one the controller locks for the first second.
    Object* tapArea = kit::Fill("TapArea", g);
    kit::Paint(tapArea, nullptr, art::kPanelDim, true);
    tapArea->AddComponent<ui::Button>()->Clicked().AddListener([] {
        if (UIManager* u = Controller()) u->CALLBACK_BUTTON_RestartGame();
    });
    // Waits at its hidden height with no text: UIManager::OnStart writes the words, with the
    // second line in a smaller size, and GameOver slides it in.
    r.timeOutGameOverText =
        Thick(g, "Title", "", 38, {0, UIManager::kHiddenGameOverTitleY}, {320, 110}, art::kWhite, art::kRed);
    r.gameOverText = &r.timeOutGameOverText->object();
    // Above the best score, clear of the launcher's banner at the bottom.
    kit::Words("Hint", g, Box::Centred({0, -185}, {300, 30}), "tap to continue", 16,
               art::kWhite.WithAlpha(0.7f), false);
    r.gameOverObject = g;
}

void BuildChallenges(Object* canvas, UIManager::EditorReferences& r) {
    Object* c = kit::Fill("Challenges", canvas);
    StandLeftOfPromotion(*c);
    CoverScreenFrom(*Dim(c), *c);
    const float width = kPromoColumnWidth - 4;
    kit::Picture("Card", c, Box::Centred({0, 0}, {width, 440}), Card(), art::kWhite);
    r.challengeTitleText =
        Thick(c, "Title", "", 28, {0, 180}, {width - 10, 50}, art::kAccent, art::kAccentDark);
    kit::Words("Empty", c, Box::Centred({0, 20}, {width - 16, 60}), "New challenges are on their way", 16,
               art::kInk.WithAlpha(0.6f), false);
    ui::Button* ok = kit::ShapeButton("CloseChallenges", c, Box::Centred({0, -170}, {160, 56}), Pill(),
                                      art::kAccent, Buttons(), [] {
                                          if (UIManager* u = Controller())
                                              u->CALLBACK_BUTTON_HideChallenges();
                                      });
    r.challengeOkText = Thick(ButtonFace(ok), "Text", "", 24, {0, 2}, {150, 40});
    // Switched off here because UIManager::OnCreate does not hide this panel as it does the end
    // screens.
    c->SetActive(false);
    r.challengeObject = c;

    // Both challenge results share this layout and differ in words and colour, which tints the
    // title's thickness and the OK button. It returns the screen, to be shown or hidden, together
    // with its title, to be slid in.
    auto endScreen = [canvas](const std::string& name, const std::string& text, Color color) {
        Object* s = kit::Fill(name, canvas);
        Dim(s);
        TextThick* title = Thick(s, "Title", text, 40, {0, 130}, {320, 110}, art::kWhite, color);
        ui::Button* ok =
            kit::ShapeButton("Ok", s, Box::Centred({0, -120}, {160, 56}), Pill(), color, Buttons(), [] {
                if (UIManager* u = Controller()) u->CALLBACK_BUTTON_RestartGameAfterChallenge();
            });
        kit::Words("Text", ButtonFace(ok), Box::Centred({0, 0}, {150, 40}), "OK", 24, art::kWhite);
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
    Object* canvas = kit::Canvas("Canvas", kScreensReference);
    auto* controller = canvas->AddComponent<UIManager>();
    // A reference, not a copy: the builders write straight into the controller's own fields.
    UIManager::EditorReferences& r = controller->references;
    r.mainCamera = camera;
    r.perfectTextTemplate = perfectTextModel;

    // Comes first so that flashes stay behind the screens, and starts with alpha 0, which leaves
    // it invisible until FlashScreen colours it.
    r.backgroundFlash = kit::Paint(kit::Fill("Flash", canvas), nullptr, Color{1, 1, 1, 0});
    // The game-over panel goes in before the play elements, so the score and the best score are
    // drawn over its dim instead of under it. The pause, offer and challenge panels come last, to
    // cover what is below them.
    BuildGameOver(canvas, r);
    BuildInGame(canvas, r);
    BuildHome(canvas, r);
    BuildPause(canvas, r);
    BuildContinue(canvas, r);
    BuildChallenges(canvas, r);
    return controller;
}

}  // namespace swishbolt
