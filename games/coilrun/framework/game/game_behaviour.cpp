/*
 * Keeps a component's load and start hooks in order, however its creation, its enabling and the
 * Game's notices interleave. The notices and the late checks at creation, first frame and enabling
 * funnel into LoadStep and StartStep, whose flags drop repeats. A start that finds no load yet is
 * held and replayed by the load that follows.
 */
#include "games/coilrun/framework/game/game_behaviour.h"

#include "games/coilrun/framework/game/game.h"

namespace coilrun::GameFramework {

Game* GameBehaviour::game() {
    return Game::Instance();
}

void GameBehaviour::OnCreate() {
    if (awaken_) return;
    if (Game* g = game()) g->Register(*this);
    OnSetUp();
    awaken_ = true;
    LateLoadCheck();
}

void GameBehaviour::OnStart() {
    if (started_) return;
    OnBegin();
    started_ = true;
    if (Game* g = game(); g && g->IsGameStarted()) StartStep();
}

void GameBehaviour::OnEnable() {
    if (levelLoadedWhenInactive_) LateLoadCheck();
}

void GameBehaviour::OnDestroy() {
    if (started_) {
        OnBeginEnd();
        started_ = false;
    }
    if (awaken_) {
        if (Game* g = game()) g->Unregister(*this);
        OnTearDown();
        awaken_ = false;
    }
}

void GameBehaviour::LateLoadCheck() {
    if (Game* g = game(); g && g->IsGameLoadedAtLeastOnce()) LoadStep();
}

void GameBehaviour::LoadStep() {
    if (IsDestroyRequested() || gameLoaded_) return;
    // Example: an inactive component that was never loaded misses the load, and the start after it
    // is only recorded; enabling it runs LateLoadCheck, so OnLoadGame and then OnGameStart follow
    // at once.
    if (!IsActiveAndEnabled() && !haveBehaviourKnownAGameLoadAtLeastOnce_) {
        levelLoadedWhenInactive_ = true;
        return;
    }
    gameLoaded_ = true;
    OnLoadGame();
    haveBehaviourKnownAGameLoadAtLeastOnce_ = true;
    firstLevelLoad_ = false;
    levelLoadedWhenInactive_ = false;
    if (gameStartedBeforeLoad_) {
        // The start that came first is held for this load: it counts as not run yet.
        gameStartedBeforeLoad_ = false;
        gameStarted_ = false;
        StartStep();
    }
}

void GameBehaviour::StartStep() {
    if (IsDestroyRequested() || gameStarted_) return;
    gameStarted_ = true;
    if (gameLoaded_)
        OnGameStart();
    else
        gameStartedBeforeLoad_ = true;
}

void GameBehaviour::NotifyLoadGame() {
    // Cleared first, or StartStep would take this load's start for a repeat and drop it.
    // gameLoaded_ is left alone, so LoadStep does nothing unless the previous load was ended.
    gameStarted_ = false;
    LoadStep();
}

void GameBehaviour::NotifyLoadGameEnd() {
    if (IsDestroyRequested() || !gameLoaded_) return;
    gameStartedBeforeLoad_ = false;
    gameLoaded_ = false;
    OnLoadGameEnd();
}

void GameBehaviour::NotifyGameStart() {
    StartStep();
}

void GameBehaviour::NotifyGameOver() {
    gameStarted_ = false;
    OnGameOver();
}

}  // namespace coilrun::GameFramework
