#pragma once
// The game's controller: opens the game from its start-up scene and keeps the five-state game
// machine, driven by the bus. Priority -1000: it handles every event first, so every other handler
// already sees the new state. It also applies the run's time scale and gravity.

#include "engine/core/ref.h"
#include "engine/time/routine.h"
#include "games/skyhoop/bases/singleton.h"

namespace skyhoop {

class App : public Singleton<App> {
public:
    enum class State : int { Menu, WaitForStart, Playing, Pause, GameOver };

    static constexpr const char* NAME = "Skyhoop";
    static constexpr const char* kObjectName = "SYSTEM_OBJECT0";
    static constexpr const char* kDataObjectName = "SYSTEM_OBJECT1";
    static constexpr const char* kStatsObjectName = "SYSTEM_OBJEC2";
    static constexpr const char* kGameScene = "Main";

    int GetPriority() const override { return -1000; }

    void OnCreate() override;
    void OnNewGame(Challenge* challenge) override;
    void OnStartGame() override;
    void OnPause() override;
    void OnUnpause() override;
    void OnGameOver(GameOverType type) override;
    void OnContinue() override;
    void OnBackToMenu() override;

    // Menu when there is no game state.
    static State GetState();
    void ApplyChallenge();
    Challenge* CurrentChallenge() const { return currentChallenge.get(); }

    static const char* GetStoreLink() { return "AA"; }
    void LaunchGame(const std::string& forcedABTest);
    bool IsRelease() const { return !debug; }
    void OnInitializeSuccess() {}

    bool debug = false;

private:
    engine::Routine OpenGameScene();

    State state = State::Menu;
    engine::Ref<Challenge> currentChallenge;
};

}  // namespace skyhoop
