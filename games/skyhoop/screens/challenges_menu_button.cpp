/*
 * Keeps the menu's challenges button up to date: a progress bar, and a pin counting challenges
 * without a saved state. OnStart loads the challenges and each page show refreshes the bar, while
 * a saved flag makes the announcement happen once.
 */
#include "games/skyhoop/screens/challenges_menu_button.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "games/skyhoop/challenges/challenge.h"
#include "games/skyhoop/challenges/challenge_parser.h"
#include "games/skyhoop/data/data.h"
#include "games/skyhoop/data/stats.h"
#include "games/skyhoop/pages/shown.h"
#include "games/skyhoop/screens/progression_bar.h"

namespace skyhoop {

void ChallengesMenuButton::OnStart() {
    // Comes first because the progress and the count below depend on the loaded challenges.
    ChallengeParser::LoadChallenges();
    if (Data::LoadInt(kAnnounced, 0) > 0) ShowUnannouncedCount();
    OnPageShown();
}

void ChallengesMenuButton::OnPageShown() {
    ChallengeProgress p = ChallengeProgress::Now();
    // Three done of twelve gives 0.25. With no challenges the ratio is 0, which also avoids
    // dividing by zero and hides the bar.
    SetProgression(p.total > 0 ? static_cast<float>(p.done) / static_cast<float>(p.total) : 0.0f);
    SetUnannounced();
}

void ChallengesMenuButton::SetProgression(float ratio) {
    if (!progressionBar) return;
    if (ratio <= 0) {
        Shown(progressionBar.get(), false);
        return;
    }
    Shown(progressionBar.get(), true);
    progressionBar->SetFillAmount(ratio);
    progressionBar->SetColor(ProgressionBar::SampleColor(ratio));
}

void ChallengesMenuButton::SetUnannounced() {
    // Once saved, the flag ends this path; on later starts OnStart shows the count instead.
    if (Data::LoadInt(kAnnounced, 0) != 0) return;
    Stats* stats = Stats::i();
    if (!stats || stats->GetGamesPlayed() < kGamesBeforeAnnouncing) return;
    Data::SaveInt(kAnnounced, 1);
    ShowUnannouncedCount();
}

void ChallengesMenuButton::ShowUnannouncedCount() {
    int count = 0;
    for (Challenge* c : Challenge::Enumerate())
        if (!Data::HasKey(c->SaveId())) ++count;
    if (pinCount) pinCount->SetText(std::to_string(count));
    // A count of zero leaves the pin as it is; SetChecked is what hides it.
    if (count > 0) {
        Shown(pin.get(), true);
        Shown(pinCount.get(), true);
    }
}

void ChallengesMenuButton::SetChecked() {
    Shown(pin.get(), false);
    Shown(pinCount.get(), false);
    for (Challenge* c : Challenge::Enumerate()) c->SetAnounced();
    Data::SaveInt(kMirrorAnnounced, 1);
}

}  // namespace skyhoop
