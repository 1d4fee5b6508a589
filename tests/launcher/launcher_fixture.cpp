/*
 * Sets up the world each launcher test runs in and the helpers that drive it. The constructor puts
 * the engine's shared state to known values; a test then calls RegisterScenes, starts the runtime
 * and steps it with Frames or Settle. RegisterScenes fills the scene list and the game registry
 * with closures that write into the fixture's own games_ array, where tests read the counts. The
 * destructor therefore quits the runtime and clears both lists while that array still exists.
 */
#include "launcher_fixture.h"

#include <optional>

#include "engine/ads/ad_network.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/settings.h"
#include "engine/input/input.h"
#include "engine/net/network.h"
#include "engine/platform/app_info.h"
#include "engine/platform/app_task.h"
#include "engine/platform/installed_apps.h"
#include "engine/platform/url_opener.h"
#include "engine/prefs/pref_store.h"
#include "engine/prefs/prefs.h"
#include "engine/time/clock.h"
#include "engine/ui/click_button.h"
#include "launcher/scenes/launcher_scenes.h"
#include "launcher/services/ads_all.h"
#include "launcher/services/ads_pump.h"
#include "launcher/services/game_registry.h"
#include "launcher/services/main_all.h"
#include "launcher/services/my_ads.h"
#include "launcher/services/physics_settings.h"
#include "launcher/services/services.h"
#include "launcher/services/sound.h"

namespace launcher::test {

// Stays outside the unnamed namespace because the header declares it in launcher::test; inside, it
// would be a different type and the Ref in StubGame would have no definition.
class StubReceiver : public engine::Component {};

namespace {

// 1 March 2030, 12:00 UTC: any fixed moment will do.
constexpr std::chrono::sys_seconds kStart{std::chrono::seconds(1898596800)};

// Nothing listens on the discard port, so the list download fails at once without leaving the machine.
constexpr const char* kNoList = "http://127.0.0.1:9/promo-list";

// What each game states in its registration that the launcher acts on, by game index; the stubs
// register the same.
struct StubFacts {
    bool continues = true;
    std::optional<GamePhysics> physics = {};
    std::vector<std::string> backRemoves = {};
};

// The position in the table is the game index, so rows must keep their order. An empty row means a
// game that can be continued, runs on the default physics and has nothing removed on the way back.
const StubFacts kFacts[MainAll::kGameCount] = {
    // Skyhoop: its three system objects survive its scenes (the third is named as the game names it).
    {.backRemoves = {"SYSTEM_OBJECT0", "SYSTEM_OBJECT1", "SYSTEM_OBJEC2"}},
    {},
    // Twistpath keeps no state a video could resume.
    {.continues = false},
    // BallVornel: a short step and 3D gravity ten times the default.
    {.physics = GamePhysics{0.005f, -98.1f}},
    {},
    // Tintroll: its data and configuration objects.
    {.backRemoves = {"_DataManager", "_GameConfig"}},
    {},
};

}  // namespace

// The resets are done here and not in SetUp because derived fixtures start the runtime in their
// constructors, which run before SetUp.
LauncherTest::LauncherTest() : logWasEnabled_(engine::Log::Enabled()) {
    engine::Prefs::Use(engine::PrefStore::InMemory());
    engine::Clock::Set(kStart);
    engine::Settings::Reset();
    // Has to follow the reset, which would drop the address again.
    engine::Settings::Set("launcher.list_url", kNoList);
    engine::SceneList::Clear();
    GameRegistry::Clear();
    engine::AppInfo::ResetToDefaults();
    engine::UrlOpener::ClearOpened();
    engine::InstalledApps::SetInstalled({});
    engine::InstalledApps::ClearStarted();
    engine::Network::SetReachable(true);
    engine::AppTask::ClearCalls();
    engine::Input::Reset();
    PhysicsSettings::ApplyDefaults();
    Sound::soundMusic = true;
    Sound::soundSfx = true;
}

LauncherTest::~LauncherTest() {
    rt_.Quit();
    engine::SceneList::Clear();
    GameRegistry::Clear();
    engine::Settings::Reset();
    engine::Clock::UseSystem();
    PhysicsSettings::ApplyDefaults();
    engine::InstalledApps::SetInstalled({});
    engine::Log::SetEnabled(logWasEnabled_);
}

// Each index must lie in 0 to 6, since it is used unchecked on games_ and kFacts. The placeholder
// scenes come after the stubs, so that they stand in for the games not listed; with no argument
// every game gets one.
void LauncherTest::RegisterScenes(const std::vector<int>& games) {
    RegisterLauncherScenes();
    for (int index : games) {
        // Refers to the array element and not to a loop variable, so the closures below may keep
        // it after the loop ends.
        StubGame& game = games_[index];
        game.index = index;
        game.scene = "Stub" + std::to_string(index);
        const StubFacts& facts = kFacts[index];
        GameEntry entry{.index = index,
                        .scene = game.scene,
                        .backCleanup = [&game] { ++game.cleanups; },
                        .physics = facts.physics,
                        .backRemoves = facts.backRemoves};
        // Without this the entry is left empty, which is how a game states that a video cannot
        // continue it.
        if (facts.continues)
            entry.continueEntry = [this, &game] {
                ++game.continuesCalled;
                if (std::this_thread::get_id() != mainThread_) game.calledOffMainThread = true;
                // Counts less often than continuesCalled when a call arrives after the game's
                // scene, and its receiver with it, has gone.
                if (game.receiver) ++game.continues;
            };
        GameRegistry::Register(std::move(entry));
        engine::SceneList::Add(game.scene, [&game] {
            // Read before the stub makes any object, so it tells whether the services were there
            // first.
            game.servicesBeforeScene = Services::Exist();
            engine::Object* root = engine::Object::Create(game.scene + "Root");
            game.receiver = root->AddComponent<StubReceiver>();
        });
    }
    RegisterPlaceholderScenes();
    RequireServicesInEveryScene();
}

void LauncherTest::Frames(int count, float dt) {
    for (int i = 0; i < count; ++i) rt_.Step(dt);
}

// The limit is measured on the real steady clock, not on the engine's clock, which the fixture
// holds at a set moment. If the condition already holds, no frame runs; after the limit it is
// still checked once more before giving up.
bool LauncherTest::Settle(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        // A step of 0 lets answers be handled without moving the game's timers.
        rt_.Step(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

std::string LauncherTest::ActiveScene() const {
    engine::Scene* scene = rt_.ActiveScene();
    return scene ? scene->Name() : std::string();
}

bool LauncherTest::Click(const std::string& name) {
    return engine::ui::ClickButtonByPath(name);
}

engine::AdNetwork& LauncherTest::Network() {
    return AdsPump::Current().Network();
}

int LauncherTest::NetworkCalls(const std::string& what) {
    int count = 0;
    for (const auto& call : Network().Calls()) count += call.what == what;
    return count;
}

// A missing panel counts as off, but a missing MyAds gives an empty list, which does not equal
// three times false.
std::vector<bool> LauncherTest::PanelsShown() {
    std::vector<bool> shown;
    if (MyAds* ads = MyAds::Instance())
        for (const auto& panel : ads->Panels()) shown.push_back(panel && panel->ActiveSelf());
    return shown;
}

bool LauncherTest::IsShown(const std::string& objectName) {
    return engine::FindObject(objectName) != nullptr;
}

void LauncherTest::AdvanceClock(std::chrono::seconds by) {
    engine::Clock::Advance(by);
}

}  // namespace launcher::test
