/*
 * Shows the menu root at start and after a run, hides it for a new game, and switches from the
 * main menu to the challenge grid. A later Show puts it at kSlideFrom, and OnUpdate then eases it
 * to x 0.
 */
#include "games/skyhoop/screens/menu_page.h"

#include "engine/time/time.h"
#include "games/skyhoop/screens/challenges_page.h"
#include "games/skyhoop/screens/main_menu_page.h"

namespace skyhoop {

void MenuPage::OnStart() {
    // Makes the first Show appear in place, without the slide.
    isStart = true;
    if (MainMenuPage* main = MainMenuPage::i()) main->Show();
    Show();
    isStart = false;
}

void MenuPage::Show() {
    if (!isStart && uiRect) {
        uiRect->SetAnchoredPosition({kSlideFrom, uiRect->AnchoredPosition().y});
        sliding = true;
    }
    Page<MenuPage>::Show();
}

void MenuPage::OnUpdate() {
    if (!sliding || !uiRect) return;
    glm::vec2 at = uiRect->AnchoredPosition();
    // Each frame removes a share of the distance: at 60 frames a second, -2000 becomes about
    // -1667. A frame longer than a tenth of a second makes x positive, which the test below also
    // turns into 0.
    at.x *= 1 - engine::Time::DeltaTime() * SLIDE_SPEED;
    if (at.x > -0.01f) {
        at.x = 0;
        sliding = false;
    }
    uiRect->SetAnchoredPosition(at);
}

void MenuPage::OnNewGame(Challenge*) {
    Hide();
}

void MenuPage::OnBackToMenu() {
    Show();
}

void MenuPage::OpenChallengesPage() {
    if (MainMenuPage* main = MainMenuPage::i()) main->Hide();
    if (ChallengesPage* grid = ChallengesPage::i()) grid->Show();
}

void MenuPage::OpenSkinsPage() {
    if (MainMenuPage* main = MainMenuPage::i()) main->Hide();
}

}  // namespace skyhoop
