/*
 * Shows one promoted app at a time from the MyAds list and runs the countdown that unlocks the
 * close button. ShowInterstitial picks the app, fills the widgets and activates the object;
 * OnUpdate counts down; ClickAds or CloseAds deactivates it again. The position in the list lasts
 * between offers, so each continues after the last.
 */
#include "launcher/services/inter_my_ads.h"

#include "engine/core/object.h"
#include "engine/platform/url_opener.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "launcher/services/my_ads.h"

namespace launcher {
namespace {

void SetText(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
    if (!label) return;
    // Rich text is turned off so that markup characters in a listed app's name appear as they are.
    label->SetRichText(false);
    label->SetText(text);
}

}  // namespace

void InterMyAds::SetWidgets(engine::ui::Image* icon, engine::ui::Text* description, engine::ui::Text* name,
                            engine::ui::Text* closeLabel) {
    iConGame_ = icon;
    des_ = description;
    name_ = name;
    btClose_ = closeLabel;
}

void InterMyAds::OnCreate() {
    ClaimInstance(engine::kNewestWins);
}

void InterMyAds::OnStart() {
    // Puts the search before the first record, so the first offer looks from index 0.
    indexAds_ = -1;
    timeClose_ = -1;
    object().SetActive(false);
    isOkToClose_ = false;
}

bool InterMyAds::CheckInsterstitialAvailable() const {
    MyAds* list = MyAds::Instance();
    return list && list->NumberAds() > 0;
}

void InterMyAds::ShowInterstitial() {
    MyAds* list = MyAds::Instance();
    if (!list || list->NumberAds() == 0) return;
    int next = list->IndexShowAdsAfterCheckInstall(indexAds_ + 1);
    // A result of 0 or below falls back to the first record, so the index never goes negative.
    indexAds_ = next > 0 ? next : 0;
    std::shared_ptr<const engine::Sprite> icon = list->Icon(indexAds_);
    // The index has already moved on, so an app without an icon is passed over and the next call
    // tries the one after it.
    if (!icon) return;
    isOkToClose_ = false;
    timeClose_ = kCloseSeconds;
    // Kept apart from indexAds_, which advances even when an offer is abandoned for want of an
    // icon; the install button needs the app that was actually shown.
    currentAdsShow_ = indexAds_;
    object().SetActive(true);
    if (iConGame_) iConGame_->SetSprite(icon);
    SetText(des_, "");
    SetText(btClose_, "3");
    SetText(name_, list->Record(indexAds_)->name);
}

void InterMyAds::OnUpdate() {
    if (timeClose_ <= 0) {
        SetText(btClose_, "X");
        isOkToClose_ = true;
        return;
    }
    timeClose_ -= engine::Time::DeltaTime();
    // The cast drops the fraction: 2.9 s left reads "2" and 0.5 s reads "0". The "X" follows on
    // the update after the time reaches zero.
    SetText(btClose_, std::to_string(static_cast<int>(timeClose_)));
}

void InterMyAds::ClickAds() {
    MyAds* list = MyAds::Instance();
    // The list or the record may be gone by the time of the tap; the offer then just closes. This
    // button doesn't wait for the countdown.
    if (const ClassMyAds* shown = list ? list->Record(currentAdsShow_) : nullptr)
        engine::UrlOpener::Open(shown->link);
    object().SetActive(false);
}

void InterMyAds::CloseAds() {
    if (isOkToClose_) object().SetActive(false);
}

}  // namespace launcher
