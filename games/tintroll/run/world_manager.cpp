/*
 * Builds the level and records how it ends. Set-up loads the level's data, then creates the
 * theme's materials and ball and raises the launch event. EndGame takes the first result only,
 * moves the stored level on after a win and tells listeners; LoadNextScene then loads the game
 * scene, where the stored level is read afresh.
 */
#include "games/tintroll/run/world_manager.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/resources/templates.h"
#include "games/tintroll/ball/player.h"
#include "games/tintroll/config/game_config.h"
#include "games/tintroll/grid/tintroll_grid.h"
#include "games/tintroll/levels/data_manager.h"
#include "games/tintroll/profile/player_account.h"
#include "games/tintroll/themes/theme_data.h"

namespace tintroll {

void WorldManager::OnSetUp() {
    playerAccount_ = PlayerAccount::GetOrCreateInstance();
    gameConfig_ = GameConfig::GetInstance();
    CheckLevel();
    CreateWorld();
}

int WorldManager::CurrentLevelNumHuman() const {
    return engine::SaturatingAdd(currentLevel_, 1);
}

bool WorldManager::IsTutorialLevel() {
    // Callers may ask before OnSetUp has run, so the level is loaded on demand here and in
    // LevelInfo.
    CheckLevel();
    return levelInfo_->NumHuman == 1;
}

const TintrollLevelInfo& WorldManager::LevelInfo() {
    CheckLevel();
    return *levelInfo_;
}

void WorldManager::CheckLevel() {
    // A filled levelInfo_ marks the work as done, so the level stays the same for this object's
    // life even after the stored one changes.
    if (levelInfo_) return;
    StoredIntValue& stored = PlayerAccount::GetOrCreateInstance()->CurrentLevel();
    if (stored.Value() < 0) {
        // Garbage in the store: the first level, stored again so that a win moves on from it.
        engine::Log::Error("WorldManager: stored level " + std::to_string(stored.Value()) + " is set back to 0");
        stored.SetValue(0);
    }
    currentLevel_ = stored.Value();
    if (DataManager* data = DataManager::GetInstance()) {
        levelInfo_ = data->GetLevelInfo(currentLevel_);
    } else {
        // Without a DataManager a default info carrying just the number is made, so dereferencing
        // levelInfo_ still works.
        levelInfo_.emplace();
        levelInfo_->SetNum(currentLevel_);
    }
}

void WorldManager::CreateWorld() {
    DataManager* data = DataManager::GetInstance();
    const std::shared_ptr<const ThemeData> theme = data ? data->CurrentTheme() : nullptr;
    // A missing theme ends the creation before the launch event; a missing materials or ball
    // template is only logged, and the launch goes on.
    if (!theme) {
        engine::Log::Error("WorldManager: no theme; the level cannot be made");
        return;
    }
    if (TintrollGrid* grid = TintrollGrid::GetInstance()) grid->tileTemplate = theme->tileTemplate;
    if (theme->themeMaterialManagerTemplate)
        engine::Instantiate(*theme->themeMaterialManagerTemplate);
    else
        engine::Log::Error("WorldManager: the theme has no materials template");
    // Player is a singleton, so the old one is removed before the new ball is made.
    if (Player* old = Player::Instance()) {
        engine::Log::Info("Destroying old player");
        old->DestroySingleton();
    }
    if (theme->playerViewTemplate) {
        engine::Object* ball = engine::Instantiate(*theme->playerViewTemplate);
        ball->SetActive(true);
        if (Player* player = ball->GetComponentInChildren<Player>(true))
            player->SetReady();
        else
            engine::Log::Error("WorldManager: the ball template makes no Player");
    } else {
        engine::Log::Error("WorldManager: the theme has no ball template");
    }
    isGameLaunched_ = true;
    initEvent_.Invoke();
}

void WorldManager::FireOnGameLaunch(std::function<void()> action) {
    // The action waits for CreateWorld's last step and does not run if that returns early.
    initEvent_.AddListener(std::move(action));
}

void WorldManager::EndGame(bool victory) {
    if (isGameEnd_) {
        engine::Log::Error("WTF!!!");
        return;
    }
    // The flags are set before the event, because listeners read them: the point display checks
    // for failure while the event is being handled.
    isGameEnd_ = true;
    if (victory) {
        isGameWin_ = true;
        StoredIntValue& level = PlayerAccount::GetOrCreateInstance()->CurrentLevel();
        // Only the stored level moves: after winning index 4 the store holds 5, while
        // currentLevel_ stays 4 and CurrentLevelNumHuman still gives 5 for the level just played.
        level.SetValue(engine::SaturatingAdd(level.Value(), 1));
    } else {
        isGameFailure_ = true;
    }
    OnLevelEndEvent.Invoke(victory);
}

void WorldManager::LoadNextScene() {
    // Raised before the load is asked for, so listeners can act while this scene still stands.
    OnNextSceneLoadEvent.Invoke();
    LoadGameScene();
}

void WorldManager::LoadGameScene() {
    engine::SceneManager::LoadScene(kGameScene);
}

}  // namespace tintroll
