#pragma once
// The full-screen tap area: the first tap starts the game; with handleRestart, a tap once the game
// over allows it (Game::CanRestart) gives the launcher an interstitial chance and restarts. onDown is
// raised last on every tap it takes.
//
// The touch that opened the scene must not start the game: when the primary pointer is held as the
// area is made, the next press is ignored (and raises nothing). That hold is forgotten once its
// pointer is lifted, so the player's own first tap always counts.

#include "engine/core/event.h"
#include "engine/core/single_instance.h"

namespace coilrun::GameFramework {

class GameScreenButton : public engine::SingleInstance<GameScreenButton> {
public:
    static inline engine::Event<> onDown;

    bool handleRestart = false;

    bool IgnoresNextDown() const { return ignoreNextDown_; }
    // The tap; the area's pointer-down entry calls it, scene wiring may too.
    void TriggerDown();

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    bool ignoreNextDown_ = false;
};

}  // namespace coilrun::GameFramework
