/*
 * Drives the game without a screen through touches, scripted ad words and fixed-length frames, and
 * reads the outcome back from scene paths and the game's singletons. The constructor resets the
 * world, boots, adds the launcher services and enters through the menu call, so a test body begins
 * with the game scene entered. The input helpers push one event and then run a frame, because an
 * event needs a frame to be read. Pilot builds on them: it asks PilotTargetX for a lane or a
 * pick-up and turns the sideways error into a finger drag.
 */
#include "coilrun_fixture.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <vector>

#include "games/game_test_scene.h"

#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "engine/ui/click_button.h"
#include "games/coilrun/coilrun.h"
#include "games/coilrun/field/ball_item.h"
#include "games/coilrun/field/bar.h"
#include "games/coilrun/field/block.h"
#include "games/coilrun/field/factories.h"
#include "games/coilrun/framework/game/game.h"
#include "games/coilrun/framework/simple_game/score_manager.h"
#include "games/coilrun/snake/ball.h"
#include "games/coilrun/snake/ball_snake.h"
#include "games/coilrun/steering/ball_movement_controller.h"
#include "launcher/services/ads_pump.h"
#include "launcher/services/main_all.h"

namespace coilrun::test {

// Runs both before and after a test, because time scale, fixed step and physics settings belong to
// the process and a changed value would otherwise reach the next test.
void ResetGameStatics() {
    Ball_MovementController::dragStartHorizontalPosition = 0;
    engine::Time::SetFixedDeltaTime(0.02f);
    engine::Time::SetTimeScale(1);
    engine::Physics2D::ResetSettings();
}

CoilrunTest::CoilrunTest() {
    games_test::ResetHeadlessWorld(4);
    ResetGameStatics();
    RegisterScenes();
    RegisterWithLauncher();
    rt_.Start("Boot");
    services_ = games_test::AddLauncherServices();
    Step();
    launcher::MainAll::PlaySnake();
    // These frames let the scene asked for by PlaySnake come up before a test looks for its
    // objects.
    Step(2);
}

CoilrunTest::~CoilrunTest() {
    // A finger a test left down must not still be touching when the next one starts.
    engine::Input::Reset();
    ResetGameStatics();
}

void CoilrunTest::Step(int frames) {
    rt_.RunFrames(frames, kDt);
}

void CoilrunTest::RunSeconds(float seconds) {
    const double end = engine::Time::State().time + seconds;
    // The 1e-6 keeps rounding in the summed frame times from adding an extra frame. The frame cap
    // ends the loop if game time stands still; at 60 frames a second it also limits a run to about
    // 1,666 s.
    for (int i = 0; i < 100000 && engine::Time::State().time < end - 1e-6; ++i) Step();
}

// A frame runs even when no button was clicked, so a failed click advances the game too.
bool CoilrunTest::Click(const std::string& name) {
    const bool clicked = engine::ui::ClickButtonByPath(name);
    Step();
    return clicked;
}

void CoilrunTest::Ads(const std::string& word) {
    launcher::AdsPump::Script(word);
    Step();
}

// On a 450 x 800 screen the share {0.5, 0.6} becomes pixel {225, 480}. The tap takes two frames,
// one for the press and one for the release.
void CoilrunTest::TapAt(glm::vec2 share) {
    const glm::vec2 at{share.x * static_cast<float>(engine::Screen::Width()), share.y * static_cast<float>(engine::Screen::Height())};
    Down(at);
    Up(at);
}

void CoilrunTest::Down(glm::vec2 screen) {
    engine::Input::PushTouch(0, engine::TouchAction::Down, screen.x, screen.y);
    Step();
}

void CoilrunTest::Move(glm::vec2 screen) {
    engine::Input::PushTouch(0, engine::TouchAction::Move, screen.x, screen.y);
    Step();
}

void CoilrunTest::Up(glm::vec2 screen) {
    engine::Input::PushTouch(0, engine::TouchAction::Up, screen.x, screen.y);
    Step();
}

glm::vec2 CoilrunTest::ScreenOf(glm::vec3 world) const {
    const glm::vec3 s = engine::Camera::Main()->WorldToScreenPoint(world);
    return {s.x, s.y};
}

engine::Object* CoilrunTest::Find(const std::string& path) const {
    return games_test::FindInScene(rt_, path);
}

bool CoilrunTest::IsShown(const std::string& path) const {
    return games_test::IsShownInScene(rt_, path);
}

std::string CoilrunTest::TextOf(const std::string& path) const {
    engine::Object* o = Find(path);
    auto* text = o ? o->GetComponent<engine::ui::Text>() : nullptr;
    // The marker tells a missing object or text component apart from a text that is empty.
    return text ? text->GetText() : std::string("<none>");
}

BallSnake& CoilrunTest::Snake() const {
    return *BallSnake::Instance();
}

// With no ball left this returns the world origin, so read the head before the snake dies if the
// place matters.
glm::vec3 CoilrunTest::HeadAt() const {
    const Ball* head = Snake().MainBall();
    return head ? head->transform().Position() : glm::vec3(0.0f);
}

void CoilrunTest::StartPlay() {
    TapAt({0.5f, 0.6f});
    // A failed ASSERT returns from this helper only; the calling test carries on.
    ASSERT_TRUE(GameFramework::Game::Instance()->IsGameStarted());
}

Block* CoilrunTest::PlaceBlock(glm::vec3 at, int value) {
    Block* block = BlockFactory::Instance()->CreateBlock();
    block->SetValue(value);
    block->transform().SetPosition(at);
    return block;
}

void CoilrunTest::LoseEveryBall(Block& block) {
    // Hits are dealt directly, with no frames in between, so no game time passes. The head is
    // fetched anew for each hit because the last one may have removed it, and the guard stops a
    // snake that never runs out.
    for (int guard = 0; guard < 1000 && Snake().MainBall(); ++guard) Snake().MainBall()->Hit(block);
}

namespace {

constexpr int kColumns = 5;
constexpr float kCell = 2;

// Lane centres lie symmetrically about zero: -4, -2, 0, 2 and 4. Column 3 gives -4 + 2 * 3 = 2.
float ColumnX(int c) {
    return -kCell * (kColumns - 1) / 2 + kCell * static_cast<float>(c);
}

// Rounds to the nearest lane and clamps to the outer ones: x = 1.2 gives 2.6 and so column 3,
// while x = 9 gives 7 and is held at 4.
int ColumnOf(float x) {
    return std::clamp(static_cast<int>(std::lround((x - ColumnX(0)) / kCell)), 0, kColumns - 1);
}

// Lists the items in use under one factory's root. A pooled item can outlive its use, so those
// marked destroyed are left out; a missing root gives an empty list.
template <class T>
std::vector<T*> Handed(const char* root, const engine::Runtime& rt) {
    std::vector<T*> out;
    engine::Object* r = games_test::FindInScene(rt, std::string("Field/") + root);
    if (!r) return out;
    for (T* item : r->GetComponentsInChildren<T>(false))
        if (!item->PoolInstanceIsDestroyed()) out.push_back(item);
    return out;
}

// A wall stands between x = a and x = b somewhere in [low, high].
bool Fenced(const std::vector<Bar*>& bars, float a, float b, float low, float high) {
    const float left = std::min(a, b), right = std::max(a, b);
    for (const Bar* bar : bars) {
        const glm::vec3 at = bar->transform().Position();
        if (at.x <= left || at.x >= right) continue;
        // Touching the range counts as standing in it. A bar of height 2 at y = 5 spans 4 to 6, so
        // it is passed over for a range starting at 6.5 but not for one starting at 6.
        if (at.y + bar->Height() / 2 < low || at.y - bar->Height() / 2 > high) continue;
        return true;
    }
    return false;
}

}  // namespace

// The lane is chosen up to three block lines ahead, as a player reads the rows coming: each line's
// cells cost nothing when open, a ball a point for a block the snake can break, and the snake for
// one it cannot; the walls between lines, the blocks beside the head and how far the head can turn
// in the climb decide which lanes lead where. A pick-up on the way is taken when they allow it.
float CoilrunTest::PilotTargetX() const {
    const glm::vec3 head = HeadAt();
    const int balls = Snake().BallCount();
    const int here = ColumnOf(head.x);
    const std::vector<Block*> blocks = Handed<Block>("BlockFactoryRoot", rt_);
    const std::vector<Bar*> bars = Handed<Bar>("BarFactoryRoot", rt_);
    // Beside a line's blocks the head cannot cross their lanes.
    constexpr float kBeside = 0.95f + 0.35f;
    std::vector<float> besideX;
    for (const Block* b : blocks)
        if (std::abs(b->transform().Position().y - head.y) < kBeside) besideX.push_back(b->transform().Position().x);
    // A block within 1 of the head sideways does not count, nor does one on the other side. With
    // the head at 0 and a block at 2, a target of 0.9 passes (2 > 1.9) but a target of 2 does not
    // (2 <= 3).
    auto passable = [&](float toX) {
        for (float x : besideX)
            if (std::abs(x - head.x) > 1.0f && (x - head.x) * (toX - head.x) > 0 && std::abs(x - head.x) <= std::abs(toX - head.x) + 1.0f)
                return false;
        return true;
    };

    std::map<float, std::map<int, int>> lines;  // line y -> column -> value
    for (const Block* b : blocks) {
        const glm::vec3 at = b->transform().Position();
        if (at.y <= head.y + kBeside) continue;
        // Blocks less than 0.5 apart in height share a line: after one at y = 10, another at 10.3
        // is filed under 10.
        float key = at.y;
        for (const auto& [y, row] : lines)
            if (std::abs(y - at.y) < 0.5f) key = y;
        lines[key][ColumnOf(at.x)] = b->Value();
    }
    // With no line ahead the head keeps its course, or centres in its lane while blocks stand
    // beside it.
    if (lines.empty()) return besideX.empty() ? head.x : ColumnX(here);
    // With 5 balls a block of 4 costs 4, but a block of 5 costs 105, since breaking it must leave
    // a ball. All lines are priced with the present ball count; losses on the way are not
    // deducted.
    auto cost = [balls](const std::map<int, int>& row, int c) {
        auto it = row.find(c);
        if (it == row.end()) return 0.0f;
        return it->second < balls ? static_cast<float>(it->second) : 100.0f + static_cast<float>(it->second);
    };
    // The head turns at most this far sideways per unit it climbs (5 units/s sideways against a
    // climb slowed to three quarters), less a margin.
    constexpr float kTurn = 0.7f;
    // A climb of 4 allows 0.7 * 4 + 0.3 = 3.1 sideways: one lane over, not two. The 0.3 lets the
    // head hold its lane even with no climb left.
    auto reachable = [&](float fromX, float fromY, float toX, float toY) {
        return std::abs(toX - fromX) <= kTurn * std::max(0.0f, toY - fromY) + 0.3f &&
               !Fenced(bars, fromX, toX, fromY, toY);
    };
    // Best cost from each lane of line k on, over the lines read ahead (at most three).
    std::vector<std::pair<float, std::map<int, int>>> ahead(lines.begin(), lines.end());
    if (ahead.size() > 3) ahead.resize(3);
    std::vector<float> later(kColumns, 0.0f);
    // Works from the farthest line back to the second, so later[d] already holds the best cost
    // beyond lane d. With a single line the loop does not run and later stays zero.
    for (size_t k = ahead.size(); k-- > 1;) {
        std::vector<float> from(kColumns, 1e4f);  // a lane that leads nowhere costs the snake
        for (int c = 0; c < kColumns; ++c)
            for (int d = 0; d < kColumns; ++d)
                if (reachable(ColumnX(c), ahead[k - 1].first + kBeside, ColumnX(d), ahead[k].first - kBeside))
                    from[static_cast<size_t>(c)] =
                        std::min(from[static_cast<size_t>(c)], cost(ahead[k].second, d) + later[static_cast<size_t>(d)]);
        later = from;
    }
    const float bottom = ahead.front().first - kBeside;  // the gap the snake moves sideways in
    int best = ColumnOf(head.x);
    float bestCost = std::numeric_limits<float>::max();
    for (int c = 0; c < kColumns; ++c) {
        // The small distance term only settles near ties: moving 4 units adds 0.04, far below one
        // point of block value.
        float total = cost(ahead.front().second, c) + later[static_cast<size_t>(c)] +
                      0.01f * std::abs(ColumnX(c) - head.x);
        // A penalty rather than a ban, so some lane is still chosen when none can be reached.
        if (!reachable(head.x, head.y, ColumnX(c), bottom) || !passable(ColumnX(c))) total += 1000;
        if (total < bestCost) bestCost = total, best = c;
    }
    // The first pick-up that fits is taken, not the nearest. It must be reachable from the head
    // and leave time to reach the chosen lane: one 2 units up may lie 0.8 * 2 + 0.5 = 2.1 to the
    // side.
    for (const BallItem* item : Handed<BallItem>("BallItemFactoryRoot", rt_)) {
        const glm::vec3 at = item->transform().Position();
        if (at.y < head.y + 0.3f || at.y > bottom) continue;
        if (std::abs(at.x - head.x) > 0.8f * (at.y - head.y) + 0.5f) continue;
        if (std::abs(ColumnX(best) - at.x) > 0.8f * (bottom - at.y) + 0.5f) continue;
        if (Fenced(bars, head.x, at.x, head.y, at.y) || Fenced(bars, at.x, ColumnX(best), at.y, bottom) || !passable(at.x))
            continue;
        return at.x;
    }
    return ColumnX(best);
}

int CoilrunTest::Pilot(float seconds) {
    using GameFramework::Game;
    const float width = static_cast<float>(engine::Screen::Width());
    // Finger pixels per world unit of the head's target, with the game's 5 units a centimetre.
    const float dpi = engine::Screen::Dpi() > 0 ? engine::Screen::Dpi() : 326.0f;
    // At 326 dots an inch this is 326 / 2.54 / 5, about 25.7 pixels a unit.
    const float pixelsPerUnit = dpi / 2.54f / 5.0f;
    glm::vec2 finger{width / 2, static_cast<float>(engine::Screen::Height()) * 0.3f};
    Down(finger);
    const double end = engine::Time::State().time + seconds;
    while (Game::Instance() && !Game::Instance()->IsGameOver() && engine::Time::State().time < end) {
        const float error = PilotTargetX() - HeadAt().x;
        // Closes part of the error per frame to avoid overshooting: an error of 3 is clamped to 2
        // and moves the finger about 6.2 pixels.
        finger.x += std::clamp(error, -2.0f, 2.0f) * pixelsPerUnit * 0.12f;
        if (finger.x < 5 || finger.x > width - 5) {
            // The finger lifts at its old place before it moves to the middle, so the jump is not
            // read as a drag.
            Up(finger);
            finger.x = width / 2;
            Down(finger);
            continue;
        }
        Move(finger);
    }
    Up(finger);
    const auto* scores = GameFramework::SimpleGame::ScoreManager::Instance();
    return scores ? scores->Score() : 0;
}

}  // namespace coilrun::test
