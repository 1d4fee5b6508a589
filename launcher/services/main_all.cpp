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

bool ValidIndex(int index) {
    return index >= 0 && index < MainAll::kGameCount;
}

void DestroyByName(const char* name) {
    if (engine::Object* o = engine::FindObject(name)) engine::Destroy(o);
}

}  // namespace

void MainAll::Play(int index) {
    if (!ValidIndex(index)) {
        engine::Log::Error("MainAll: no game has index " + std::to_string(index));
        return;
    }
    if (index == kPlayBallVornel) PhysicsSettings::ApplyHeavy3D();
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

const char* MainAll::EntryName(int index) {
    return ValidIndex(index) ? kEntries[index].entry : "";
}
const char* MainAll::GameName(int index) {
    return ValidIndex(index) ? kEntries[index].game : "";
}

void MainAll::BackMM() {
    PhysicsSettings::ApplyDefaults();
    if (indexGame_ == kPlaySkyhoop) {
        // The third name is the one the game gives its object.
        DestroyByName("SYSTEM_OBJECT0");
        DestroyByName("SYSTEM_OBJECT1");
        DestroyByName("SYSTEM_OBJEC2");
    } else if (indexGame_ == kPlayTintrollBall) {
        DestroyByName("_DataManager");
        DestroyByName("_GameConfig");
    }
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
