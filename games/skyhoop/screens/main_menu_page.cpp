/*
 * Starts endless runs from the play button and keeps the best and last scores written in the menu.
 * The texts are filled in at start and again through the callback that OnCreate hands to
 * GameCenterButton.
 */
#include "games/skyhoop/screens/main_menu_page.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "games/skyhoop/data/score.h"
#include "games/skyhoop/pages/text_traduction.h"
#include "games/skyhoop/pages/translator.h"
#include "games/skyhoop/screens/best_score_animation.h"
#include "games/skyhoop/screens/menu_page.h"
#include "launcher/services/my_ads.h"

namespace skyhoop {

void MainMenuPage::OnCreate() {
    Page<MainMenuPage>::OnCreate();
    // MenuPage has to exist by now, or the page is not added to it here.
    if (MenuPage* menu = MenuPage::i()) menu->AddChild(this);
    if (playButton)
        playButton->Clicked().AddListener(*this, [self = engine::Ref<MainMenuPage>(this)] {
            // The click goes through a Ref that is tested first, not through a bare pointer to the
            // page.
            if (self) self->PlayGame();
        });
    GameCenterButton::onMenuScoresChanged = [] {
        if (MainMenuPage* page = MainMenuPage::i()) page->UpdateScoreTexts();
    };
}

void MainMenuPage::OnStart() {
    UpdateScoreTexts();
}

void MainMenuPage::UpdateScoreTexts() {
    GameCenterButton* scores = GameCenterButton::i();
    if (!scores) return;
    // The score registry stores a record after the menu has returned; the celebration's text stays.
    BestScoreAnimation* celebration = BestScoreAnimation::i();
    if (bestScoreText && !(celebration && celebration->ShowsNewBest()))
        bestScoreText->SetText(Upper(Translator::Translate("BEST:")) + " <color=#008000>" +
                               std::to_string(scores->GetScore(GameCenterButton::kBestScore)) + "</color>");
    // The last score is written even while the celebration holds the best score's text.
    if (lastScoreText)
        lastScoreText->SetText(Upper(Translator::Translate("LAST:")) + " " +
                               std::to_string(scores->GetScore(GameCenterButton::kLastScore)));
}

void MainMenuPage::PlayGame() {
    // The promotion panel requested on the return to the menu is taken down before the run is set
    // up.
    if (launcher::MyAds* promo = launcher::MyAds::Instance()) promo->HideAll();
    // A null challenge means an endless run.
    Neuron::NewGame(nullptr);
}

}  // namespace skyhoop
