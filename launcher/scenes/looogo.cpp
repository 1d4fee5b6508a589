/*
 * Fills the bar from the summed frame time and then hands over to the menu in a single frame. The
 * first-time flag is read before the offer and cleared at the end, so the very first run skips the
 * offer.
 */
#include "launcher/scenes/looogo.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/time/time.h"
#include "engine/ui/scrollbar.h"
#include "launcher/services/ads_all.h"
#include "launcher/services/inter_my_ads.h"
#include "launcher/services/my_ads.h"

namespace launcher {
namespace {
constexpr float kHandedOver = -10000.0f;
}

void Looogo::SetBar(engine::ui::Scrollbar* bar) {
    scroll_ = bar;
}

void Looogo::OnStart() {
    if (MyAds* ads = MyAds::GetInstance()) ads->HideAll();
}

void Looogo::OnUpdate() {
    currentLoading_ += engine::Time::DeltaTime();
    if (scroll_) scroll_->SetSize(currentLoading_ / maxTimeLoading_);
    if (currentLoading_ < maxTimeLoading_) return;
    currentLoading_ = kHandedOver;
    if (!AdsAll::FirstimeToPlayGame())
        if (InterMyAds* offer = InterMyAds::GetInstance()) offer->ShowInterstitial();
    engine::SceneManager::LoadScene("MainMenu");
    // The delayed routine is started on the ads object and not on this screen, which the menu
    // replaces.
    if (MyAds* ads = MyAds::Instance()) ads->StartRoutine(ads->ShowDelayIE(MyAds::kShowMidleMain));
    AdsAll::SetFirstimeToPlayGame(false);
}

}  // namespace launcher
