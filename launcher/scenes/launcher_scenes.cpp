/*
 * Builds the launcher's screens in functions that the scene list keeps by name. The launcher's own
 * builders here start from Screen, add their widgets and attach the component that drives the
 * screen, handing it the bar or label it updates. Registration runs in three steps: the launcher's
 * scenes, then placeholders for games whose scene is absent, then the wrapping of all entries with
 * the services. Each later step works on the entries the earlier ones left, so the order matters.
 */
#include "launcher/scenes/launcher_scenes.h"

#include <cmath>
#include <numbers>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/fade_in.h"
#include "engine/ui/icons.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_kit.h"
#include "launcher/scenes/back_to_launcher.h"
#include "launcher/scenes/game_icons.h"
#include "launcher/scenes/hud_fps.h"
#include "launcher/scenes/loading_back_mm.h"
#include "launcher/scenes/logo.h"
#include "launcher/scenes/looogo.h"
#include "launcher/scenes/main_menu.h"
#include "launcher/scenes/pulse.h"
#include "launcher/services/main_all.h"
#include "launcher/services/services.h"
#include "launcher/services/views/backdrop.h"
#include "launcher/services/views/palette.h"
#include "launcher/services/views/widget_style.h"

namespace launcher {

namespace kit = engine::ui::kit;
namespace icons = engine::ui::icons;

namespace {

// A screen of the launcher: a canvas with the night-sky backdrop that fades in, and its safe area.
engine::Object* Screen(const std::string& name, engine::Object** safe) {
    engine::Object* canvas = kit::Canvas(name, kReference, 0);
    Backdrop(canvas);
    canvas->AddComponent<engine::ui::FadeIn>();
    *safe = kit::SafeArea(canvas);
    return canvas;
}

// Seven dots, one per game colour, around a play button: the collection's mark.
void LogoMark(engine::Object* parent, glm::vec2 centre, float size) {
    engine::Object* mark = kit::Node("Mark", parent, kit::Box::At({0.5f, 0.5f}, centre, glm::vec2(size)));
    for (int i = 0; i < MainAll::kGameCount; ++i) {
        // Starts at the top and goes clockwise, because the step is subtracted: 90 degrees, then
        // about 38.6, and so on by 360 / 7.
        float a = std::numbers::pi_v<float> / 2 - i * 2 * std::numbers::pi_v<float> / MainAll::kGameCount;
        // With centres at 0.38 and a dot radius of 0.1, the dots stay inside the mark (0.48 of
        // 0.5) and clear of the core, whose radius is 0.22.
        glm::vec2 at = 0.38f * size * glm::vec2(std::cos(a), std::sin(a));
        engine::Object* dot = kit::Node("Dot", mark, kit::Box::At({0.5f, 0.5f}, at, glm::vec2(0.2f * size)));
        kit::Paint(dot, kit::Disc(), palette::kGame[i]);
    }
    engine::Object* core =
        kit::Node("Core", mark, kit::Box::At({0.5f, 0.5f}, {0, 0}, glm::vec2(0.44f * size)));
    kit::Paint(core, kit::Disc(), palette::kText);
    icons::Play(core, kit::Box::At({0.5f, 0.5f}, {0.02f * size, 0}, glm::vec2(0.26f * size)),
                palette::kSkyTop);
}

void Title(engine::Object* parent, float y, int size) {
    engine::Object* title =
        kit::Node("Title", parent, kit::Box::At({0.5f, 0.5f}, {0, y}, {1000, size * 1.4f}));
    kit::Label(title, "ARCADE SEVEN", size, palette::kText);
    // The subtitle's distance grows with the title. At size 96 the title's box ends 67.2 below y
    // and the subtitle's begins 75.6 below it; under size 75 the two boxes would overlap.
    engine::Object* sub =
        kit::Node("Subtitle", parent, kit::Box::At({0.5f, 0.5f}, {0, y - size * 1.1f}, {1000, 60}));
    kit::Label(sub, "seven one-touch games", 40, palette::kTextSoft, false);
}

// A rounded track with a rounded bar inside it, as the loading screens show progress.
engine::Object* Track(engine::Object* parent, float y, engine::Object** inner) {
    glm::vec2 size{720, 44};
    engine::Object* track = kit::Node("Progress", parent, kit::Box::At({0.5f, 0.5f}, {0, y}, size));
    kit::Paint(track, kit::Rounded(size, 22), palette::kCard);
    engine::Object* area = kit::Fill("Area", track, 6);
    *inner = kit::Fill("Bar", area);
    // The sprite has the size of the full bar, the 720 by 44 track less 6 on every side, so these
    // numbers must change together with the track and the inset.
    kit::Paint(*inner, kit::Rounded({708, 32}, 16), palette::kAccent);
    return track;
}

void BuildSplash() {
    engine::Object* safe = nullptr;
    engine::Object* canvas = Screen("Splash", &safe);
    canvas->AddComponent<Logo>();
    LogoMark(safe, {0, 160}, 420);
    Title(safe, -170, 96);
    // HUDFps destroys the object it sits on, so on the canvas it would take the whole splash with
    // it.
    engine::Object* hud = engine::Object::Create("HUDFps");
    hud->AddComponent<HUDFps>();
}

void BuildLoading() {
    engine::Object* safe = nullptr;
    engine::Object* canvas = Screen("Loading", &safe);
    LogoMark(safe, {0, 260}, 300);
    Title(safe, -10, 80);
    engine::Object* bar = nullptr;
    engine::Object* track = Track(safe, -300, &bar);
    // The scrollbar serves as a progress bar: its handle is the bar and its size the share done,
    // so it starts at 0 and takes no input. Looogo moves it from then on.
    auto* scroll = track->AddComponent<engine::ui::Scrollbar>();
    scroll->SetInteractable(false);
    scroll->SetHandleRect(&engine::ui::RequireRect(*bar));
    scroll->SetSize(0);
    kit::Label(kit::Node("Caption", safe, kit::Box::At({0.5f, 0.5f}, {0, -380}, {720, 60})), "Loading...", 36,
               palette::kTextSoft, false);
    canvas->AddComponent<Looogo>()->SetBar(scroll);
}

void BuildBackToMenu() {
    engine::Object* safe = nullptr;
    engine::Object* canvas = Screen("LoadingBackMM", &safe);
    auto* screen = canvas->AddComponent<LoadingBackMM>();
    LogoMark(safe, {0, 220}, 300);
    engine::Object* bar = nullptr;
    engine::Object* track = Track(safe, -120, &bar);
    // Same track as the loading screen, but driven as a slider whose fill is the bar, since
    // LoadingBackMM reports progress as a slider value.
    auto* slider = track->AddComponent<engine::ui::Slider>();
    slider->SetInteractable(false);
    slider->SetFillRect(&engine::ui::RequireRect(*bar));
    slider->SetValue(0);
    engine::Object* label = kit::Node("Label", safe, kit::Box::At({0.5f, 0.5f}, {0, -230}, {900, 80}));
    auto* text = kit::Label(label, LoadingBackMM::kLoadingText, 52, palette::kText);
    label->AddComponent<Pulse>();
    screen->SetWidgets(slider, text);
    // The whole screen is the touch button.
    engine::Object* touch = kit::Fill("TouchToContinue", canvas);
    kit::Paint(touch, nullptr, engine::Color::Clear(), true);
    // The handler holds a Ref and tests it, so a click after the screen is gone does nothing.
    // Touches during the wait do arrive here; Close turns them down.
    auto* button = kit::Clickable(touch, WidgetStyle(), [screen = engine::Ref<LoadingBackMM>(screen)] {
        if (screen) screen->Close();
    });
    // Keeps the full-screen button at its normal size while it is pressed.
    button->SetPressedScale(1.0f);
}

void BuildMainScene() {
    engine::Object* safe = nullptr;
    engine::Object* canvas = Screen("MainScene", &safe);
    // No widgets are needed, as this component leaves the scene when it starts.
    canvas->AddComponent<BackToLauncher>();
}

// A game that is not in this build yet: its colours, its icon, and the way back.
void BuildPlaceholder(int index) {
    engine::Object* canvas = kit::Canvas(MainAll::GameName(index), kReference, 0);
    engine::Object* sky = kit::Fill("Backdrop", canvas);
    engine::Color accent = palette::kGame[index];
    // The gradient already holds the colours, so it is painted with plain white.
    kit::Paint(sky, kit::VerticalGradient(palette::Lighter(accent, 0.15f), palette::Darker(accent, 0.45f)),
               engine::Color::White());
    canvas->AddComponent<engine::ui::FadeIn>();
    engine::Object* safe = kit::SafeArea(canvas);
    engine::Object* badge = kit::Card("Badge", safe, kit::Box::At({0.5f, 0.5f}, {0, 220}, {460, 460}), 110,
                                      palette::Darker(accent, 0.8f), WidgetStyle());
    GameIcon(index, badge, kit::Box::At({0.5f, 0.5f}, {0, 0}, {340, 340}));
    kit::Label(kit::Node("Name", safe, kit::Box::At({0.5f, 0.5f}, {0, -110}, {1000, 130})),
               MainAll::GameName(index), 96, palette::kText);
    kit::Label(kit::Node("Soon", safe, kit::Box::At({0.5f, 0.5f}, {0, -220}, {1000, 70})), "Coming soon", 48,
               palette::kText.WithAlpha(0.8f), false);
    // Anchored to the top left corner with a margin of 40; a radius of 75 on a side of 150 makes
    // the card round.
    engine::Object* back = kit::Card("BackMM", safe, {{0, 1}, {0, 1}, {0, 1}, {40, -40}, {150, 150}}, 75,
                                     palette::Darker(accent, 0.7f), WidgetStyle());
    icons::Back(back, kit::Box::At({0.5f, 0.5f}, {0, 0}, {110, 110}), palette::kText);
    kit::Clickable(back, WidgetStyle(), [] { MainAll::BackMM(); });
}

}  // namespace

void RegisterLauncherScenes() {
    // The order is fixed: Logo opens the loading screen by build position 1, not by name, so
    // nothing may come before these two entries.
    engine::SceneList::Add(kSplashScene, BuildSplash);
    engine::SceneList::Add(kLoadingScene, BuildLoading);
    engine::SceneList::Add(kMenuScene, BuildMainMenu);
    engine::SceneList::Add(kBackScene, BuildBackToMenu);
    engine::SceneList::Add(kMainScene, BuildMainScene);
}

void RegisterPlaceholderScenes() {
    for (int index = 0; index < MainAll::kGameCount; ++index) {
        std::string scene = MainAll::SceneOf(index);
        // A scene that a game has registered itself is left alone. The index is captured by value
        // because the builder runs long after this loop has ended.
        if (engine::SceneList::IndexOf(scene) < 0)
            engine::SceneList::Add(scene, [index] { BuildPlaceholder(index); });
    }
}

void RequireServicesInEveryScene() {
    for (int i = 0; i < engine::SceneList::Count(); ++i) {
        // Relies on Add replacing the entry of the same name: the loop reads Count on every turn,
        // so if Add appended instead, it would never end. Scenes registered after this call are
        // not wrapped, and a second call would wrap the same builders again.
        const engine::SceneList::Entry* entry = engine::SceneList::At(i);
        engine::SceneList::Add(entry->name, Services::With(entry->build));
    }
}

}  // namespace launcher
