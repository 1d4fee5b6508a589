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
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "games/ballvornel/ball/camera_control.h"
#include "games/ballvornel/ball/player_trail.h"
#include "games/ballvornel/ballvornel.h"
#include "games/ballvornel/input/input_manager.h"
#include "games/ballvornel/level/stage_builder.h"
#include "games/ballvornel/play/game_content.h"
#include "games/ballvornel/play/game_main.h"
#include "games/ballvornel/rules/ab_test.h"
#include "games/ballvornel/scene/ui_parts.h"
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
#include "launcher/services/views/fade_in.h"

namespace ballvornel {

namespace {

using namespace ui_parts;
using engine::Object;
const glm::vec2 kTop(0.5f, 1), kBottom(0.5f, 0), kCentre(0.5f, 0.5f), kTopLeft(0, 1), kTopRight(1, 1);

void BuildGauge(Object* parent, glm::vec2 anchor, glm::vec2 at, float width) {
    Object* gauge = Node("ProgressGauge", parent, anchor, at, {width, 64});
    gauge->AddComponent<ProgressGauge>();
    float bar = width - 120;
    Paint(Node("BackBar", gauge, kCentre, {0, 0}, {bar, 18}), engine::Sprite::RoundedRect({bar, 18}, 9),
          engine::Color(1, 1, 1, 0.45f));
    auto* front = Paint(Node("FrontBar", gauge, kCentre, {0, 0}, {bar, 18}),
                        engine::Sprite::RoundedRect({bar, 18}, 9), palette::kAccent);
    front->SetType(engine::ui::ImageType::Filled);
    front->SetFillMethod(engine::FillMethod::Horizontal);
    Paint(Node("LeftOctagon", gauge, {0, 0.5f}, {0, 0}, {60, 60}), engine::Sprite::Circle(1),
          palette::kAccent);
    Paint(Node("RightOctagon", gauge, {1, 0.5f}, {0, 0}, {60, 60}), engine::Sprite::Circle(1),
          engine::Color(1, 1, 1, 0.45f));
    Label(Node("Level", gauge, {0, 0.5f}, {0, 0}, {60, 60}), "", 26, palette::kPaper);
    Label(Node("NextLevel", gauge, {1, 0.5f}, {0, 0}, {60, 60}), "", 26, palette::kPaper);
}

void BuildGemCounter(Object* parent, glm::vec2 anchor, glm::vec2 at) {
    Object* crystal = Node("Crystal", parent, anchor, at, {150, 56});
    Paint(Node("Icon", crystal, {1, 0.5f}, {-4, 0}, {36, 44}), Diamond(), palette::kGem);
    Label(Node("Text", crystal, {1, 0.5f}, {-50, 0}, {100, 56}), "0", 38, palette::kPaper, true,
          engine::ui::TextAnchor::MiddleRight);
}

Hud* BuildHud(Object* canvas) {
    Object* root = Fill("Hud", canvas);
    Object* safe = Fill("SafeArea", root);
    safe->AddComponent<SafeAreaResize>()->SetContent(safe->GetComponent<engine::ui::RectTransform>());
    // The start button covers the play field: the first tap on it starts the level.
    Object* start = Fill("btnStart", safe);
    Paint(start, nullptr, engine::Color(1, 1, 1, 0), true);
    auto* hud = root->AddComponent<Hud>();
    start->AddComponent<engine::ui::Button>()->Clicked().AddListener([hud] { hud->OnClickStart(); });
    BuildGauge(safe, kTop, {0, -96}, 460);
    Label(Node("Score", safe, kTop, {0, -170}, {400, 90}), "0", 78, palette::kPaper);
    Label(Node("BestScore", safe, kTop, {0, -240}, {400, 40}), "", 26, palette::kPaper.WithAlpha(0.8f));
    BuildGemCounter(safe, kTopRight, {-24, -24});
    Label(Node("txtNotification", safe, kBottom, {0, 190}, {560, 60}), "", 36, palette::kPaper);
    Object* popup = Node("ScorePopup", safe, kCentre, {0, 0}, {200, 60});
    Label(popup, "", 44, palette::kPaper);
    popup->AddComponent<GetScoreTextAnimation>();
    return hud;
}

IdleUI* BuildIdleUI(Object* canvas) {
    Object* root = Fill("IdleUI", canvas);
    auto* idle = root->AddComponent<IdleUI>();
    PillButton("btnSetting", root, kTopLeft, {112, -38}, {120, 56}, "MENU", palette::kInk.WithAlpha(0.55f),
               nullptr);
    Object* main = Fill("MainPanel", root);
    Label(Node("Title", main, kCentre, {0, -300}, {560, 70}), "TAP TO START", 44, palette::kPaper);
    PillButton("btnMap", main, kBottom, {-130, 150}, {220, 84}, "MAP", palette::kInk.WithAlpha(0.7f),
               nullptr);
    engine::ui::Button* shop = PillButton("btnShop", main, kBottom, {130, 150}, {220, 84}, "BALLS",
                                          palette::kInk.WithAlpha(0.7f), nullptr);
    // The new-achievement dot rides on the shop button's corner.
    Paint(Node("Notification", &shop->object(), {1, 1}, {6, 6}, {26, 26}), engine::Sprite::Circle(1),
          palette::kAccent);
    Object* settings = Fill("SettingPanel", root);
    PillButton("btnPrivacy", settings, kBottom, {0, 150}, {300, 84}, "PRIVACY", palette::kInk.WithAlpha(0.7f),
               nullptr);
    PillButton("btnLeft", root, {0, 0.5f}, {20, 0}, {84, 84}, "<", palette::kInk.WithAlpha(0.6f), nullptr);
    PillButton("btnRight", root, {1, 0.5f}, {-20, 0}, {84, 84}, ">", palette::kInk.WithAlpha(0.6f), nullptr);
    Object* unlock =
        Card("UnlockCondition", root, kCentre, {0, 120}, {460, 140}, palette::kInk.WithAlpha(0.8f));
    Label(Node("Text", unlock, kTop, {0, -20}, {420, 50}), "", 28, palette::kPaper);
    auto* progress = Paint(Node("Progress", unlock, kBottom, {0, 24}, {400, 20}),
                           engine::Sprite::RoundedRect({400, 20}, 10), palette::kAccent);
    progress->SetType(engine::ui::ImageType::Filled);
    progress->SetFillMethod(engine::FillMethod::Horizontal);
    return idle;
}

ContinuePanel* BuildContinuePanel(Object* parent) {
    Object* root = Fill("ContinuePanel", parent);
    Paint(root, nullptr, engine::Color(0, 0, 0, 0.45f), true);
    root->AddComponent<launcher::FadeIn>();
    auto* panel = root->AddComponent<ContinuePanel>();
    Object* window = Card("Window", root, kCentre, {0, 0}, {500, 420}, palette::kPaper);
    Label(Node("Title", window, kTop, {0, -40}, {460, 60}), "CONTINUE?", 48, palette::kInk);
    auto* ring = Paint(Node("Progress", window, kCentre, {0, 30}, {120, 120}), engine::Sprite::Ring(1, 0.16f),
                       palette::kAccent);
    ring->SetType(engine::ui::ImageType::Filled);
    ring->SetFillMethod(engine::FillMethod::Radial360);
    PillButton("btnContinue", window, kBottom, {0, 110}, {340, 88}, "WATCH VIDEO", palette::kAccent,
               [panel] { panel->OnClickContinue(); });
    PillButton("btnClose", window, kBottom, {0, 28}, {240, 64}, "NO THANKS", palette::kMuted,
               [panel] { panel->Hide(); });
    return panel;
}

ResultControl* BuildResult(Object* canvas) {
    Object* root = Fill("Result", canvas);
    Paint(root, nullptr, engine::Color(0.05f, 0.06f, 0.1f, 0.35f), true);
    root->AddComponent<launcher::FadeIn>();
    Fill("PanelA", root)->SetActive(false);
    Object* panel = Card("PanelB", root, kCentre, {0, 120}, {540, 520}, palette::kPaper);
    Label(Node("TxtSuccess", panel, kTop, {0, -30}, {500, 60}), "CLEARED!", 44, palette::kAccent);
    Label(Node("TxtFailure", panel, kTop, {0, -30}, {500, 60}), "SO CLOSE!", 44, palette::kInk);
    BuildGauge(panel, kTop, {0, -56}, 440);
    Label(Node("Progress", panel, kTop, {0, -150}, {500, 60}), "", 40, palette::kInk);
    Label(Node("Caption", panel, kTop, {0, -225}, {500, 40}), "SCORE", 26, palette::kMuted);
    Label(Node("Score", panel, kTop, {0, -262}, {500, 130}), "", 110, palette::kInk);
    Object* gems = Node("Crystal", panel, kBottom, {0, 36}, {160, 56});
    Paint(Node("Icon", gems, {0, 0.5f}, {20, 0}, {36, 44}), Diamond(), palette::kGem);
    Label(Node("Text", gems, {0, 0.5f}, {68, 0}, {90, 56}), "0", 38, palette::kInk, true,
          engine::ui::TextAnchor::MiddleLeft);
    auto* result = root->AddComponent<ResultControl>();
    Object* ui = Fill("Ui", root);
    Object* buttons = Fill("Buttons", ui);
    PillButton("btnNext", buttons, kBottom, {0, 300}, {360, 96}, "NEXT", palette::kAccent,
               [result] { result->OnNextClick(); });
    PillButton("btnRetry", buttons, kBottom, {-110, 180}, {200, 80}, "RETRY", palette::kInk.WithAlpha(0.8f),
               [result] { result->OnRetryClick(); });
    PillButton("btnMap", buttons, kBottom, {110, 180}, {200, 80}, "MAP", palette::kInk.WithAlpha(0.8f),
               [result] { result->OnMapClick(); });
    BuildContinuePanel(root);
    return result;
}

}  // namespace

void BuildScene() {
    engine::RenderSettings::SetAmbientLight(engine::Color(0.55f, 0.55f, 0.6f));
    Object* game = Object::Create("GameMain");
    game->AddComponent<ABTest>();
    game->AddComponent<HapticManager>();
    game->AddComponent<UiSound>();
    auto* content = game->AddComponent<GameContent>();
    content->stageBuilder = game->AddComponent<StageBuilder>();
    content->inputManager = game->AddComponent<InputManager>();

    Object* cameraObject = Object::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetFieldOfView(48);
    camera->SetNearClipPlane(0.3f);
    camera->SetFarClipPlane(200);
    cameraObject->transform().SetPosition({0, 11.2f, -13});
    cameraObject->transform().LookAt({0, 0, 0});
    content->camaraControl = cameraObject->AddComponent<CameraControl>();

    Object* light = Object::Create("Directional Light");
    light->transform().SetEulerAngles({55, -30, 0});
    auto* sun = light->AddComponent<engine::Light>();
    sun->SetShadows(engine::LightShadows::Soft);
    sun->SetIntensity(1.0f);

    Object* trail = Object::Create("Trail");
    auto* trailRenderer = trail->AddComponent<engine::TrailRenderer>();
    trailRenderer->SetStartWidth(0.5f);
    trailRenderer->SetEndWidth(0.0f);
    trailRenderer->SetStartColor(engine::Color(1, 1, 1, 0.55f));
    trailRenderer->SetEndColor(engine::Color(1, 1, 1, 0));
    content->playerTrail = trail->AddComponent<PlayerTrail>();

    Object* canvas = ScreenCanvas("Canvas", 0);
    content->hud = BuildHud(canvas);
    content->idleUI = BuildIdleUI(canvas);
    content->unlockPopup = Fill("UnlockPopup", canvas)->AddComponent<UnlockPopup>();
    // The way back to the launcher, above every overlay.
    Object* back = ScreenCanvas("BackCanvas", 20);
    PillButton("BackMM", back, kTopLeft, {20, -28}, {76, 76}, "<", palette::kInk.WithAlpha(0.55f),
               [] { launcher::MainAll::BackMM(); });
    if (const engine::Template* particle = engine::Templates::Find("FX/ResultParticle"))
        content->resultParticle =
            engine::Instantiate(*particle)->GetComponentInChildren<engine::ParticleSystem>(true);

    Object* resultCanvas = ScreenCanvas("ResultCanvas", 10);
    content->resultControl = BuildResult(resultCanvas);
    auto* main = game->AddComponent<GameMain>();
    main->SetContent(content);
}

}  // namespace ballvornel
