/*
 * Runs the game without a display for tests: construction resets the world and starts the scene,
 * and the helpers then act by queuing touches, clicking buttons or moving balls. Those that let
 * time pass do so through Step, which runs whole frames of kDt, so a touch is pushed before the
 * frame meant to read it. Components are looked up afresh at each call, so the accessors still
 * work after Reload.
 */
#include "twistpath_fixture.h"

#include <cmath>

#include "games/game_test_scene.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "engine/render/screen.h"
#include "engine/ui/click_button.h"
#include "engine/ui/text.h"
#include "games/twistpath/play/game_mgr.h"
#include "games/twistpath/play/game_system.h"
#include "games/twistpath/play/level_mgr.h"
#include "games/twistpath/play/maze.h"
#include "games/twistpath/play/twistpath_ball.h"
#include "games/twistpath/pool/pool.h"
#include "games/twistpath/rules/stored_records.h"
#include "games/twistpath/screens/ui_mgr.h"
#include "games/twistpath/twistpath.h"
#include "sight_pilot.h"

namespace twistpath::test {

namespace {
constexpr float kTwoPi = 6.28318530718f;

template <class T>
T& Only() {
    T* found = engine::FindObjectOfType<T>(true);
    if (!found) throw std::runtime_error("missing component");
    return *found;
}
}  // namespace

TwistpathTest::TwistpathTest() {
    games_test::ResetHeadlessWorld(5);
    RegisterScenes();
    rt_.Start(kSceneName);
    Step(2);
}

// Input is shared by the whole process, so a finger left down would carry over into the next test.
TwistpathTest::~TwistpathTest() {
    engine::Input::Reset();
}

void TwistpathTest::StoreLevel(int level) {
    engine::Prefs::SetInt(StoredRecords::kLevel, level);
}

void TwistpathTest::Reload() {
    engine::SceneManager::LoadScene(kSceneName);
    Step(3);
}

void TwistpathTest::Step(int frames) {
    rt_.RunFrames(frames, kDt);
}

void TwistpathTest::RunSeconds(float seconds) {
    // Adding a half rounds to the nearest frame: a quotient of 59.9999 gives 60, not 59.
    Step(static_cast<int>(seconds / kDt + 0.5f));
}

// The finger keeps its angle between calls, so a second drag starts where the last one ended. Half
// a second at 0.25 turns per second sweeps 45 degrees; the press and the release each take one
// more frame.
void TwistpathTest::Circle(float seconds, float turnsPerSecond, float radius) {
    const glm::vec2 centre{engine::Screen::Width() / 2.0f, engine::Screen::Height() / 2.0f};
    const float r = radius * static_cast<float>(engine::Screen::Height());
    auto point = [&] { return centre + r * glm::vec2(std::sin(angle_), std::cos(angle_)); };
    glm::vec2 at = point();
    engine::Input::PushTouch(0, engine::TouchAction::Down, at.x, at.y);
    Step();
    const int frames = static_cast<int>(seconds / kDt + 0.5f);
    for (int i = 0; i < frames; ++i) {
        angle_ += turnsPerSecond * kTwoPi * kDt;
        at = point();
        engine::Input::PushTouch(0, engine::TouchAction::Move, at.x, at.y);
        Step();
    }
    engine::Input::PushTouch(0, engine::TouchAction::Up, at.x, at.y);
    Step();
}

// Ends early at the finish; the state is read again after the lift's frame for the result.
bool TwistpathTest::PlayLevel(float seconds) {
    SightPilot pilot;
    for (int frame = 0; frame < static_cast<int>(seconds / kDt); ++frame) {
        if (System().GetGameState() == GameState::finish) break;
        pilot.Touch();
        Step();
    }
    pilot.Lift();
    Step();
    return System().GetGameState() == GameState::finish;
}

bool TwistpathTest::Click(const std::string& name) {
    const bool clicked = engine::ui::ClickButtonByPath(name);
    Step();
    return clicked;
}

void TwistpathTest::EmptyMaze(int keep) {
    // Balls still to spawn would escape the move below, so spawning has to end first.
    Maze& maze = MazeAt(Manager().CurrentMaze());
    while (maze.IsSpawning()) Step();
    const float below = maze.transform().Position().y - 30;
    const auto balls = maze.BallsList();
    // The first keep balls of the list stay: with keep 1 and five balls, indices 1 to 4 drop out.
    for (size_t i = static_cast<size_t>(keep); i < balls.size(); ++i)
        if (TwistpathBall* ball = balls[i].get()) ball->transform().SetPosition({0, below, 0});
    Step(2);
}

void TwistpathTest::ClearSubLevel() {
    EmptyMaze();
    RunSeconds(1.2f);
}

GameSystem& TwistpathTest::System() const {
    return Only<GameSystem>();
}
GameMgr& TwistpathTest::Manager() const {
    return Only<GameMgr>();
}
LevelMgr& TwistpathTest::Levels() const {
    return Only<LevelMgr>();
}
UIMgr& TwistpathTest::Ui() const {
    return Only<UIMgr>();
}
Pool& TwistpathTest::Balls() const {
    return *engine::FindObject("BallsPool")->GetComponent<Pool>();
}
Maze& TwistpathTest::MazeAt(int index) const {
    return *engine::FindObject("Maze" + std::to_string(index))->GetComponent<Maze>();
}

engine::Object* TwistpathTest::Find(const std::string& path) const {
    return games_test::FindInScene(rt_, path);
}

// A missing object or one without a Text gives an empty string, just as an empty caption does.
std::string TwistpathTest::TextOf(const std::string& path) const {
    engine::Object* o = Find(path);
    auto* text = o ? o->GetComponent<engine::ui::Text>() : nullptr;
    return text ? text->GetText() : "";
}

bool TwistpathTest::IsShown(const std::string& path) const {
    return games_test::IsShownInScene(rt_, path);
}

}  // namespace twistpath::test
