#pragma once
// The game lifecycle of one scene: a game is loaded (set up for a new play), waits in the cover
// until the first tap, is played and ends in game over; a continue takes it back to play, a restart
// loads it again. Game runs that state machine and keeps the registry of lifecycle parts, which it
// tells of each step in registration order.
//
//   LoadGame       ends a load in force first; notifies every part (NotifyLoadGame); raises
//                  onLoadGame; starts at once with immediateStart; raises onGameStateChange
//   GameStart      once per load: NotifyGameStart; onGameStart, onGameStateChange
//   GameOver       once until cancelled: NotifyGameOver; onGameOver, onGameStateChange
//   CancelGameOver in game over only: onGameStateChange
//   LoadGameEnd    NotifyLoadGameEnd; onLoadGameEnd (no state-change notice)
//   Restart        HardSceneReload: the active scene again; ManagedRestart: LoadGame
//
// Every pass walks a copy of the registry taken when it starts, so a part may register, unregister
// or destroy itself (or others) from a notification: what registers during the load pass joins when
// that pass ends, what unregisters during it leaves then, and a part destroyed meanwhile is skipped.
// Events are raised the same way (over a copy of their listeners). The scene creates Game before any
// lifecycle part; a part created while no Game exists is never told anything.

#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/single_instance.h"
#include "games/coilrun/framework/game/game_state.h"
#include "games/coilrun/framework/game/i_game_behaviour.h"

namespace coilrun::GameFramework {

class Game : public engine::SingleInstance<Game> {
public:
    static constexpr const char* kBackScene = "MainScene";

    static inline engine::Event<> onLoadGame;
    static inline engine::Event<> onLoadGameEnd;
    static inline engine::Event<> onGameStart;
    static inline engine::Event<> onGameOver;
    static inline engine::Event<> onGameStateChange;

    bool immediateStart = false;
    float delayBeforeCanRestart = 0.5f;  // seconds in game over before a tap restarts
    EGameRestartMode restartMode = EGameRestartMode::HardSceneReload;

    bool IsFirstGameLoad() const { return firstGameLoad_; }
    bool IsGameLoadedAtLeastOnce() const { return gameLoadedAtLeastOnce_; }
    bool IsGameLoaded() const { return gameLoaded_; }
    bool IsGameStarted() const { return gameStarted_; }
    bool IsGameOver() const { return gameOver_; }
    bool CanRestart() const { return gameOver_ && delayBeforeCanRestart <= timeSinceGameOver_; }
    EGameState State() const;
    float PlayTime() const { return playTime_; }
    // Time spent in game over since this Game was made; nothing resets it.
    float TimeSinceGameOver() const { return timeSinceGameOver_; }

    void LoadGame();
    // LoadGame unless a game was ever loaded.
    void CallFirstLoadGame();
    void LoadGameEnd();
    // LoadGameEnd while a load is in force.
    void CallManualLoadGameEnd();
    void GameStart();
    void GameOver();
    void CancelGameOver();
    void Restart();
    // A part joins once; one that is not a component is refused, logged.
    void Register(IGameBehaviour& behaviour);
    void Unregister(IGameBehaviour& behaviour);
    int RegisteredCount() const { return static_cast<int>(gameBehaviours_.size()); }

    // The game's own way back: loads "MainScene".
    static void BackMM();

    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    struct Entry {
        engine::Ref<engine::Component> component;
        IGameBehaviour* behaviour = nullptr;  // the same object as component, valid while it lives
        friend bool operator==(const Entry& a, const Entry& b) { return a.component == b.component; }
    };
    static bool MakeEntry(IGameBehaviour& behaviour, Entry& entry);
    template <class Step>
    void NotifyAll(Step step);

    std::vector<Entry> gameBehaviours_;
    bool loopingThroughGameBehaviours_ = false;
    std::vector<Entry> gamebehavioursToUnregister_;
    std::vector<Entry> gamebehavioursToRegister_;
    bool firstGameLoadEnd_ = false;
    bool firstGameLoad_ = true;
    bool gameLoaded_ = false;
    bool gameLoadedAtLeastOnce_ = false;
    bool gameStarted_ = false;
    bool gameOver_ = false;
    float playTime_ = 0;
    float timeSinceGameOver_ = 0;
};

}  // namespace coilrun::GameFramework
