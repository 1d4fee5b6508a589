#pragma once
// The skip-level offer: the skip button asks for a rewarded video, and when one is ready shows it;
// otherwise a toast says "No Video available!". The click opens the offer for this level, and the
// launcher's payout skips the level (a win) only while that offer is open and only on the level it
// was made on: a payout that comes after the level ended, on another level or with no offer made
// changes nothing. The button is usable until the level ends.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine::ui {
class Button;
}

namespace tintroll {

class UGameScreen : public engine::Component {
public:
    static constexpr const char* kNoVideoMessage = "No Video available!";

    float skipButtonActivationDelay = 25;
    engine::Ref<engine::ui::Button> skipButton;
    engine::Ref<engine::Object> root;

    bool CanUseSkipButton() const { return _canUseSkipButton; }
    bool OfferOpen() const { return offerOpen_; }

    void ActivateSkipButton();
    void DisableSkipButton() {}
    void OnSkipButtonClick();
    void OnGameWin(bool);
    void OnRewardedAdClosed(bool shouldReward);
    // The launcher's rewarded-video payout for this game. Returns whether it skipped the level.
    static bool RedeemSkipReward();

    void OnStart() override;
    // The open offer goes with its screen: the static slot would otherwise hold it past the scene.
    void OnDestroy() override;

private:
    bool _canUseSkipButton = true;
    bool _rvImpressionSent = false;
    bool offerOpen_ = false;
    int offerLevel_ = -1;
    static inline engine::Ref<UGameScreen> offering_;
};

}  // namespace tintroll
