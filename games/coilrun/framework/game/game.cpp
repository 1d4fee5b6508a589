/*
 * Drives the game's lifecycle and tells the registered behaviours about it. The state is not
 * stored but read from two flags, gameStarted_ and gameOver_. Load, start and game over set their
 * flags first, then notify the behaviours, then invoke the events, so whoever is called sees the
 * new state.
 */
#include "games/coilrun/framework/game/game.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/time/time.h"

namespace coilrun::GameFramework {

// Started is tested first, so a game over flag without a started game still reads as Cover.
EGameState Game::State() const {
    if (!gameStarted_) return EGameState::Cover;
    return gameOver_ ? EGameState::GameOver : EGameState::Play;
}

bool Game::MakeEntry(IGameBehaviour& behaviour, Entry& entry) {
    auto* component = dynamic_cast<engine::Component*>(&behaviour);
    if (!component) {
        engine::Log::Error("Game: only components take part in the game lifecycle");
        return false;
    }
    // The component reference tells whether the object still exists; the plain interface pointer
    // cannot, so it is used only after that check.
    entry = {component, &behaviour};
    return true;
}

// Walks a copy, so a step may register or unregister behaviours without upsetting the loop. Those
// destroyed or about to be are skipped.
template <class Step>
void Game::NotifyAll(Step step) {
    const std::vector<Entry> snapshot = gameBehaviours_;
    for (const Entry& entry : snapshot) {
        engine::Component* component = entry.component.get();
        if (!component || component->IsDestroyRequested()) continue;
        step(*entry.behaviour);
    }
}

void Game::LoadGame() {
    if (gameLoaded_) LoadGameEnd();
    gameLoaded_ = true;
    playTime_ = 0;
    // firstGameLoadEnd_ is set at the end of the first load, so firstGameLoad_ stays true
    // throughout that load and falls at the second.
    if (firstGameLoadEnd_) firstGameLoad_ = false;
    gameLoadedAtLeastOnce_ = true;
    gameOver_ = false;

    // While this is set, Register and Unregister only queue their requests. A behaviour added
    // during the pass joins afterwards and misses this load's notification.
    loopingThroughGameBehaviours_ = true;
    NotifyAll([](IGameBehaviour& b) { b.NotifyLoadGame(); });
    loopingThroughGameBehaviours_ = false;
    for (const Entry& entry : gamebehavioursToRegister_)
        if (std::ranges::find(gameBehaviours_, entry) == gameBehaviours_.end()) gameBehaviours_.push_back(entry);
    gamebehavioursToRegister_.clear();
    for (const Entry& entry : gamebehavioursToUnregister_) std::erase(gameBehaviours_, entry);
    gamebehavioursToUnregister_.clear();

    onLoadGame.Invoke();
    firstGameLoadEnd_ = true;
    if (immediateStart) GameStart();
    onGameStateChange.Invoke();
}

void Game::CallFirstLoadGame() {
    if (!gameLoadedAtLeastOnce_) LoadGame();
}

void Game::LoadGameEnd() {
    // Clearing this lets GameStart run again for the next game.
    gameStarted_ = false;
    gameLoaded_ = false;
    NotifyAll([](IGameBehaviour& b) { b.NotifyLoadGameEnd(); });
    onLoadGameEnd.Invoke();
}

void Game::CallManualLoadGameEnd() {
    if (gameLoaded_) LoadGameEnd();
}

void Game::GameStart() {
    if (gameStarted_) return;
    gameStarted_ = true;
    NotifyAll([](IGameBehaviour& b) { b.NotifyGameStart(); });
    onGameStart.Invoke();
    onGameStateChange.Invoke();
}

void Game::GameOver() {
    if (gameOver_) return;
    gameOver_ = true;
    NotifyAll([](IGameBehaviour& b) { b.NotifyGameOver(); });
    onGameOver.Invoke();
    onGameStateChange.Invoke();
}

// gameStarted_ is untouched, so a started game returns to Play without a second start
// notification, and playTime_ runs on from where it stopped.
void Game::CancelGameOver() {
    if (!gameOver_) return;
    gameOver_ = false;
    onGameStateChange.Invoke();
}

void Game::Restart() {
    if (restartMode == EGameRestartMode::ManagedRestart) {
        LoadGame();
        return;
    }
    engine::SceneManager::LoadScene(engine::SceneManager::ActiveSceneName());
}

void Game::Register(IGameBehaviour& behaviour) {
    Entry entry;
    if (!MakeEntry(behaviour, entry)) return;
    if (loopingThroughGameBehaviours_) {
        // Each request withdraws the opposite one from the other queue, so the last one made
        // during a load wins.
        std::erase(gamebehavioursToUnregister_, entry);
        gamebehavioursToRegister_.push_back(entry);
        return;
    }
    // Clears out entries whose component is gone without having unregistered.
    std::erase_if(gameBehaviours_, [](const Entry& e) { return !e.component; });
    if (std::ranges::find(gameBehaviours_, entry) == gameBehaviours_.end()) gameBehaviours_.push_back(entry);
}

void Game::Unregister(IGameBehaviour& behaviour) {
    Entry entry;
    if (!MakeEntry(behaviour, entry)) return;
    if (loopingThroughGameBehaviours_) {
        std::erase(gamebehavioursToRegister_, entry);
        gamebehavioursToUnregister_.push_back(entry);
        return;
    }
    std::erase(gameBehaviours_, entry);
}

void Game::BackMM() {
    engine::SceneManager::LoadScene(kBackScene);
}

void Game::OnCreate() {
    ClaimInstance(engine::kFirstWins);
}

void Game::OnDestroy() {
    ReleaseInstance();
}

void Game::OnUpdate() {
    const float dt = engine::Time::DeltaTime();
    if (gameOver_)
        timeSinceGameOver_ += dt;
    else if (gameStarted_)
        playTime_ += dt;
}

}  // namespace coilrun::GameFramework
