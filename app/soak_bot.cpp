/*
 * Walks the launcher from menu to game and back by stepping the runtime in frames of one fixed
 * length. Frames go through Step, which moves the process-wide clock before the runtime runs, so
 * time and frames advance together. RunUntil counts its waits in frames, not real time, and ends
 * early once the runtime is quitting. Enter needs the menu up, as ReachMenu or Back leaves it, and
 * a second bot alive at the same time would disturb the shared clock.
 */
#include "app/soak_bot.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/replay_input.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/resources/resources.h"
#include "engine/runtime/runtime.h"
#include "engine/time/clock.h"
#include "engine/ui/click_button.h"
#include "launcher/scenes/launcher_scenes.h"
#include "launcher/services/ads_pump.h"
#include "launcher/services/game_registry.h"
#include "launcher/services/main_all.h"

namespace app {
namespace {

// Time for the menu's fades and panels to come to rest before anything is counted.
constexpr float kSettleSeconds = 2.0f;
constexpr float kRoadSeconds = 60.0f;
// The back-loading screen asks for a touch once it has waited; the bot touches it this often.
constexpr float kTapEverySeconds = 0.5f;

// The launcher's pop-ups that may come up over the way back, and the button a player dismisses each by.
constexpr std::pair<const char*, const char*> kPopUps[] = {
    {"MyRate", "MyRate/Card/Later"},
    {"InterMyAds", "InterMyAds/Card/Close"},
    {"RemoveAdsByInstallGame", "RemoveAdsByInstallGame/Card/Close"},
};

// Noon of the first of June 2026, UTC: any fixed moment would do.
constexpr std::chrono::seconds kClockStart{1780315200};

}  // namespace

SoakBot::SoakBot(engine::Runtime& runtime, float dt) : runtime_(runtime), dt_(dt) {
    engine::Clock::Set(engine::Clock::TimePoint(kClockStart));
}

SoakBot::~SoakBot() {
    engine::Clock::UseSystem();
}

std::optional<engine::Replay> SoakBot::ScriptFor(int gameIndex, std::string* error) {
    const std::string own = std::string("soak/") + launcher::MainAll::GameName(gameIndex);
    std::optional<std::string> text = engine::Resources::LoadText(own);
    // Names the resource really read, so a parse error points at the right one. A game script that
    // exists but does not parse is reported, not replaced by the default.
    const std::string path = text ? own : std::string("soak/default");
    if (!text) text = engine::Resources::LoadText(path);
    if (!text) {
        if (error) *error = "no soak script " + own + " nor soak/default";
        return std::nullopt;
    }
    std::vector<std::string> errors;
    std::optional<engine::Replay> script = engine::Replay::Parse(*text, errors);
    if (!script && error) *error = path + ": " + (errors.empty() ? std::string("unreadable") : errors.front());
    return script;
}

std::string SoakBot::ActiveScene() const {
    engine::Scene* scene = runtime_.ActiveScene();
    return scene ? scene->Name() : std::string();
}

void SoakBot::Step() {
    engine::Clock::Advance(std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::duration<float>(dt_)));
    runtime_.Step(dt_);
}

void SoakBot::Tap(float x, float y) {
    const float px = x * static_cast<float>(engine::Input::ScreenWidth());
    const float py = y * static_cast<float>(engine::Input::ScreenHeight());
    // Down and Up go in separate frames, so one frame runs with the finger held. x and y are
    // fractions of the screen.
    engine::Input::PushTouch(0, engine::TouchAction::Down, px, py);
    Step();
    engine::Input::PushTouch(0, engine::TouchAction::Up, px, py);
    Step();
}

bool SoakBot::RunUntil(const std::function<bool()>& done, float seconds) {
    // Rounds up: 2 s at a dt of 0.03 gives 67 frames, not 66. The check runs before each frame and
    // once more at the end, so a condition met by the last frame still counts.
    const int frames = static_cast<int>(std::ceil(seconds / dt_));
    for (int i = 0; i < frames && !runtime_.IsQuitting(); ++i) {
        if (done()) return true;
        Step();
    }
    return done();
}

void SoakBot::Settle() {
    RunUntil([] { return false; }, kSettleSeconds);
}

bool SoakBot::ReachMenu() {
    if (!RunUntil([this] { return ActiveScene() == launcher::kMenuScene; }, kRoadSeconds)) return false;
    Settle();
    return true;
}

bool SoakBot::Enter(int gameIndex) {
    const launcher::GameEntry* entry = launcher::GameRegistry::Find(gameIndex);
    if (!entry || !engine::ui::ClickButtonByPath(launcher::MainAll::EntryName(gameIndex))) return false;
    Step();
    // Leaving the menu within that one frame is enough; which scene opened is not compared.
    return ActiveScene() != launcher::kMenuScene;
}

void SoakBot::Play(const engine::Replay& script, float seconds, const std::function<void()>& afterFrame) {
    const std::vector<engine::ReplayEvent>& events = script.Events();
    // A last event on frame 89 gives a period of 90, so it still plays before frame 90 starts the
    // script over as frame 0. An empty script gets 1, as the remainder below cannot take 0.
    const int period = events.empty() ? 1 : events.back().frame + 1;
    const int frames = static_cast<int>(std::lround(seconds / dt_));
    std::unique_ptr<engine::ReplayPlayer> player;
    for (int frame = 0; frame < frames && !runtime_.IsQuitting(); ++frame) {
        // Frame 0 makes the first player, so the pointer is set before its first use.
        if (frame % period == 0) player = AppReplayPlayer(script);
        player->PushFrame(frame % period);
        Step();
        if (afterFrame) afterFrame();
    }
    engine::Input::Reset();
}

void SoakBot::DismissOrTap() {
    // An advert is closed as a player closes it, once its close button shows.
    engine::AdNetwork& ads = launcher::AdsPump::Current().Network();
    if (ads.ShowingAd()) {
        ads.PressClose();
        return;
    }
    for (const auto& [view, dismiss] : kPopUps)
        if (engine::FindObject(view)) {
            engine::ui::ClickButtonByPath(dismiss);
            Step();
            return;
        }
    Tap(0.5f, 0.5f);
}

bool SoakBot::Back() {
    if (!engine::ui::ClickButtonByPath("BackMM")) launcher::MainAll::BackMM();
    float waited = 0;
    // DismissOrTap can step frames inside the check; those count neither towards the minute nor
    // towards `waited`.
    const bool back = RunUntil(
        [&] {
            if (ActiveScene() == launcher::kMenuScene) return true;
            if ((waited += dt_) >= kTapEverySeconds) {
                waited = 0;
                DismissOrTap();
            }
            return false;
        },
        kRoadSeconds);
    if (back) Settle();
    return back;
}

}  // namespace app
