/*
 * Carries the skip offer from the click to the payout. A click with a video available records the
 * current level and puts this screen in a static slot. RedeemSkipReward, being static, finds the
 * screen through that slot and wins the level if the offer still matches. The level-end event
 * closes the offer, and destroying the screen empties the slot.
 */
#include "games/tintroll/screens/u_game_screen.h"

#include <string>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "games/tintroll/run/world_manager.h"
#include "launcher/services/ads_all.h"
#include "launcher/services/my_tip_view.h"

namespace tintroll {

void UGameScreen::OnStart() {
    if (engine::Application::IsEditor()) ActivateSkipButton();
    if (engine::ui::Button* button = skipButton.get()) button->Clicked().AddListener(*this, [this] { OnSkipButtonClick(); });
    if (WorldManager* world = WorldManager::GetInstance())
        world->OnLevelEndEvent.AddListener(*this, [this](bool victory) { OnGameWin(victory); });
}

void UGameScreen::OnDestroy() {
    // Another screen may have taken the slot since, so it is emptied only when it still points
    // here.
    if (offering_.get() == this) offering_.reset();
}

void UGameScreen::ActivateSkipButton() {
    if (!_canUseSkipButton) return;
    if (engine::ui::Button* button = skipButton.get()) button->object().SetActive(true);
    _rvImpressionSent = true;
}

void UGameScreen::OnSkipButtonClick() {
    launcher::AdsAll* ads = launcher::AdsAll::Instance();
    if (ads && ads->CheckVideoAvailable()) {
        const WorldManager* world = WorldManager::Instance();
        // After the level has ended the video still plays, but no offer opens and its payout
        // redeems nothing.
        if (_canUseSkipButton && world) {
            offerOpen_ = true;
            offerLevel_ = world->CurrentLevel();
            offering_ = this;
        }
        ads->ShowVideo();
        return;
    }
    launcher::MyTipView::ShowTips(kNoVideoMessage);
}

void UGameScreen::OnGameWin(bool) {
    _canUseSkipButton = false;
    offerOpen_ = false;
}

void UGameScreen::OnRewardedAdClosed(bool shouldReward) {
    engine::Log::Info(std::string("UGameScreen:: OnRewardedAdClosed: ") + (shouldReward ? "True" : "False"));
    if (shouldReward) {
        if (WorldManager* world = WorldManager::Instance()) world->WinGame();
        _canUseSkipButton = false;
    } else {
        ActivateSkipButton();
    }
}

bool UGameScreen::RedeemSkipReward() {
    UGameScreen* screen = offering_.get();
    WorldManager* world = WorldManager::Instance();
    // An offer made on level 7 is refused once the current level reads 8, and also on level 7
    // itself when that level has already ended.
    if (!screen || !world || !screen->offerOpen_ || screen->offerLevel_ != world->CurrentLevel() || world->IsGameEnded())
        return false;
    // Closed before the win, so a second payout for the same click finds no open offer.
    screen->offerOpen_ = false;
    world->WinGame();
    return true;
}

}  // namespace tintroll
