/*
 * Brings up a headless world with the launcher's services, enters the game through the launcher,
 * and gives tests short ways to play it. Time passes only through Step, which runs frames of a
 * fixed length; the other helpers queue input or call the game and then step, so their effects are
 * visible on return. The accessors look up the live singletons at each call and so need the game's
 * scene to be loaded.
 */
#include "swishbolt_fixture.h"

#include "swishbolt_test_scene.h"

#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/ui/click_button.h"
#include "engine/ui/text.h"
#include "games/swishbolt/modes/normal_game_mode.h"
#include "games/swishbolt/rules/ball.h"
#include "games/swishbolt/rules/game_manager.h"
#include "games/swishbolt/rules/hoops_manager.h"
#include "games/swishbolt/rules/inventory_manager.h"
#include "games/swishbolt/screens/ui_manager.h"
#include "games/swishbolt/swishbolt.h"
#include "launcher/services/ads_pump.h"
#include "launcher/services/main_all.h"
#include "launcher/services/my_tip_view.h"

namespace swishbolt::test {

// The order matters: the world is reset before the scenes are registered, they must be known
// before the runtime starts, and the launcher's services must exist before the game is opened.
SwishboltTest::SwishboltTest() {
    ResetHeadlessWorld(1);
    RegisterScenes();
    RegisterWithLauncher();
    rt_.Start("Boot");

    services_ = games_test::AddLauncherServices();
    Step();
    launcher::MainAll::PlaySwishbolt();
    // The load, the scene's first frame (mode, pools), and the hoops' first frame.
    Step(3);
}

SwishboltTest::~SwishboltTest() {
    // Input is static, so touches left over from one test would otherwise reach the next.
    engine::Input::Reset();
}

void SwishboltTest::Step(int frames) {
    rt_.RunFrames(frames, kDt);
}

void SwishboltTest::RunSeconds(float seconds) {
    // The added half rounds to the nearest frame: 0.8 s gives 48 frames even if the division comes
    // out slightly below 48.
    Step(static_cast<int>(seconds / kDt + 0.5f));
}

void SwishboltTest::Tap(glm::vec2 screen) {
    engine::Input::PushTouch(0, engine::TouchAction::Down, screen.x, screen.y);
    Step();
    engine::Input::PushTouch(0, engine::TouchAction::Up, screen.x, screen.y);
    Step();
}

void SwishboltTest::TapField() {
    Tap(FieldTapPoint());
}

bool SwishboltTest::Click(const std::string& name) {
    bool clicked = engine::ui::ClickButtonByPath(name);
    // The frame runs even when no button was found, so a failed click still moves time on by one
    // frame.
    Step();
    return clicked;
}

void SwishboltTest::StartGame() {
    // A fatal assertion in a helper ends only the helper; the calling test goes on, with its
    // failure already recorded.
    ASSERT_TRUE(Click("Play"));
    RunSeconds(0.8f);
}

void SwishboltTest::Basket(bool swish) {
    ASSERT_TRUE(Mode().CurrentBall());
    ASSERT_TRUE(Mode().CurrentHoop());
    // Tells the manager directly, so neither the ball's flight nor the hoop's triggers take part.
    Manager().OnBallEnterHoop(Mode().CurrentBall(), Mode().CurrentHoop(), swish);
    // The next hoop slides in 0.3 s later.
    RunSeconds(0.5f);
}

void SwishboltTest::RunOutOfTime() {
    // Stops after 1800 frames, 30 s of play, so a timer that does not run down cannot hang the
    // test. The caller has to check how the run ended.
    for (int i = 0; i < 60 * 30 && Mode().Timer() > 0; ++i) Step();
}

void SwishboltTest::TouchGround() {
    // A ball resting on the floor may already have been reported by the floor itself.
    if (Mode().CurrentBall()) Mode().OnTouchGround(Mode().CurrentBall());
    Step();
}

void SwishboltTest::Ads(const std::string& word) {
    launcher::AdsPump::Script(word);
    Step();
}

std::string SwishboltTest::Toast() const {
    launcher::MyTipView* toast = launcher::MyTipView::Instance();
    return toast ? toast->Shown() : std::string();
}

GameManager& SwishboltTest::Manager() const {
    return *GameManager::Instance();
}
NormalGameMode& SwishboltTest::Mode() const {
    // The cast is unchecked and relies on the manager's normal mode really being a NormalGameMode.
    return *static_cast<NormalGameMode*>(Manager().NormalGameMode());
}
UIManager& SwishboltTest::Ui() const {
    return *UIManager::Instance();
}
HoopsManager& SwishboltTest::Hoops() const {
    return *HoopsManager::Instance();
}
InventoryManager& SwishboltTest::Inventory() const {
    return *InventoryManager::Instance();
}

engine::Object* SwishboltTest::Find(const std::string& path) const {
    return FindInScene(rt_, path);
}

bool SwishboltTest::IsShown(const std::string& path) const {
    return IsShownInScene(rt_, path);
}

}  // namespace swishbolt::test
