/*
 * Loads the game scene in the background and holds its activation until StartGameScene lets go. A
 * stored flag decides at start: if set, the scene opens at once; if not, campaign data or the
 * timeout opens it, whichever comes first. Two flags, sceneLoadOrdered_ and
 * _appsflyerThemeReceived, keep the later of the two from ordering it again.
 */
#include "games/tintroll/boot/start_scene_manager.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "games/tintroll/profile/player_account.h"
#include "games/tintroll/run/world_manager.h"
#include "helper_library/extensions/timed_routines.h"

namespace tintroll {

void StartSceneManager::OnStart() {
    _playerAccount = PlayerAccount::GetOrCreateInstance();
    _loadSceneOperation = engine::SceneManager::LoadSceneAsync(WorldManager::kGameScene);
    // Held before the branch below, which may release the scene at once; holding it afterwards
    // would undo that release.
    if (_loadSceneOperation) _loadSceneOperation->allowActivation = false;
    if (_playerAccount->AppsflyerWaitLaunchPerformed().Value()) {
        if (engine::Object* loading = loadingObject.get()) loading->SetActive(false);
        StartGameScene();
    } else {
        if (engine::Object* loading = loadingObject.get()) loading->SetActive(true);
        helper::Extensions::Invoke(this, AppsflyerMaxWaitTime, [this] { OnAppsflyerWaitFailed(); });
    }
    engine::DontDestroyOnLoad(&object());
}

void StartSceneManager::StartGameScene() {
    sceneLoadOrdered_ = true;
    // Stored even when the wait timed out, so later launches no longer wait.
    if (PlayerAccount* account = _playerAccount.get()) account->AppsflyerWaitLaunchPerformed().SetValue(true);
    if (_loadSceneOperation) _loadSceneOperation->allowActivation = true;
}

void StartSceneManager::OnAppsflyerReceivedData(const std::map<std::string, std::string>& dict) {
    // Data arriving after the timeout is dropped whole; not even the received flag is set.
    if (sceneLoadOrdered_) return;
    _appsflyerThemeReceived = true;
    // Looked up for the campaign's theme, which nothing uses yet.
    (void)dict.find(themeIdAppsflyerKey);
    StartGameScene();
}

void StartSceneManager::OnAppsflyerWaitFailed() {
    if (!_appsflyerThemeReceived) StartGameScene();
}

std::string StartSceneManager::LastMarkerIn(const std::string& id, std::string fallback) const {
    // There is no early exit: with markers "A_" and "B_" in that order, an id holding both yields
    // "B_", wherever they stand in it.
    for (const std::string& marker : themeIdValues)
        if (id.find(marker) != std::string::npos) fallback = marker;
    return fallback;
}

std::string StartSceneManager::GetGameThemeFromId(const std::string& id_str) const {
    return LastMarkerIn(id_str, kDefaultGameTheme);
}

std::string StartSceneManager::GetAdThemeFromId(const std::string& id_str) const { return LastMarkerIn(id_str, id_str); }

}  // namespace tintroll
