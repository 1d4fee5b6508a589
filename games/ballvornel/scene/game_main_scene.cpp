/*
 * Builds the whole play scene in code: BuildScene creates the game object with its services, then
 * the camera, light, trail and canvases, and writes pointers to the parts it makes into one
 * GameContent. The helpers before it each make one piece of the interface and, where a controller
 * component runs that piece, return it so that BuildScene can store it. GameContent is thus the
 * shared state through which the parts reach one another. GameMain is added at the very end and
 * given that GameContent. Within a canvas, later siblings draw over earlier ones, so the order of
 * the calls is also the stacking order.
 */
#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/render/sprite.h"
#include "engine/render/trail_renderer.h"
#include "engine/resources/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/fade_in.h"
#include "engine/ui/icons.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_marks.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_kit.h"
#include "games/ballvornel/ball/camera_control.h"
#include "games/ballvornel/ball/player_trail.h"
#include "games/ballvornel/ballvornel.h"
#include "games/ballvornel/input/input_manager.h"
#include "games/ballvornel/level/stage_builder.h"
#include "games/ballvornel/play/game_content.h"
#include "games/ballvornel/play/game_main.h"
#include "games/ballvornel/rules/ab_test.h"
#include "games/ballvornel/scene/ui_style.h"
#include "games/ballvornel/screens/continue_panel.h"
#include "games/ballvornel/screens/hud.h"
#include "games/ballvornel/screens/idle_ui.h"
#include "games/ballvornel/screens/progress_gauge.h"
#include "games/ballvornel/screens/result_control.h"
#include "games/ballvornel/screens/score_popup.h"
#include "games/ballvornel/screens/small_dialogs.h"
#include "games/ballvornel/services/haptic_manager.h"
#include "games/ballvornel/services/ui_sound.h"
#include "launcher/services/main_all.h"

