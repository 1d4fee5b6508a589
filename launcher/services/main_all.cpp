/*
 * Starts the launcher's games by index and brings the player back. The named entries all end in
 * Play, which checks the index, sets the game's physics, remembers the index, loads the scene and
 * then arranges the promotion panel. BackMM uses the remembered index to find what the game wants
 * removed and cleaned up before the loading scene opens. Both read a game's details from
 * GameRegistry, while kEntries supplies the names and panel positions.
 */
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

// Lies outside the panel positions, which count from 0, so it cannot be mistaken for one.
constexpr int kHideEveryPanel = -1;

// Row i of kEntries must belong to the kPlay constant of value i, because Play and the name
// getters index the table directly. A larger kGameCount without a new row would leave null names.
struct EntryInfo {
    const char* entry;
    const char* game;
    int panel;
};

// By game index.
constexpr std::array<EntryInfo, MainAll::kGameCount> kEntries{{
    {"PlaySkyhoop", "Skyhoop", MyAds::kShowMidleRight},
    {"PlaySwishbolt", "Swishbolt", MyAds::kShowMidleRight},
    {"PlayTwistpath", "Twistpath", 0},
    {"PlayBallVornel", "BallVornel", 0},
    {"PlayFloatara", "Floatara", MyAds::kShowMidleRight},
    {"PlayTintrollBallp", "Tintroll", kHideEveryPanel},
    {"PlaySnake", "Coilrun", 0},
}};

bool ValidIndex(int index) {
    return index >= 0 && index < MainAll::kGameCount;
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
    const GameEntry* game = GameRegistry::Find(index);
    // Set before the scene is loaded, so that its objects start with the right step and gravity; a
    // game registered without physics keeps the current values.
    if (game && game->physics) PhysicsSettings::Apply(*game->physics);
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
    return entry ? entry->scene : ComingSoonScene(index);
}

// Built from the game's name, not the entry's: index 6 gives "ComingSoonCoilrun" although its
// entry is PlaySnake.
std::string MainAll::ComingSoonScene(int index) {
    return ValidIndex(index) ? std::string("ComingSoon") + kEntries[index].game : std::string();
}

const char* MainAll::EntryName(int index) {
    return ValidIndex(index) ? kEntries[index].entry : "";
}
const char* MainAll::GameName(int index) {
    return ValidIndex(index) ? kEntries[index].game : "";
}

void MainAll::BackMM() {
    PhysicsSettings::ApplyDefaults();
    // Before any entry has run, indexGame_ is 0 and this looks up game 0.
    if (const GameEntry* entry = GameRegistry::Find(indexGame_)) {
        for (const std::string& name : entry->backRemoves) DestroyByName(name);
        if (entry->backCleanup) entry->backCleanup();
    }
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
