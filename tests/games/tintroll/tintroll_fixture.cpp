/*
 * Boots the game in a headless engine, entering it through the launcher, and lets tests play it by
 * pushed touches and keys. Time passes only when frames are run: swipes, taps, clicks and reloads
 * run their own, while key presses wait for the test's next step. The constructor has to put
 * levels and preferences in place before the runtime starts, and the destructor puts the asset
 * root back. Scene objects are looked up afresh at each call, so a test should ask again after a
 * reload and not keep an old reference.
 */
#include "tintroll_fixture.h"

#include <fstream>
#include <stdexcept>
#include <unistd.h>

#include "games/game_test_scene.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/resources/resources.h"
#include "engine/ui/click_button.h"
#include "engine/ui/text.h"
#include "games/tintroll/ball/player.h"
#include "games/tintroll/ball/tintroll_player_controller.h"
#include "games/tintroll/config/game_config.h"
#include "games/tintroll/grid/grid_manager.h"
#include "games/tintroll/grid/tile.h"
#include "games/tintroll/grid/tintroll_grid.h"
#include "games/tintroll/levels/data_manager.h"
#include "games/tintroll/levels/grid_builder.h"
#include "games/tintroll/profile/player_account.h"
#include "games/tintroll/run/world_manager.h"
#include "games/tintroll/scene/level_lists.h"
#include "games/tintroll/tintroll.h"
#include "launcher/services/main_all.h"

namespace tintroll::test {

namespace {

// Throws when the scene has no such object, so the test fails with the type's name and not on a
// null pointer.
template <class T>
T& Only() {
    T* found = engine::FindObjectOfType<T>(true);
    if (!found) throw std::runtime_error("no " + std::string(typeid(T).name()) + " in the scene");
    return *found;
}

// Up is positive y, in the grid and in the touches alike. None gives a zero vector, which turns a
// swipe into a press that stays in place.
glm::vec2 Heading(helper::EDirection d) {
    switch (d) {
        case helper::EDirection::Up: return {0, 1};
        case helper::EDirection::Down: return {0, -1};
        case helper::EDirection::Right: return {1, 0};
        case helper::EDirection::Left: return {-1, 0};
        case helper::EDirection::None: break;
    }
    return {0, 0};
}

}  // namespace

// Turns rows, top row first, into a tile map: '#' becomes 0 and any other character 1. The width
// is taken from the first row, so all rows must be equally long.
std::string TileMapOf(const std::vector<std::string>& rows) {
    std::string data;
    for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t c = 0; c < rows[r].size(); ++c) {
            data += rows[r][c] == '#' ? "0" : "1";
            if (c + 1 < rows[r].size()) data += ",";
        }
        // The numbers form one comma-separated list across the lines, so every row but the last
        // ends in a comma: "##" over "#." gives "0,0," and then "0,1".
        data += r + 1 < rows.size() ? ",\n" : "\n";
    }
    const std::string w = std::to_string(rows.empty() ? 0 : rows[0].size()), h = std::to_string(rows.size());
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map width=\"" + w + "\" height=\"" + h +
           "\">\n <layer id=\"1\" name=\"maze\" width=\"" + w + "\" height=\"" + h + "\">\n  <data encoding=\"csv\">\n" +
           data + "</data>\n </layer>\n</map>\n";
}

TintrollTest::TintrollTest() : TintrollTest(Setup{}) {}

// The old asset root is saved first, before WriteLevels replaces it. The level preference is set
// after the reset and before the start, so that the game's first load reads it.
TintrollTest::TintrollTest(Setup setup) : previousRoot_(engine::Resources::AssetRoot()) {
    games_test::ResetHeadlessWorld(3);
    engine::Screen::SetWindowSize(setup.screen.x, setup.screen.y);
    WriteLevels(setup);
    if (setup.level) engine::Prefs::SetInt("CurrentLevel", *setup.level);
    RegisterScenes();
    RegisterWithLauncher();
    engine::SceneList::Add("LoadingBackMM", [] {});
    rt_.Start("Boot");
    games_test::AddLauncherServices();
    Step();
    launcher::MainAll::PlayTintrollBallp();
    Step(2);
}

// The root is switched back before the folder is deleted, so the engine is not left pointing at a
// missing one. With the game's own levels no folder was made and none is removed.
TintrollTest::~TintrollTest() {
    engine::Input::Reset();
    engine::Resources::SetAssetRoot(previousRoot_);
    if (!assets_.empty()) std::filesystem::remove_all(assets_);
}

void TintrollTest::WriteLevels(const Setup& setup) {
    if (setup.levels.empty()) return;
    // The process id and the test's name keep tests that run at the same time out of each other's
    // folders.
    assets_ = std::filesystem::temp_directory_path() /
              ("tintroll-levels-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(assets_);
    const std::filesystem::path first = assets_ / level_lists::kFirst;
    std::filesystem::create_directories(first);
    for (size_t i = 0; i < setup.levels.size(); ++i) {
        const std::string number = std::to_string(i + 1);
        // Numbers below ten get a leading zero, so "01_test.tmx" to "10_test.tmx" sort by name in
        // level order. The stream is a temporary and closes the file at the end of the statement.
        std::ofstream(first / ((i < 9 ? "0" : "") + number + "_test.tmx")) << TileMapOf(setup.levels[i]);
    }
    if (setup.loopLevels) {
        const std::filesystem::path loop = assets_ / level_lists::kLoop;
        std::filesystem::create_directories(loop);
        // The loop levels are copied from the saved root, as the new one holds nothing but what is
        // written here.
        for (const auto& entry : std::filesystem::directory_iterator(previousRoot_ / level_lists::kLoop))
            std::filesystem::copy(entry.path(), loop / entry.path().filename());
    }
    engine::Resources::SetAssetRoot(assets_);
}

void TintrollTest::Step(int frames) {
    rt_.RunFrames(frames, kDt);
}

// Adding a half rounds to the nearest frame: a quotient of 5.9999 gives 6 frames, where plain
// truncation would give 5.
void TintrollTest::RunSeconds(float seconds) {
    Step(static_cast<int>(seconds / kDt + 0.5f));
}

// Returns when the ball stops or the time runs out, without saying which, and runs no frame if the
// ball is already still.
void TintrollTest::WaitForRest(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kDt) && Controller().IsMoving(); ++i) Step();
}