namespace ballvornel {

namespace {

namespace kit = engine::ui::kit;
namespace icons = engine::ui::icons;
using kit::Box;
using namespace ui_style;
using engine::Object;
// Anchors are fractions of the parent, with (0, 0) at its bottom left and y growing upwards, so an
// offset from a top anchor is negative to move down.
const glm::vec2 kTop(0.5f, 1), kBottom(0.5f, 0), kCentre(0.5f, 0.5f), kTopLeft(0, 1), kTopRight(1, 1);

// The level gauge in two inks: `rest` for the part still to go and `next`, the next level's number on it
// (pale over the play, dark on a paper card).
void BuildGauge(Object* parent, glm::vec2 anchor, glm::vec2 at, float width, engine::Color rest,
                engine::Color next) {
    // The component goes on before its parts exist and gets no pointers to them here. The same
    // part names serve the gauge over the play and the one on the result card, so a change to this
    // tree affects both.
    Object* gauge = kit::Node("ProgressGauge", parent, Box::Pinned(anchor, at, {width, 64}));
    gauge->AddComponent<ProgressGauge>();
    gauge->AddComponent<engine::ui::Figure>();
    // Each end disc is 60 wide, so 120 comes off the bar. A width of 420 leaves a bar of 300: the
    // discs take 0 to 60 and 360 to 420, and the bar runs from 60 to 360 between them.
    float bar = width - 120;
    kit::Paint(kit::Node("BackBar", gauge, Box::Pinned(kCentre, {0, 0}, {bar, 18})),
               engine::Sprite::RoundedRect({bar, 18}, 9), rest);
    auto* front = kit::Paint(kit::Node("FrontBar", gauge, Box::Pinned(kCentre, {0, 0}, {bar, 18})),
                             engine::Sprite::RoundedRect({bar, 18}, 9), palette::kAccent);
    // The front bar has the size of the back bar and lies over it. Filling reveals part of the
    // sprite instead of resizing the object, so the rounded end keeps its shape at any progress.
    front->SetType(engine::ui::ImageType::Filled);
    front->SetFillMethod(engine::FillMethod::Horizontal);
    kit::Paint(kit::Node("LeftOctagon", gauge, Box::Pinned({0, 0.5f}, {0, 0}, {60, 60})),
               engine::Sprite::Circle(1), palette::kAccent);
    kit::Paint(kit::Node("RightOctagon", gauge, Box::Pinned({1, 0.5f}, {0, 0}, {60, 60})),
               engine::Sprite::Circle(1), rest);
    kit::Label(kit::Node("Level", gauge, Box::Pinned({0, 0.5f}, {0, 0}, {60, 60})), "", 26, palette::kPaper);
    kit::Label(kit::Node("NextLevel", gauge, Box::Pinned({1, 0.5f}, {0, 0}, {60, 60})), "", 26, next);
}

// Two tones for the part still to go: translucent white reads over the moving play field, while
// translucent ink is needed on the paper card, where white would vanish.
const engine::Color kPaleRest(1, 1, 1, 0.45f);
const engine::Color kInkRest = palette::kInk.WithAlpha(0.2f);

// The number is right-aligned and its box ends 50 units from the right edge, while the diamond
// takes 4 to 40. A longer number therefore grows to the left, away from the icon.
void BuildGemCounter(Object* parent, glm::vec2 anchor, glm::vec2 at) {
    Object* crystal = kit::Node("Crystal", parent, Box::Pinned(anchor, at, {150, 56}));
    kit::Paint(kit::Node("Icon", crystal, Box::Pinned({1, 0.5f}, {-4, 0}, {36, 44})), Diamond(),
               palette::kGem);
    kit::Label(kit::Node("Text", crystal, Box::Pinned({1, 0.5f}, {-50, 0}, {100, 56})), "0", 38,
               palette::kPaper, true, engine::ui::TextAnchor::MiddleRight);
}

// The root stays full-screen and the SafeArea child is the one resized, so the widgets hang under
// that child. The start button is its first child, which puts the gauge, score and gem counter
// above it in the drawing order.
Hud* BuildHud(Object* canvas) {
    Object* root = kit::Fill("Hud", canvas);
    Object* safe = kit::Fill("SafeArea", root);
    safe->AddComponent<SafeAreaResize>()->SetContent(safe->GetComponent<engine::ui::RectTransform>());
    // The start button covers the play field: the first tap on it starts the level.
    Object* start = kit::Fill("btnStart", safe);
    // Fully transparent, yet a hit target: a button needs a graphic that accepts presses, and this
    // one has nothing to show.
    kit::Paint(start, nullptr, engine::Color(1, 1, 1, 0), true);
    // The component has to exist before the listener captures its pointer. The button is a
    // descendant of the object that holds the component, so the two live and go together.
    auto* hud = root->AddComponent<Hud>();
    start->AddComponent<engine::ui::Button>()->Clicked().AddListener([hud] { hud->OnClickStart(); });
    BuildGauge(safe, kTop, {0, -96}, 420, kPaleRest, palette::kPaper);
    kit::Label(kit::Node("Score", safe, Box::Pinned(kTop, {0, -170}, {400, 90})), "0", 78, palette::kPaper);
    kit::Label(kit::Node("BestScore", safe, Box::Pinned(kTop, {0, -240}, {400, 40})), "", 26,
               palette::kPaper.WithAlpha(0.8f));
    // Under the launcher's top-right promotion panel and beside the score, clear of the gauge.
    BuildGemCounter(safe, kTopRight, {-24, -172});
    // This text and the best score start empty, so nothing is drawn for them until they are given
    // words.
    kit::Label(kit::Node("txtNotification", safe, Box::Pinned(kBottom, {0, 190}, {560, 60})), "", 36,
               palette::kPaper);
    Object* popup = kit::Node("ScorePopup", safe, Box::Pinned(kCentre, {0, 0}, {200, 60}));
    kit::Label(popup, "", 44, palette::kPaper);
    popup->AddComponent<GetScoreTextAnimation>();
    return hud;
}

// Here the root itself is fitted to the safe area, unlike the Hud, because nothing on this screen
// has to reach the screen's edges. The buttons get no click handlers here, in contrast to those of
// the result screen.
IdleUI* BuildIdleUI(Object* canvas) {
    Object* root = kit::Fill("IdleUI", canvas);
    root->AddComponent<SafeAreaResize>()->SetContent(root->GetComponent<engine::ui::RectTransform>());
    auto* idle = root->AddComponent<IdleUI>();
    kit::WordButton("btnSetting", root, Box::Pinned(kTopLeft, {112, -38}, {120, 56}), "MENU",
                    palette::kInk.WithAlpha(0.55f), WidgetStyle());
    Object* main = kit::Fill("MainPanel", root);
    kit::Label(kit::Node("Title", main, Box::Pinned(kCentre, {0, -300}, {560, 70})), "TAP TO START", 44,
               palette::kPaper);
    kit::WordButton("btnMap", main, Box::Pinned(kBottom, {-130, 150}, {220, 84}), "MAP",
                    palette::kInk.WithAlpha(0.7f), WidgetStyle());
    engine::ui::Button* shop = kit::WordButton("btnShop", main, Box::Pinned(kBottom, {130, 150}, {220, 84}),
                                               "BALLS", palette::kInk.WithAlpha(0.7f), WidgetStyle());
    // The new-achievement dot rides on the shop button's corner.
    kit::Paint(kit::Node("Notification", &shop->object(), Box::Pinned({1, 1}, {6, 6}, {26, 26})),
               engine::Sprite::Circle(1), palette::kAccent);
    // PRIVACY shares the bottom row with MAP and BALLS: it covers x from -150 to 150, while MAP
    // reaches from -240 to -20 and BALLS from 20 to 240. This panel and MainPanel must therefore
    // not be shown together.
    Object* settings = kit::Fill("SettingPanel", root);
    kit::WordButton("btnPrivacy", settings, Box::Pinned(kBottom, {0, 150}, {300, 84}), "PRIVACY",
                    palette::kInk.WithAlpha(0.7f), WidgetStyle());
    // The arrows hang on the root and not on MainPanel or SettingPanel, so hiding either panel
    // leaves them as they are.
    engine::ui::Button* left = kit::PillButton("btnLeft", root, Box::Pinned({0, 0.5f}, {20, 0}, {84, 84}),
                                               palette::kInk.WithAlpha(0.6f), WidgetStyle());
    icons::Back(&kit::FaceOf(*left), Box::Centred({0, 0}, {44, 44}), palette::kPaper);
    engine::ui::Button* right = kit::PillButton("btnRight", root, Box::Pinned({1, 0.5f}, {-20, 0}, {84, 84}),
                                                palette::kInk.WithAlpha(0.6f), WidgetStyle());
    // The same chevron, turned to point the other way.
    icons::Back(&kit::FaceOf(*right), Box::Centred({0, 0}, {44, 44}), palette::kPaper)
        ->transform()
        .SetLocalEulerAngles({0, 0, 180});
    // In the card's height of 140 the text ends 70 below the top and the bar starts at 96, which
    // leaves 26 between them. A taller text box would soon run into the bar.
    Object* unlock = kit::Card("UnlockCondition", root, Box::Pinned(kCentre, {0, 120}, {460, 140}),
                               CardRadius({460, 140}), palette::kInk.WithAlpha(0.8f), WidgetStyle());
    kit::Label(kit::Node("Text", unlock, Box::Pinned(kTop, {0, -20}, {420, 50})), "", 28, palette::kPaper);
    auto* progress = kit::Paint(kit::Node("Progress", unlock, Box::Pinned(kBottom, {0, 24}, {400, 20})),
                                engine::Sprite::RoundedRect({400, 20}, 10), palette::kAccent);
    progress->SetType(engine::ui::ImageType::Filled);
    progress->SetFillMethod(engine::FillMethod::Horizontal);
    return idle;
}

// The dim lies over the result card on purpose; the window stands below the card, so the completion
// line and the score stay in view while the countdown ring runs beside the buttons.
ContinuePanel* BuildContinuePanel(Object* parent, float cardBottom) {
    // `cardBottom` is the height of the result card's lower edge measured from the centre of the
    // parent, not from the bottom of the screen.
    Object* root = kit::Fill("ContinuePanel", parent);
    // First child, so the window draws over it. As a hit target it also catches presses outside
    // the window, which keeps the buttons underneath from reacting while the offer is open.
    Object* dim = kit::Fill("Dim", root);
    dim->AddComponent<engine::ui::DeliberateOverlay>();
    kit::Paint(dim, nullptr, engine::Color(0, 0, 0, 0.45f), true);
    root->AddComponent<engine::ui::FadeIn>();
    auto* panel = root->AddComponent<ContinuePanel>();
    constexpr glm::vec2 size{540, 280};
    // The anchor is the centre, so half the height is subtracted to place the top edge. With the
    // card's bottom at -140 the window's centre is -140 - 20 - 140 = -300 and its top is at -160,
    // a gap of 20.
    Object* window = kit::Card("Window", root, Box::Pinned(kCentre, {0, cardBottom - 20 - size.y / 2}, size),
                               CardRadius(size), palette::kPaper, WidgetStyle());
    kit::Label(kit::Node("Title", window, Box::Pinned(kTop, {0, -36}, {500, 60})), "CONTINUE?", 48,
               palette::kInk);
    auto* ring = kit::Paint(kit::Node("Progress", window, Box::Pinned({0, 0.5f}, {40, -20}, {110, 110})),
                            engine::Sprite::Ring(1, 0.16f), palette::kAccent);
    // A radial fill uncovers the ring by angle, so the countdown can run by changing the fill
    // amount alone.
    ring->SetType(engine::ui::ImageType::Filled);
    ring->SetFillMethod(engine::FillMethod::Radial360);
    ring->object().AddComponent<engine::ui::Figure>();
    kit::WordButton(
        "btnContinue", window, Box::Pinned({1, 0.5f}, {-30, 5}, {300, 80}), "WATCH VIDEO", palette::kAccent,
        WidgetStyle(), [panel] { panel->OnClickContinue(); }, panel);
    kit::WordButton(
        "btnClose", window, Box::Pinned({1, 0}, {-60, 20}, {240, 56}), "NO THANKS", palette::kMuted,
        WidgetStyle(), [panel] { panel->Hide(); }, panel);
    return panel;
}

ResultControl* BuildResult(Object* canvas) {
    Object* root = kit::Fill("Result", canvas);
    root->AddComponent<engine::ui::DeliberateOverlay>();
    // The tinted sheet accepts presses, so while the result is open nothing on the lower canvas,
    // such as the start button, can be tapped through it.
    kit::Paint(root, nullptr, engine::Color(0.05f, 0.06f, 0.1f, 0.35f), true);
    root->AddComponent<engine::ui::FadeIn>();
    kit::Fill("PanelA", root)->SetActive(false);
    // The card's size and height on the screen are also what places the continue window at the end
    // of this function, so changing either moves that window too.
    constexpr glm::vec2 card{540, 520};
    constexpr float cardY = 120;
    Object* panel = kit::Card("PanelB", root, Box::Pinned(kCentre, {0, cardY}, card), CardRadius(card),
                              palette::kPaper, WidgetStyle());
    // The success and failure lines occupy the same box, so at most one of them may be active at a
    // time.
    kit::Label(kit::Node("TxtSuccess", panel, Box::Pinned(kTop, {0, -30}, {500, 60})), "CLEARED!", 44,
               palette::kAccent);
    kit::Label(kit::Node("TxtFailure", panel, Box::Pinned(kTop, {0, -30}, {500, 60})), "SO CLOSE!", 44,
               palette::kInk);
    BuildGauge(panel, kTop, {0, -56}, 440, kInkRest, palette::kInk);
    kit::Label(kit::Node("Progress", panel, Box::Pinned(kTop, {0, -150}, {500, 60})), "", 40, palette::kInk);
    kit::Label(kit::Node("Caption", panel, Box::Pinned(kTop, {0, -225}, {500, 40})), "SCORE", 26,
               palette::kMuted);
    kit::Label(kit::Node("Score", panel, Box::Pinned(kTop, {0, -262}, {500, 130})), "", 110, palette::kInk);
    // The mirror of the counter over the play: the icon takes 20 to 56 from the left and the
    // left-aligned number starts at 68, so it grows to the right.
    Object* gems = kit::Node("Crystal", panel, Box::Pinned(kBottom, {0, 36}, {160, 56}));
    kit::Paint(kit::Node("Icon", gems, Box::Pinned({0, 0.5f}, {20, 0}, {36, 44})), Diamond(), palette::kGem);
    kit::Label(kit::Node("Text", gems, Box::Pinned({0, 0.5f}, {68, 0}, {90, 56})), "0", 38, palette::kInk,
               true, engine::ui::TextAnchor::MiddleLeft);
    // Created before the buttons, since their handlers capture this pointer.
    auto* result = root->AddComponent<ResultControl>();
    Object* ui = kit::Fill("Ui", root);
    Object* buttons = kit::Fill("Buttons", ui);
    // The lower row reaches from 180 to 260 above the bottom edge and NEXT starts at 300, leaving
    // 40 between the rows. RETRY and MAP, each 200 wide and centred 110 to either side, stand 20
    // apart.
    kit::WordButton(
        "btnNext", buttons, Box::Pinned(kBottom, {0, 300}, {360, 96}), "NEXT", palette::kAccent,
        WidgetStyle(), [result] { result->OnNextClick(); }, result);
    kit::WordButton(
        "btnRetry", buttons, Box::Pinned(kBottom, {-110, 180}, {200, 80}), "RETRY",
        palette::kInk.WithAlpha(0.8f), WidgetStyle(), [result] { result->OnRetryClick(); }, result);
    kit::WordButton(
        "btnMap", buttons, Box::Pinned(kBottom, {110, 180}, {200, 80}), "MAP", palette::kInk.WithAlpha(0.8f),
        WidgetStyle(), [result] { result->OnMapClick(); }, result);
    // Built last so that its dim lies over NEXT, RETRY and MAP and takes their presses. The second
    // argument is the card's lower edge: 120 - 260 = -140.
    BuildContinuePanel(root, cardY - card.y / 2);
    return result;
}

}  // namespace

// Meant to run once for a scene: it creates root objects without looking for existing ones, so a
// second call in the same scene would double them.
void BuildScene() {
    engine::RenderSettings::SetAmbientLight(engine::Color(0.55f, 0.55f, 0.6f));
    Object* game = Object::Create("GameMain");
    game->AddComponent<ABTest>();
    game->AddComponent<HapticManager>();
    game->AddComponent<UiSound>();
    // The services share one object with GameContent, whose fields are filled step by step below.
    // Code that reads a field must run after the step that sets it.
    auto* content = game->AddComponent<GameContent>();
    content->stageBuilder = game->AddComponent<StageBuilder>();
    content->inputManager = game->AddComponent<InputManager>();

    Object* cameraObject = Object::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetFieldOfView(48);
    camera->SetNearClipPlane(0.3f);
    camera->SetFarClipPlane(200);
    // The position comes first because LookAt derives the rotation from where the camera stands at
    // that moment. From 11.2 up and 13 back, the view tilts down by about 41 degrees towards the
    // origin.
    cameraObject->transform().SetPosition({0, 11.2f, -13});
    cameraObject->transform().LookAt({0, 0, 0});
    content->camaraControl = cameraObject->AddComponent<CameraControl>();

    Object* light = Object::Create("Directional Light");
    // For a directional light only the rotation counts, so no position is set.
    light->transform().SetEulerAngles({55, -30, 0});
    auto* sun = light->AddComponent<engine::Light>();
    sun->SetShadows(engine::LightShadows::Soft);
    sun->SetIntensity(1.0f);

    Object* trail = Object::Create("Trail");
    auto* trailRenderer = trail->AddComponent<engine::TrailRenderer>();
    // Width and opacity both run to zero while the colour stays white, so the tail thins and fades
    // out without a visible end or a change of tint.
    trailRenderer->SetStartWidth(0.5f);
    trailRenderer->SetEndWidth(0.0f);
    trailRenderer->SetStartColor(engine::Color(1, 1, 1, 0.55f));
    trailRenderer->SetEndColor(engine::Color(1, 1, 1, 0));
    content->playerTrail = trail->AddComponent<PlayerTrail>();

    // The idle screen comes after the Hud on the same canvas, so its buttons lie above the
    // full-screen start button and a tap on MAP or BALLS does not start the level.
    Object* canvas = kit::Canvas("Canvas", kReference, 0);
    content->hud = BuildHud(canvas);
    content->idleUI = BuildIdleUI(canvas);
    content->unlockPopup = kit::Fill("UnlockPopup", canvas)->AddComponent<UnlockPopup>();
    // The way back to the launcher, above every overlay.
    Object* back = kit::Canvas("BackCanvas", kReference, 20);
    engine::ui::Button* toLauncher =
        kit::PillButton("BackMM", kit::SafeArea(back), Box::Pinned(kTopLeft, {20, -28}, {76, 76}),
                        palette::kInk.WithAlpha(0.55f), WidgetStyle(), [] { launcher::MainAll::BackMM(); });
    icons::Back(&kit::FaceOf(*toLauncher), Box::Centred({0, 0}, {44, 44}), palette::kPaper);
    // If the template is not found, no particle object is made and `resultParticle` is not
    // assigned; the rest of the scene is still built.
    if (const engine::Template* particle = engine::Templates::Find("FX/ResultParticle"))
        content->resultParticle =
            engine::Instantiate(*particle)->GetComponentInChildren<engine::ParticleSystem>(true);

    // Order 10 puts the result over the play canvas at 0 and under the way back at 20. Between
    // canvases this number decides, not the order of creation, so building this one after
    // BackCanvas does no harm.
    Object* resultCanvas = kit::Canvas("ResultCanvas", kReference, 10);
    content->resultControl = BuildResult(resultCanvas);
    // Added once the fields above are set, so GameMain is not handed a half-filled content. New
    // parts that it needs belong before this point.
    auto* main = game->AddComponent<GameMain>();
    main->SetContent(content);
}

}  // namespace ballvornel
