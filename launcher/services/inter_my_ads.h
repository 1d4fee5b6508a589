#pragma once
// The own full-screen offer: icon and name of the next promoted app that is not installed, an install
// button, and a close button that works after a 3 s countdown. Each offer advances to the next app.

#include "engine/core/ref.h"
#include "engine/core/single_instance.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace launcher {

class InterMyAds : public engine::SingleInstance<InterMyAds> {
public:
    static constexpr float kCloseSeconds = 3.0f;

    // The registered offer, else the first one found in the loaded scenes (which is then kept).
    static InterMyAds* GetInstance() { return InstanceOrFound(); }

    void SetWidgets(engine::ui::Image* icon, engine::ui::Text* description, engine::ui::Text* name,
                    engine::ui::Text* closeLabel);

    // True when the promotion list has records; icons and installs are not looked at.
    bool CheckInsterstitialAvailable() const;
    void ShowInterstitial();
    // The install button: opens the shown app's store page and hides the offer.
    void ClickAds();
    // The close button: hides the offer once the countdown has ended.
    void CloseAds();

    int IndexAds() const { return indexAds_; }
    int CurrentAdsShow() const { return currentAdsShow_; }
    bool IsOkToClose() const { return isOkToClose_; }

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    engine::Ref<engine::ui::Image> iConGame_;
    engine::Ref<engine::ui::Text> des_;
    engine::Ref<engine::ui::Text> name_;
    engine::Ref<engine::ui::Text> btClose_;
    int indexAds_ = -1;
    float timeClose_ = -1;
    bool isOkToClose_ = false;
    int currentAdsShow_ = 0;
};

}  // namespace launcher
