#pragma once
// Cross-promotion: downloads the list of promoted apps, one icon per app, tests which apps are
// installed, and rotates three panels (icon and name) every 7 s over the apps not installed. The
// launcher and the games choose which panel shows. The list also feeds the full-screen offer and the
// install reward.
//
// Per run: no list (retried every 10 s) -> icons arriving (missing ones retried every 2 s) -> every
// icon present (next app every 7 s). Each parsed list starts a new generation: icon answers of an
// older list are dropped.
//
// What comes from the server is bounded: one list request at a time, the first 50 records, four icon
// transfers at once. An icon that arrives but cannot be used (undecodable, too large) is asked for
// again after 4, 8 and 16 s, then never again in the run; its app then counts as settled and is left
// out of the rotation. Icons that did not arrive keep the 2 s retry.

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/ref.h"
#include "engine/core/single_instance.h"
#include "engine/net/web_request.h"
#include "engine/time/routine.h"
#include "launcher/services/class_my_ads.h"

namespace engine {
class Object;
class Sprite;
namespace ui {
class Text;
}
}  // namespace engine

namespace launcher {

class MyAds : public engine::SingleInstance<MyAds> {
public:
    static constexpr int kShowTopRight = 0;
    static constexpr int kShowMidleRight = 1;
    static constexpr int kShowMidleMain = 2;
    static constexpr float kListRetrySeconds = 10.0f;
    static constexpr float kIconRetrySeconds = 2.0f;
    static constexpr float kRotationSeconds = 7.0f;
    static constexpr const char* kNoNetworkMessage = "Please connect network!";
    static constexpr int kMaxRecords = 50;
    static constexpr int kMaxIconTransfers = 4;
    // Unusable arrivals of one icon before it is no longer asked for.
    static constexpr int kMaxUnusableIcons = 4;

    // The registered manager, else the first one found in the loaded scenes (which is then kept).
    static MyAds* GetInstance() { return InstanceOrFound(); }

    static constexpr const char* kVideoButtonName = "AdsVideo";
    static constexpr const char* kCloseButtonName = "IconCloseMyAds";
    static constexpr float kWarningSeconds = 5.0f;

    // Panel objects by position (scene-supplied); each has an image as first child and a text
    // label as second.
    void SetPanels(std::vector<engine::Ref<engine::Object>> panels) { wereAppAppear_ = std::move(panels); }
    const std::vector<engine::Ref<engine::Object>>& Panels() const { return wereAppAppear_; }
    // Scene-supplied: a list whose child i is the button of record i (its first child launches the
    // app when installed), the object of a rewarded-video offer, and a network warning label.
    void SetListGame(engine::Ref<engine::Object> list) { listGame_ = std::move(list); }
    void SetVideoAdsObject(engine::Ref<engine::Object> offer) { videoAdsObject_ = std::move(offer); }
    void SetWarning(engine::Ref<engine::ui::Text> warning) { warning_ = std::move(warning); }
    engine::ui::Text* Warning() const { return warning_.get(); }

    // Panel `position` on and every other off, at once.
    void Show(int position);
    void Hide(int position);
    void HideAll();
    void ShowDelay(int position);
    // Switches off the panels before `position`, waits one frame, then switches that panel on and the
    // later ones off. A position outside the panels switches them all off without waiting.
    engine::Routine ShowDelayIE(int position);

    // Opens the link of the app on the panels, or the toast "Please connect network!".
    void ClickMyads();

    int NumberAds() const { return numberAds_; }
    int IndexAds() const { return indexAds_; }
    // None for an index outside the list.
    const ClassMyAds* Record(int id) const;
    // None until the icon has arrived.
    std::shared_ptr<const engine::Sprite> Icon(int id) const;
    // Records whose icon is present or no longer asked for, at the last count.
    int IconsCounted() const { return numAdsLoaded_; }
    bool WasInstalled(int id) const;
    // The icon arrived unusable too often and is no longer asked for.
    bool IconGivenUp(int id) const;

    // The next record to show from `start` on whose app was not installed at its test (and whose
    // icon was not given up); 0 if none.
    int IndexShowAdsAfterCheckInstall(int start) const;
    bool IsCheckAppInstall(int id) const;
    // Starts the app of record `id` when it is installed and remembers that in its stored state.
    void CheckAppInstall(int id);
    void LoadRecord(int id);
    void SaveRecord(int id);

    // For the scene's buttons: child i of the list opens record i's link, its first child launches
    // record i's app; "AdsVideo" hides the video offer and shows a rewarded video; "IconCloseMyAds"
    // switches the manager off. None does nothing.
    void checkObject(engine::Object* selected);
    void AppearWarningNetwork(bool show);
    // Hides the warning label 5 s later.
    engine::Routine HideWarningNetwork();
    // The main camera's x, its y plus `y`, and z 1.
    glm::vec3 GetCameraPosition(float y) const;

    engine::Routine LoadAds();
    engine::Routine LoadIndexAdsAtFirstGame(int id);
    void InitAds();

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void UseList(std::vector<ClassMyAds> records);
    void StartIconDownloads();
    void ShowRecordOnPanels(int id, bool withName);
    // Counts an icon that arrived unusable and sets how many 2 s rounds pass before the next try.
    void IconUnusable(int id, const std::string& why);
    bool CanShow(int id) const { return !WasInstalled(id) && !IconGivenUp(id); }
    bool IconTransferFree();

    std::vector<ClassMyAds> myAdsClass_;
    std::vector<std::shared_ptr<const engine::Sprite>> spriteAdsGame_;
    std::vector<bool> isAppInstall_;
    std::vector<bool> iconInFlight_;
    std::vector<int> unusableIcons_;
    std::vector<int> roundsToSkip_;
    std::vector<engine::WebRequestHandle> iconRequests_;
    engine::WebRequestHandle listRequest_;
    int numberAds_ = 0;
    int numAdsLoaded_ = 0;
    std::vector<engine::Ref<engine::Object>> wereAppAppear_;
    engine::Ref<engine::Object> listGame_;
    engine::Ref<engine::Object> videoAdsObject_;
    engine::Ref<engine::ui::Text> warning_;
    int indexAds_ = 0;
    float timeRefesh_ = 0;
    std::uint64_t generation_ = 0;
};

}  // namespace launcher
