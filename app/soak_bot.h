#pragma once
// A bot that goes the player's way through the launcher: from the start-up screens to the menu, into a
// game by its menu button, through a scripted play, and back by the game's back button.
//
// A game's play is the replay text resource "soak/<game name>" ("soak/Swishbolt"...), or "soak/default"
// for a game without one: taps, drags, swipes, clicks and ad words as in a --replay file, with frames
// counted from the game's first frame. The script starts over after its last event until the play's
// time is up.
//
// While the bot lives, the wall clock starts at a fixed moment and moves with the frames it runs, so
// that what waits on real time (the gap between interstitials, the rate prompt) comes at the same
// frame in every run.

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
    SoakBot(engine::Runtime& runtime, float dt);
    ~SoakBot();
    SoakBot(const SoakBot&) = delete;
    SoakBot& operator=(const SoakBot&) = delete;

    // None, with the reason in `error`, when neither the game's script nor the default one can be read.
    static std::optional<engine::Replay> ScriptFor(int gameIndex, std::string* error);

    // Frames until the menu is up and has settled; false when it is not within a minute.
    bool ReachMenu();
    // Presses the game's menu button; false when the menu has none or its scene does not open.
    bool Enter(int gameIndex);
    // Plays the script for this long, then lifts every finger; `afterFrame`, when given, runs after
    // each frame of it.
    void Play(const engine::Replay& script, float seconds, const std::function<void()>& afterFrame = {});
    // The game's back button ("BackMM"), or the launcher's back action where the screen shows none;
    // then taps the back-loading screen, closing any advert and dismissing any pop-up of the launcher
    // over it, until the menu is up and has settled. False when it is not within a minute.
    bool Back();

    engine::Runtime& runtime() { return runtime_; }
    std::string ActiveScene() const;

private:
    void Step();
    void Tap(float x, float y);
    // Closes the advert or dismisses the pop-up in the way, else taps the middle of the screen.
    void DismissOrTap();
    // Steps until `done`; false when it does not hold within the time.
    bool RunUntil(const std::function<bool()>& done, float seconds);
    void Settle();

    engine::Runtime& runtime_;
    float dt_;
};

}  // namespace app
