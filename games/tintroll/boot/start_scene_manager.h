#pragma once
// The boot scene of the game built as an app of its own: it loads "_GameScene" in the background,
// held, and opens it at once on every launch but the first; on the first it shows its loading
// indicator and gives the attribution service up to AppsflyerMaxWaitTime to deliver campaign data
// first. The scene is ordered open once; the first-launch flag is stored then. The manager lives
// on in the game scene.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
struct AsyncLoad;
}

namespace tintroll {

class PlayerAccount;

class StartSceneManager : public engine::Component {
public:
    static constexpr const char* kDefaultGameTheme = "QUORVEL_";

    std::string themeIdAppsflyerKey = "APPSFLYER_THEME_ID_PLACEHOLDER";
    std::vector<std::string> themeIdValues;
    float AppsflyerMaxWaitTime = 1;
    engine::Ref<engine::Object> loadingObject;

    bool SceneLoadOrdered() const { return sceneLoadOrdered_; }
    void SetSceneLoadOrdered(bool ordered) { sceneLoadOrdered_ = ordered; }
    const std::shared_ptr<engine::AsyncLoad>& LoadOperation() const { return _loadSceneOperation; }

    void StartGameScene();
    // The attribution service's campaign data; nothing in this app delivers any.
    void OnAppsflyerReceivedData(const std::map<std::string, std::string>& dict);
    void OnAppsflyerWaitFailed();
    // The last of themeIdValues that id contains, else the default theme marker or id itself.
    std::string GetGameThemeFromId(const std::string& id_str) const;
    std::string GetAdThemeFromId(const std::string& id_str) const;
    void LogAnalytics(const std::string&, const std::string&) {}
    void TryCheckInternet() {}

    void OnStart() override;

private:
    std::string LastMarkerIn(const std::string& id, std::string fallback) const;

    bool sceneLoadOrdered_ = false;
    engine::Ref<PlayerAccount> _playerAccount;
    std::shared_ptr<engine::AsyncLoad> _loadSceneOperation;
    bool _appsflyerThemeReceived = false;
};

// The boot scene's splash; it does nothing of its own.
class UStartupScreen : public engine::Component {};

}  // namespace tintroll
