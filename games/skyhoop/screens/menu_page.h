#pragma once
// The menu root: parent of the main menu and the challenge pages. It leaves when a game is set up
// and slides back in from the left on the return, reopening the pages that were open.

#include "games/skyhoop/pages/page.h"

namespace skyhoop {

class MenuPage : public Page<MenuPage> {
public:
    static constexpr float SLIDE_SPEED = 10;
    static constexpr float kSlideFrom = -2000;

    void OnStart() override;
    void OnUpdate() override;
    void Show() override;
    void OnNewGame(Challenge* challenge) override;
    void OnBackToMenu() override;

    void OpenChallengesPage();
    void OpenSkinsPage();

    bool Sliding() const { return sliding; }

private:
    bool isStart = false;
    bool sliding = false;
};

}  // namespace skyhoop