// The length is a share of the screen's height, for sideways swipes too. On a screen 1000 high,
// 0.2 over 4 frames moves 50 pixels a frame. Press, moves and release each get a frame of their
// own, so the swipe takes two frames more than asked for.
void TintrollTest::Swipe(helper::EDirection d, float length, int frames) {
    const glm::vec2 centre{engine::Screen::Width() / 2.0f, engine::Screen::Height() / 2.0f};
    const glm::vec2 way = Heading(d) * length * static_cast<float>(engine::Screen::Height());
    engine::Input::PushTouch(0, engine::TouchAction::Down, centre.x, centre.y);
    Step();
    for (int i = 1; i <= frames; ++i) {
        const glm::vec2 at = centre + way * (static_cast<float>(i) / static_cast<float>(frames));
        engine::Input::PushTouch(0, engine::TouchAction::Move, at.x, at.y);
        Step();
    }
    const glm::vec2 end = centre + way;
    engine::Input::PushTouch(0, engine::TouchAction::Up, end.x, end.y);
    Step();
}

void TintrollTest::Slide(helper::EDirection d) {
    Swipe(d);
    // One more frame for the ball to set off, since WaitForRest would return at once if it were
    // not moving yet.
    Step();
    WaitForRest();
}

// The point is given as a share of the screen, so (0.5, 0.5) is the centre at any window size.
void TintrollTest::Tap(glm::vec2 fraction) {
    const float x = fraction.x * static_cast<float>(engine::Screen::Width());
    const float y = fraction.y * static_cast<float>(engine::Screen::Height());
    engine::Input::PushTouch(0, engine::TouchAction::Down, x, y);
    Step();
    engine::Input::PushTouch(0, engine::TouchAction::Up, x, y);
    Step();
}

// Only queues the press and runs no frame. The key counts as held until ReleaseKey is called.
void TintrollTest::HoldKey(const std::string& name) {
    engine::Input::PushKey(name, true);
}

void TintrollTest::ReleaseKey(const std::string& name) {
    engine::Input::PushKey(name, false);
}

// The frame runs even when nothing was clicked; the result tells whether the button was found and
// pressed.
bool TintrollTest::Click(const std::string& name) {
    const bool clicked = engine::ui::ClickButtonByPath(name);
    Step();
    return clicked;
}

void TintrollTest::Reload() {
    engine::SceneManager::LoadScene(WorldManager::kGameScene);
    Step(2);
}

WorldManager& TintrollTest::World() const {
    return Only<WorldManager>();
}
TintrollGrid& TintrollTest::Grid() const {
    return Only<TintrollGrid>();
}
GridManager& TintrollTest::Manager() const {
    return Only<GridManager>();
}
GridBuilder& TintrollTest::Builder() const {
    return Only<GridBuilder>();
}
Player& TintrollTest::Ball() const {
    return Only<Player>();
}
TintrollPlayerController& TintrollTest::Controller() const {
    return Only<TintrollPlayerController>();
}
// These three come from their classes' own instances, not from a search of the scene.
PlayerAccount& TintrollTest::Account() const {
    return *PlayerAccount::GetOrCreateInstance();
}
DataManager& TintrollTest::Data() const {
    return *DataManager::Instance();
}
GameConfig& TintrollTest::Config() const {
    return *GameConfig::Instance();
}

Tile* TintrollTest::TileAt(int x, int y) const {
    return Grid().Tiles().At(x, y);
}

// (-1, -1) means that the ball is on no tile.
glm::ivec2 TintrollTest::BallCell() const {
    const Tile* t = Ball().CurrentTile();
    return t ? glm::ivec2(t->X(), t->Y()) : glm::ivec2(-1);
}

int TintrollTest::PaintedCount() const {
    int painted = 0;
    // The list can hold empty entries, which are passed over.
    for (const auto& t : Grid().allTiles)
        if (t && t->IsPainted()) ++painted;
    return painted;
}

engine::Object* TintrollTest::Find(const std::string& path) const {
    return games_test::FindInScene(rt_, path);
}

bool TintrollTest::IsShown(const std::string& path) const {
    return games_test::IsShownInScene(rt_, path);
}

// A missing object, one without a text and an empty text all give an empty string.
std::string TintrollTest::TextOf(const std::string& path) const {
    engine::Object* o = Find(path);
    const auto* text = o ? o->GetComponent<engine::ui::Text>() : nullptr;
    return text ? text->DisplayText() : std::string();
}

// Uses the same screen shares that Tap takes, so the result can be passed straight to it.
glm::vec2 TintrollTest::ScreenFractionOf(glm::vec3 world) const {
    const glm::vec3 p = engine::Camera::Main()->WorldToScreenPoint(world);
    return {p.x / static_cast<float>(engine::Screen::Width()), p.y / static_cast<float>(engine::Screen::Height())};
}

}  // namespace tintroll::test
