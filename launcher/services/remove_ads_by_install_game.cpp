/*
 * Offers record 0 of the MyAds list and rewards its install. The icon is polled: OnUpdate calls
 * Refresh every kMaxTime seconds, since the list or its icon may arrive after the panel has
 * opened. EnterLink and CheckAppInstall are separate taps that each read the list again, so no
 * state passes between them.
 */
#include "launcher/services/remove_ads_by_install_game.h"

#include "engine/core/object.h"
#include "engine/net/network.h"
#include "engine/platform/url_opener.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "launcher/services/ads_all.h"
#include "launcher/services/my_ads.h"
#include "launcher/services/my_tip_view.h"

namespace launcher {

void RemoveAdsByInstallGame::SetIcon(engine::ui::Image* icon) {
    iconGame_ = icon;
}

void RemoveAdsByInstallGame::OnCreate() {
    ClaimInstance(engine::kNewestWins);
}

void RemoveAdsByInstallGame::OnStart() {
    timeCurent_ = 0;
    Refresh();
    object().SetActive(false);
}

void RemoveAdsByInstallGame::OnUpdate() {
    timeCurent_ += engine::Time::DeltaTime();
    if (timeCurent_ < kMaxTime) return;
    timeCurent_ = 0;
    Refresh();
}

void RemoveAdsByInstallGame::Show() {
    object().SetActive(true);
    Refresh();
}

void RemoveAdsByInstallGame::Close() {
    object().SetActive(false);
}

void RemoveAdsByInstallGame::Refresh() {
    MyAds* list = MyAds::Instance();
    // A missing image or an empty list leaves the picture as it is, and the next poll tries again.
    if (!iconGame_ || !list || list->NumberAds() == 0) return;
    iconGame_->SetSprite(list->Icon(0));
    iconGame_->SetColor(engine::Color::White());
}

void RemoveAdsByInstallGame::EnterLink() {
    MyAds* list = MyAds::Instance();
    const ClassMyAds* first = list ? list->Record(0) : nullptr;
    // A missing list, a null record and an unreachable network all end in the same toast.
    if (engine::Network::Reachable() && first) {
        engine::UrlOpener::Open(first->link);
        return;
    }
    MyTipView::ShowTips(MyAds::kNoNetworkMessage);
}

void RemoveAdsByInstallGame::CheckAppInstall() {
    MyAds* list = MyAds::Instance();
    // The empty list is ruled out first, so the install test below is asked about record 0 only
    // when there is one.
    if (!list || list->NumberAds() == 0) {
        MyTipView::ShowTips(MyAds::kNoNetworkMessage);
        return;
    }
    if (!list->IsCheckAppInstall(0)) {
        MyTipView::ShowTips(kNotInstalledMessage);
        return;
    }
    MyTipView::ShowTips(kGrantedMessage);
    if (AdsAll* facade = AdsAll::Instance()) facade->SetRemoveFullScreenIn1Section(true);
    Close();
}

}  // namespace launcher
