#include "launcher/services/main_all.h"

#include <array>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/platform/url_opener.h"
#include "launcher/services/data_game.h"
#include "launcher/services/game_registry.h"
#include "launcher/services/my_ads.h"
#include "launcher/services/physics_settings.h"

namespace launcher {
namespace {

constexpr int kHideEveryPanel = -1;

struct EntryInfo {
    const char* entry;
    const char* game;
    const char* scene;
    int panel;
};

// By game index.
constexpr std::array<EntryInfo, MainAll::kGameCount> kEntries{{
    {"PlaySkyhoop", "Skyhoop", "Launch", MyAds::kShowMidleRight},
    {"PlaySwishbolt", "Swishbolt", "Scene", MyAds::kShowMidleRight},
    {"PlayTwistpath", "Twistpath", "Twistpath", 0},
    {"PlayBallVornel", "BallVornel", "GameMain", 0},
    {"PlayFloatara", "Floatara", "FloataraGame", MyAds::kShowMidleRight},
    {"PlayTintrollBallp", "Tintroll", "_GameScene", kHideEveryPanel},
    {"PlaySnake", "Coilrun", "scene_Coilrun", 0},
}};

// What the launcher knows of each game until the game registers its own facts, by game index.
struct LauncherDefaults {
    std::optional<GamePhysics> physics = {};
    std::vector<std::string> backRemoves = {};
    bool rewardDispatched = true;
};

const std::array<LauncherDefaults, MainAll::kGameCount>& Defaults() {
    static const std::array<LauncherDefaults, MainAll::kGameCount> defaults{{
        // The third name is the one the game gives its object.
        {{}, {"SYSTEM_OBJECT0", "SYSTEM_OBJECT1", "SYSTEM_OBJEC2"}},
        {},
        // This game keeps no state a video could resume.
        {{}, {}, false},
        // The tilting-shape game: a short step and 3D gravity ten times the default.
        {GamePhysics{0.005f, -98.1f}},
        {},
        {{}, {"_DataManager", "_GameConfig"}},
        {},
    }};
    return defaults;
}

bool ValidIndex(int index) {
    return index >= 0 && index < MainAll::kGameCount;
}

// The fact the game's entry states, else the launcher's; for an unknown index, none.
template <class Stated, class Known>
Known FactOf(int index, Stated GameEntry::*stated, Known LauncherDefaults::*known) {
    if (!ValidIndex(index)) return Known{};
    const GameEntry* entry = GameRegistry::Find(index);
    if (entry && entry->*stated) return Known(*(entry->*stated));
    return Defaults()[index].*known;
}

void DestroyByName(const std::string& name) {
    if (engine::Object* o = engine::FindObject(name)) engine::Destroy(o);
}

}  // namespace

void MainAll::Play(int index) {
    if (!ValidIndex(index)) {
        engine::Log::Error("MainAll: no game has index " + std::to_string(index));
        return;
    }
    if (std::optional<GamePhysics> physics = PhysicsOf(index)) PhysicsSettings::Apply(*physics);
    indexGame_ = index;
    engine::SceneManager::LoadScene(SceneOf(index));
    MyAds* ads = MyAds::Instance();
    if (!ads) return;
    int panel = kEntries[index].panel;
    if (panel == kHideEveryPanel)
        ads->HideAll();
    else
        ads->StartRoutine(ads->ShowDelayIE(panel));
}

void MainAll::PlaySkyhoop() {
    Play(kPlaySkyhoop);
}
void MainAll::PlaySwishbolt() {
    Play(kPlaySwishbolt);
}
void MainAll::PlayTwistpath() {
    Play(kPlayTwistpath);
}
void MainAll::PlayBallVornel() {
    Play(kPlayBallVornel);
}
void MainAll::PlayFloatara() {
    Play(kPlayFloatara);
}
void MainAll::PlayTintrollBallp() {
    Play(kPlayTintrollBall);
}
void MainAll::PlaySnake() {
    Play(kPlaySnake);
}

std::string MainAll::SceneOf(int index) {
    if (!ValidIndex(index)) return {};
    const GameEntry* entry = GameRegistry::Find(index);
    return entry && !entry->scene.empty() ? entry->scene : kEntries[index].scene;
}

std::optional<GamePhysics> MainAll::PhysicsOf(int index) {
    return FactOf(index, &GameEntry::physics, &LauncherDefaults::physics);
}

std::vector<std::string> MainAll::BackRemovesOf(int index) {
    return FactOf(index, &GameEntry::backRemoves, &LauncherDefaults::backRemoves);
}

bool MainAll::RewardDispatched(int index) {
    return FactOf(index, &GameEntry::rewardDispatched, &LauncherDefaults::rewardDispatched);
}

const char* MainAll::EntryName(int index) {
    return ValidIndex(index) ? kEntries[index].entry : "";
}
const char* MainAll::GameName(int index) {
    return ValidIndex(index) ? kEntries[index].game : "";
}

void MainAll::BackMM() {
    PhysicsSettings::ApplyDefaults();
    for (const std::string& name : BackRemovesOf(indexGame_)) DestroyByName(name);
    if (const GameEntry* entry = GameRegistry::Find(indexGame_); entry && entry->backCleanup)
        entry->backCleanup();
    engine::SceneManager::LoadScene("LoadingBackMM");
    if (MyAds* ads = MyAds::Instance()) ads->HideAll();
}

void MainAll::Rating() {
    Rating2();
}
void MainAll::Rating2() {
    engine::UrlOpener::Open(DataGame::StoreAppPage());
}
void MainAll::GoToFacebook() {
    engine::UrlOpener::Open(DataGame::SocialPage());
}

}  // namespace launcher
