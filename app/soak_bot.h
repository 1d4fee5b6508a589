#pragma once
// A bot that goes the player's way through the launcher: from the start-up screens to the menu, into a
// game by its menu button, through a scripted play, and back by the game's back button.
//
// A game's play is the replay text resource "soak/<game name>" ("soak/Swishbolt"...), or "soak/default"
// for a game without one: taps, drags, swipes, clicks and ad words as in a --replay file, with frames
// counted from the game's first frame. The script starts over after its last event until the play's
// time is up.

#include <functional>
#include <optional>
#include <string>

#include "engine/input/replay.h"

namespace engine {
class Runtime;
}

namespace app {

class SoakBot {
public:
    SoakBot(engine::Runtime& runtime, float dt) : runtime_(runtime), dt_(dt) {}

    // None, with the reason in `error`, when neither the game's script nor the default one can be read.
    static std::optional<engine::Replay> ScriptFor(int gameIndex, std::string* error);

    // Frames until the menu is up and has settled; false when it is not within a minute.
    bool ReachMenu();
    // Presses the game's menu button; false when the menu has none or its scene does not open.
    bool Enter(int gameIndex);
    // Plays the script for this long, then lifts every finger.
    void Play(const engine::Replay& script, float seconds);
    // The game's back button ("BackMM"), or the launcher's back action where the screen shows none;
    // then taps the back-loading screen until the menu is up and has settled. False when it is not
    // within a minute.
    bool Back();

    engine::Runtime& runtime() { return runtime_; }
    std::string ActiveScene() const;

private:
    void Step();
    void Tap(float x, float y);
    // Steps until `done`; false when it does not hold within the time.
    bool RunUntil(const std::function<bool()>& done, float seconds);
    void Settle();

    engine::Runtime& runtime_;
    float dt_;
};

}  // namespace app
