#pragma once
// The card of one challenge: its number, its description, and START (RETRY once played) to play it.

#include "games/skyhoop/pages/fading_in_page.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace skyhoop {

class ChallengeDescriptionPage : public FadingInPage<ChallengeDescriptionPage> {
public:
    // A grid button named 12 is registered as "Challenge 12": the number follows this prefix.
    static constexpr size_t kNamePrefix = 9;

    // Scene settings.
    engine::Ref<engine::ui::Text> challengeTitle;
    engine::Ref<engine::ui::Text> description;
    engine::Ref<engine::ui::Button> play;
    engine::Ref<engine::ui::Button> cancel;

    void OnCreate() override;
    void Show() override;
    void OnGameOver(GameOverType type) override;

    void ShowChallengeInfo(Challenge& challenge);
    void PlayChallenge();
    Challenge* Pending() const { return pendingChallenge.get(); }
    std::string PlayLabel() const;

private:
    engine::Ref<engine::ui::Text> playText;
    engine::Ref<Challenge> pendingChallenge;
    bool isRetry = false;
    bool shouldNotShow = false;
};

}  // namespace skyhoop
