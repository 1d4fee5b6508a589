#pragma once
// The hint for beginners, up from the set-up of an endless run to its first tap.

#include "games/skyhoop/pages/page.h"

namespace skyhoop {

class TutorialPage : public Page<TutorialPage> {
public:
    // Players whose best hoop streak is at most this see the hint.
    static constexpr int kBeginnerStreak = 2;

    void OnNewGame(Challenge* challenge) override;
    void OnStartGame() override { Hide(); }
};

}  // namespace skyhoop
