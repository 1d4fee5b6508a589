/*
 * Puts up the hint when a run without a challenge is set up; with no score registry the streak
 * counts as 0, so the hint appears.
 */
#include "games/skyhoop/screens/tutorial_page.h"

#include "games/skyhoop/data/score.h"

namespace skyhoop {

void TutorialPage::OnNewGame(Challenge* challenge) {
    GameCenterButton* scores = GameCenterButton::i();
    int streak = scores ? scores->GetScore(GameCenterButton::kHighestHoopStreak) : 0;
    if (!challenge && streak <= kBeginnerStreak) Show();
}

}  // namespace skyhoop
