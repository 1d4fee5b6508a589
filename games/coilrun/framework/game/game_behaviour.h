#pragma once
// The base of a lifecycle component: it registers with the scene's Game when created and turns the
// Game's four notifications into hooks, coping with components that are inactive, made late or
// begun before they were loaded.
//
//   created        register, OnSetUp, then the late load: loaded at once if a game was ever loaded
//   first frame    OnBegin, then the late start: started at once if the game is started
//   enabled        the load missed while disabled, now
//   destroyed      OnBeginEnd (if begun), unregister, OnTearDown (if set up)
//   load           OnLoadGame once per load; a component never loaded is not loaded while inactive
//                  (it is when first enabled); once loaded it is loaded again even while inactive
//   load end       OnLoadGameEnd when loaded
//   start          OnGameStart once per load; one that arrives before the load follows it
//   game over      OnGameOver, loaded or not
// A component asked to go ignores the load, load-end and start steps. Derived classes use these
// hooks, not the component's own creation, first-frame, enable and destruction hooks.

#include "engine/core/component.h"
#include "games/coilrun/framework/game/i_game_behaviour.h"

namespace coilrun::GameFramework {

class Game;

class GameBehaviour : public engine::Component, public IGameBehaviour {
public:
    // True until the component's first load hook has run.
    bool FirstLevelStart() const { return firstLevelLoad_; }
    bool HaveLevelStartAtLeastOnce() const { return haveBehaviourKnownAGameLoadAtLeastOnce_; }
    bool Started() const { return started_; }
    bool Awaken() const { return awaken_; }
    bool IsGameLoaded() const { return gameLoaded_; }
    bool IsGameStarted() const { return gameStarted_; }
    // The scene's Game, none when there is none.
    static Game* game();

    void NotifyLoadGame() override;
    void NotifyLoadGameEnd() override;
    void NotifyGameStart() override;
    void NotifyGameOver() override;

    void OnCreate() final;
    void OnStart() final;
    void OnEnable() final;
    void OnDestroy() final;

protected:
    virtual void OnLoadGame() {}
    virtual void OnLoadGameEnd() {}
    virtual void OnGameStart() {}
    virtual void OnGameOver() {}
    virtual void OnSetUp() {}
    virtual void OnTearDown() {}
    virtual void OnBegin() {}
    virtual void OnBeginEnd() {}

private:
    void LateLoadCheck();
    void LoadStep();
    void StartStep();

    bool awaken_ = false;
    bool started_ = false;
    bool levelLoadedWhenInactive_ = false;
    bool gameStartedBeforeLoad_ = false;
    bool firstLevelLoad_ = true;
    bool haveBehaviourKnownAGameLoadAtLeastOnce_ = false;
    bool gameLoaded_ = false;
    bool gameStarted_ = false;
};

}  // namespace coilrun::GameFramework
