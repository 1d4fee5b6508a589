#pragma once
// One level of the game is one load of the scene "_GameScene", and this runs it. When the scene
// loads it fixes the level from the stored profile, takes the level's record from the registry,
// makes the current theme's materials object and ball, and opens the launch latch on which the grid
// is built. It ends the level once: a win advances the stored level at once, and OnLevelEndEvent
// tells every listener (the grid paints what is left, screens and effects react). The next level,
// and a newly chosen theme, are a fresh load of the same scene.
//
// Winning: the grid manager, when the last floor tile is painted; the launcher's rewarded-video
// dispatch, which skips the level; a debug button. A level cannot be lost. A second end of the
// same run logs "WTF!!!" and changes nothing.

#include <functional>
#include <optional>

#include "engine/core/ref.h"
#include "engine/ui/ui_event.h"
#include "games/tintroll/config/tintroll_level_info.h"
#include "helper_library/events/fire_event.h"
#include "helper_library/singletons/component_singleton.h"

namespace tintroll {

class GameConfig;
class PlayerAccount;

class WorldManager : public helper::ComponentSingleton<WorldManager> {
public:
    static constexpr const char* kGameScene = "_GameScene";

    // True for a win (a skipped level included), false for a loss.
    using EndGameEvent = engine::ui::Event<bool>;

    EndGameEvent OnLevelEndEvent;
    // Just before the scene loads for the next level.
    engine::ui::Event<> OnNextSceneLoadEvent;
    engine::ui::Event<> scoreChangedEvent;

    int Score() const { return score_; }
    bool IsGameLaunched() const { return isGameLaunched_; }
    // The level of this run; a win advances the stored level, not this one.
    int CurrentLevel() const { return currentLevel_; }
    int CurrentLevelNumHuman() const;
    bool IsTutorialLevel();
    bool IsGameWin() const { return isGameWin_; }
    bool IsGameFailure() const { return isGameFailure_; }
    bool IsGameEnded() const { return isGameEnd_; }

    // Valid from any caller at any time: makes the record first if need be.
    const TintrollLevelInfo& LevelInfo();
    void CheckLevel();
    void CreateWorld();
    // Runs at once when the latch is already open.
    void FireOnGameLaunch(std::function<void()> action);

    void WinGame() { EndGame(true); }
    void FailGame() { EndGame(false); }
    void EndGame(bool victory);

    void LoadNextScene();
    void LoadGameScene();
    void ReloadScene() { LoadGameScene(); }

protected:
    void OnSetUp() override;

private:
    int score_ = 0;
    bool isGameLaunched_ = false;
    int currentLevel_ = 0;
    bool isGameWin_ = false;
    bool isGameFailure_ = false;
    bool isGameEnd_ = false;
    engine::Ref<PlayerAccount> playerAccount_;
    engine::Ref<GameConfig> gameConfig_;
    std::optional<TintrollLevelInfo> levelInfo_;
    helper::FireEvent initEvent_;
};

}  // namespace tintroll
