/*
 * Shows the card of a picked challenge and starts it. A selection arrives through
 * Challenge::onSelect, ShowChallengeInfo fills in the texts and remembers the challenge, and
 * PlayChallenge launches it. Show can be called again for the same challenge and then offers a
 * retry, except for one call skipped after a success.
 */
#include "games/skyhoop/screens/challenge_description_page.h"

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "games/skyhoop/challenges/challenge.h"
#include "games/skyhoop/pages/text_traduction.h"
#include "games/skyhoop/pages/translator.h"
#include "games/skyhoop/screens/menu_page.h"
#include "launcher/services/my_ads.h"

namespace skyhoop {

void ChallengeDescriptionPage::OnCreate() {
    FadingInPage<ChallengeDescriptionPage>::OnCreate();
    if (MenuPage* menu = MenuPage::i()) menu->AddChild(this);
    // The listeners hold a checked reference, so a click arriving after the page is gone does
    // nothing.
    engine::Ref<ChallengeDescriptionPage> self(this);
    if (play) {
        play->Clicked().AddListener(*this, [self] {
            if (self) self->PlayChallenge();
        });
        playText = play->object().GetComponentInChildren<engine::ui::Text>(true);
    }
    if (cancel)
        cancel->Clicked().AddListener(*this, [self] {
            if (self) self->Hide();
        });
    // Captures nothing and looks the page up on each call, since this hook is shared by all
    // challenges and may outlive the page.
    Challenge::onSelect = [](Challenge& challenge) {
        if (ChallengeDescriptionPage* page = ChallengeDescriptionPage::i())
            page->ShowChallengeInfo(challenge);
    };
}

void ChallengeDescriptionPage::ShowChallengeInfo(Challenge& challenge) {
    // "Challenge 12" minus 9 characters leaves " 12", with the space that separates it from the
    // translated word. A name of 9 characters or fewer adds nothing.
    std::string name = challenge.Name();
    if (challengeTitle)
        challengeTitle->SetText(Upper(Translator::Translate("challenge")) +
                                (name.size() > kNamePrefix ? name.substr(kNamePrefix) : std::string()));
    if (description) description->SetText(Translator::Translate(challenge.description));
    // Must precede Show, which picks the button's word from this flag and then sets it for the
    // next time.
    isRetry = false;
    pendingChallenge = &challenge;
    Show();
}

void ChallengeDescriptionPage::Show() {
    // Skips a single call: the flag is cleared here, so the following Show works again.
    if (shouldNotShow) {
        shouldNotShow = false;
        return;
    }
    if (playText) playText->SetText(Upper(Translator::Translate(isRetry ? "RETRY" : "START")));
    isRetry = true;
    FadingInPage<ChallengeDescriptionPage>::Show();
}

void ChallengeDescriptionPage::PlayChallenge() {
    Challenge* challenge = pendingChallenge.get();
    // Nothing has been picked yet, or the challenge no longer exists.
    if (!challenge) return;
    if (launcher::MyAds* promo = launcher::MyAds::Instance()) promo->HideAll();
    challenge->SetTried();
    Neuron::NewGame(challenge);
}

void ChallengeDescriptionPage::OnGameOver(GameOverType type) {
    if (type == GameOverType::Success) shouldNotShow = true;
}

std::string ChallengeDescriptionPage::PlayLabel() const {
    return playText ? playText->GetText() : std::string();
}

}  // namespace skyhoop
