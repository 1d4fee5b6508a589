/*
 * Boots the launcher and the game on a headless runtime, then lets a test drive play by stepping
 * fixed frames. The constructor prepares preferences, clock and scenes before the runtime starts,
 * adds the launcher's services, and enters the game through the launcher. Nothing advances between
 * calls, so helpers that act on buttons or ads step a frame themselves, while DropIntoGoal only
 * places the ball and leaves the stepping to its caller. The accessors reach the running game
 * through GameMain's instance and need it loaded.
 */
#include "ballvornel_fixture.h"

#include "games/game_test_scene.h"

#include <chrono>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics3d/body.h"
#include "engine/prefs/pref_store.h"
#include "engine/prefs/prefs.h"
#include "engine/render/screen.h"
#include "engine/resources/templates.h"
#include "engine/time/clock.h"
#include "engine/ui/click_button.h"
#include "engine/ui/text.h"
#include "games/ballvornel/ball/player_control.h"
#include "games/ballvornel/ballvornel.h"
#include "games/ballvornel/data/user_data_util.h"
#include "games/ballvornel/play/game_content.h"
#include "games/ballvornel/play/game_logic_separated.h"
#include "games/ballvornel/play/game_main.h"
#include "games/ballvornel/stage/stage.h"
#include "games/ballvornel/stage/stage_shape.h"
#include "launcher/services/ads_pump.h"
#include "launcher/services/game_registry.h"
#include "launcher/services/main_all.h"
#include "launcher/services/my_tip_view.h"
#include "launcher/services/physics_settings.h"

namespace ballvornel::test {

BallVornelTest::BallVornelTest(int level, int mapLevel, glm::ivec2 screen) {
    games_test::ResetHeadlessWorld(1);
    engine::Screen::SetWindowSize(screen.x, screen.y);
    if (level != 0) engine::Prefs::SetInt(UserDataUtil::kLevelKey, level);
    // A fixed time makes date-dependent behaviour the same on every run; the destructor hands the
    // clock back to the system.
    engine::Clock::Set(std::chrono::system_clock::time_point(std::chrono::seconds(1'800'000'000)));
    RegisterScenes();
    RegisterWithLauncher();
    UserDataUtil::ResetAll();
    // This is static and outlives a test, so it is written even when it is 0, or an earlier test's
    // pick would carry over.
    GameMain::s_Level = mapLevel;
    rt_.Start("Boot");

    games_test::AddLauncherServices();
    Step();
    launcher::MainAll::PlayBallVornel();
    Step(2);
}

BallVornelTest::~BallVornelTest() {
    engine::Input::Reset();
    engine::Clock::UseSystem();
    launcher::PhysicsSettings::ApplyDefaults();
}

void BallVornelTest::Step(int frames) {
    rt_.RunFrames(frames, kDt);
}

void BallVornelTest::RunSeconds(float seconds) {
    // Adding a half rounds to the nearest frame: 0.5 s is 30 frames even if the division comes out
    // slightly under 30.
    Step(static_cast<int>(seconds / kDt + 0.5f));
}

bool BallVornelTest::Click(const std::string& name) {
    // The frame runs even when the click failed, so a false result still advances the game.
    bool clicked = engine::ui::ClickButtonByPath(name);
    Step();
    return clicked;
}

void BallVornelTest::StartPlay() {
    // A failed assertion leaves only this helper, and the test body carries on after it.
    ASSERT_TRUE(Click("btnStart"));
}

void BallVornelTest::Ads(const std::string& word) {
    launcher::AdsPump::Script(word);
    Step();
}

std::string BallVornelTest::Toast() const {
    launcher::MyTipView* toast = launcher::MyTipView::Instance();
    return toast ? toast->Shown() : std::string();
}

GameContent& BallVornelTest::Content() const {
    return *GameMain::Instance()->Content();
}

GameLogicSeparated& BallVornelTest::Logic() const {
    // The cast is unchecked, so it holds only while the running logic is a GameLogicSeparated.
    return *static_cast<GameLogicSeparated*>(GameMain::Instance()->Logic());
}

Stage* BallVornelTest::CurrentStage() const {
    return Content().stage.get();
}

glm::vec3 BallVornelTest::BallPosition() const {
    PlayerControl* ball = Content().playerControl.get();
    // Without a ball the answer is the origin, which a caller cannot tell from a ball lying there.
    return ball ? ball->transform().Position() : glm::vec3(0);
}

engine::Object* BallVornelTest::Find(const std::string& path) const {
    return games_test::FindInScene(rt_, path);
}

bool BallVornelTest::IsShown(const std::string& path) const {
    return games_test::IsShownInScene(rt_, path);
}

}  // namespace ballvornel::test

namespace ballvornel::test {

void BallVornelTest::DropIntoGoal() {
    Stage* stage = CurrentStage();
    ASSERT_NE(stage, nullptr);
    StageShape* shape = stage->CurrentShape();
    ASSERT_NE(shape, nullptr);
    auto* body = Content().playerControl->object().GetComponent<engine::Body>();
    body->SetPosition(shape->GetGoalPosition() + glm::vec3(0, 0.3f, 0));
    // Replaces whatever roll the ball had, so it goes straight down: 5 units a second is about
    // 0.083 a frame, which covers the 0.3 above the goal in about four frames.
    body->SetVelocity({0, -5, 0});
}

void BallVornelTest::ClearLevel() {
    // At most 40 rounds of half a second, 20 simulated seconds. Running out reports nothing, so a
    // test that needs the level cleared must check the state afterwards.
    for (int guard = 0; guard < 40 && Logic().State() == GameLogicSeparated::GameState::Playing; ++guard) {
        Stage* stage = CurrentStage();
        // While the stage is changing shapes the ball is left alone and only time passes; a later
        // round drops it into the next goal.
        if (stage->TransitionState() == Stage::State::Idle) DropIntoGoal();
        RunSeconds(0.5f);
    }
}

void BallVornelTest::LoseBall() {
    auto* body = Content().playerControl->object().GetComponent<engine::Body>();
    // Six units sideways puts the ball beside the shape. Its velocity is kept, and the wait below
    // ends after 120 frames, two seconds, or as soon as play stops.
    body->SetPosition(CurrentStage()->CurrentShape()->transform().Position() + glm::vec3(6, 0.5f, 0));
    for (int i = 0; i < 120 && Logic().State() == GameLogicSeparated::GameState::Playing; ++i) Step();
}

}  // namespace ballvornel::test
