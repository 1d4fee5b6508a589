/*
 * Fetches a promotion list and its icons, then steps the panels through the records. OnUpdate
 * drives the cycle with one timer and picks its next action from numberAds_ and numAdsLoaded_.
 * UseList sizes the per-record vectors together, so an index below numberAds_ is valid in all of
 * them. Icon routines can outlive their list, so they compare generation_ with the value they
 * started with before touching those vectors again. Clicks and panel switches run beside this
 * cycle and use whatever list is current.
 */
#include "launcher/services/my_ads.h"

#include <algorithm>
#include <cstring>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/net/network.h"
#include "engine/net/web_client.h"
#include "engine/platform/installed_apps.h"
#include "engine/platform/url_opener.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "launcher/services/ads_all.h"
#include "launcher/services/data_game.h"
#include "launcher/services/my_tip_view.h"
#include "launcher/services/promo_list_parser.h"

namespace launcher {
namespace {

// Icons are asked for at 256 px; a larger one is scaled down to that on decode.
constexpr int kIconSide = 256;

std::shared_ptr<const engine::Sprite> MakeIcon(const engine::DecodedImage& image, const std::string& name) {
    // Decoded rows run top to bottom, texture rows bottom to top.
    std::vector<std::uint8_t> pixels(image.rgba.size());
    // Bytes in a row at four channels per pixel. In an image 256 rows high, row 0 is copied to row
    // 255.
    size_t row = static_cast<size_t>(image.width) * 4;
    for (int y = 0; y < image.height; ++y)
        std::memcpy(&pixels[(image.height - 1 - y) * row], &image.rgba[y * row], row);
    auto texture = engine::Texture::FromPixels(std::move(pixels), image.width, image.height, name);
    return engine::Sprite::FromTexture(texture, engine::Sprite::kDefaultPixelsPerUnit);
}

// Waits for a web answer. The wait is built outside the co_await expression: GCC 12 destroys the
// captures of a lambda written inside one twice.
engine::WaitAwaiter Arrival(const engine::WebRequestHandle& request) {
    // The handle is captured by value, so the request stays alive for as long as the wait does.
    return engine::WaitUntil([request] { return request->IsDone(); });
}

// A panel may be gone or have too few children; both give null, so callers test the result.
engine::Object* Child(engine::Object* panel, size_t i) {
    return panel && panel->Children().size() > i ? panel->Children()[i].get() : nullptr;
}

}  // namespace

void MyAds::OnCreate() {
    GetInstance();
}

void MyAds::OnStart() {
    indexAds_ = 0;
    timeRefesh_ = 0;
    numAdsLoaded_ = 0;
    StartRoutine(LoadAds());
}

void MyAds::InitAds() {
    StartRoutine(LoadAds());
}

engine::Routine MyAds::LoadAds() {
    co_await engine::WaitEndOfFrame();
    // A slow server must not pile up requests: the one on its way answers for all.
    if (listRequest_ && !listRequest_->IsDone()) {
        engine::Log::Info("MyAds: the promotion list is still on its way");
        co_return;
    }
    // With the count at 0 the old records are out of reach and OnUpdate goes back to its list
    // timer, so each failure below is retried without further work.
    numberAds_ = 0;
    if (DataGame::Url().empty()) {
        engine::Log::Info("MyAds: no promotion list address is set (launcher.list_url)");
        co_return;
    }
    engine::WebRequestHandle request = engine::WebClient::Get(DataGame::Url());
    // Stored before the wait, so that a LoadAds started meanwhile finds it and leaves.
    listRequest_ = request;
    co_await Arrival(request);
    if (request->Result() != engine::WebResult::Done) {
        engine::Log::Error("MyAds: the promotion list did not arrive: " + request->Error());
        co_return;
    }
    std::string error;
    std::optional<std::vector<ClassMyAds>> records = PromoListParser::Parse(request->Text(), &error);
    if (!records) {
        engine::Log::Error("MyAds: the promotion list is malformed, " + error);
        co_return;
    }
    if (records->empty()) engine::Log::Warning("MyAds: the promotion list holds no records");
    if (records->size() > static_cast<size_t>(kMaxRecords)) {
        engine::Log::Warning("MyAds: the promotion list holds " + std::to_string(records->size()) +
                             " records; the first " + std::to_string(kMaxRecords) + " are used");
        records->resize(kMaxRecords);
    }
    UseList(std::move(*records));
}

void MyAds::UseList(std::vector<ClassMyAds> records) {
    // Must come before the new icon routines start: they copy the value, and those of the old list
    // leave when they find it changed.
    ++generation_;
    myAdsClass_ = std::move(records);
    numberAds_ = static_cast<int>(myAdsClass_.size());
    spriteAdsGame_.assign(numberAds_, nullptr);
    // The count belongs to the icons it counted: a list of the same length must not start the
    // rotation before its own icons are here.
    numAdsLoaded_ = 0;
    isAppInstall_.assign(numberAds_, false);
    iconInFlight_.assign(numberAds_, false);
    unusableIcons_.assign(numberAds_, 0);
    roundsToSkip_.assign(numberAds_, 0);
    for (int i = 0; i < numberAds_; ++i) {
        StartRoutine(LoadIndexAdsAtFirstGame(i));
        LoadRecord(i);
    }
}

// Fetches one icon unless it is here, on its way or given up, so StartIconDownloads can call it
// for the whole list in each round. The in-flight mark is set before queueing for a transfer;
// otherwise a record still waiting its turn would be queued again.
engine::Routine MyAds::LoadIndexAdsAtFirstGame(int id) {
    if (id < 0 || id >= numberAds_ || spriteAdsGame_[id] || iconInFlight_[id] || IconGivenUp(id)) co_return;
    std::uint64_t generation = generation_;
    iconInFlight_[id] = true;
    // However long the list, only a few icons travel at once; the others wait their turn here.
    while (!IconTransferFree()) {
        engine::WaitAwaiter turn = engine::WaitUntil([this] { return IconTransferFree(); });
        // Several routines may wake for one free place, so the loop tests again after each wait.
        co_await turn;
    }
    if (generation != generation_ || id >= numberAds_) co_return;
    // Tested anew at each attempt. The rotation reads this stored answer and does not ask the
    // system itself.
    isAppInstall_[id] = IsCheckAppInstall(id);
    engine::WebRequestOptions options;
    options.fitImageSide = kIconSide;
    engine::WebRequestHandle request = engine::WebClient::GetImage(myAdsClass_[id].linkImage, {}, options);
    // Added with no wait since the free-place test, so another routine cannot slip into the same
    // place.
    iconRequests_.push_back(request);
    co_await Arrival(request);
    // A newer list replaced the one this icon belongs to.
    if (generation != generation_ || id >= numberAds_) co_return;
    // Cleared only after the generation test, since on a mismatch the mark belongs to the new
    // list's record. From here a failed icon can be asked for again.
    iconInFlight_[id] = false;
    if (request->Result() == engine::WebResult::DataError) {
        IconUnusable(id, request->Error());
        co_return;
    }
    if (request->Result() != engine::WebResult::Done || !request->Image()) {
        engine::Log::Error("MyAds: icon " + std::to_string(id) + " did not arrive: " + request->Error());
        co_return;
    }
    spriteAdsGame_[id] = MakeIcon(*request->Image(), myAdsClass_[id].name);
    // Gives the panels a picture before the rotation can begin; the label keeps its text until the
    // first rotation step.
    if (id == 0) ShowRecordOnPanels(0, false);
}

// The first unusable arrival passes over 1 round, the second 3 and the third 7, which at 2 s a
// round makes 4, 8 and 16 s. The fourth reaches kMaxUnusableIcons and needs no wait, since
// IconGivenUp now bars the record.
void MyAds::IconUnusable(int id, const std::string& why) {
    const int times = ++unusableIcons_[id];
    if (times >= kMaxUnusableIcons) {
        engine::Log::Error("MyAds: icon " + std::to_string(id) + " arrived unusable " + std::to_string(times) +
                           " times (" + why + "); it is not asked for again");
        return;
    }
    // 2 s rounds passed over before the next try: the waits double from 4 s.
    roundsToSkip_[id] = (1 << times) - 1;
    // The 2 in this message has to follow kIconRetrySeconds.
    engine::Log::Error("MyAds: icon " + std::to_string(id) + " arrived unusable (" + why + "); asked for again in " +
                       std::to_string(2 * (roundsToSkip_[id] + 1)) + " s");
}

// Also drops the finished requests from iconRequests_, which is what opens a place for the next
// icon.
bool MyAds::IconTransferFree() {
    // Counted from the requests themselves, so a routine stopped on the way frees its turn too.
    std::erase_if(iconRequests_, [](const engine::WebRequestHandle& r) { return r->IsDone(); });
    return iconRequests_.size() < static_cast<size_t>(kMaxIconTransfers);
}

bool MyAds::IconGivenUp(int id) const {
    return id >= 0 && id < static_cast<int>(unusableIcons_.size()) && unusableIcons_[id] >= kMaxUnusableIcons;
}

// Runs one retry round, then recounts the settled records. Icons given up are counted too, or a
// single bad one would hold back the rotation for good: with three records, two icons and one
// given up make 3. The count changes only here and in the resets, so icons that arrive between
// rounds show up at the next one.
void MyAds::StartIconDownloads() {
    for (int i = 0; i < numberAds_; ++i) {
        if (roundsToSkip_[i] > 0) {
            --roundsToSkip_[i];
            continue;
        }
        StartRoutine(LoadIndexAdsAtFirstGame(i));
    }
    numAdsLoaded_ = 0;
    for (int i = 0; i < numberAds_; ++i) numAdsLoaded_ += spriteAdsGame_[i] || IconGivenUp(i);
}

void MyAds::OnUpdate() {
    // One timer serves all three states, and a new list does not reset it. If 5 s have built up
    // when a list arrives, the first icon round runs at the next update; records already in flight
    // are passed over there.
    timeRefesh_ += engine::Time::DeltaTime();
    if (numberAds_ == 0) {
        if (timeRefesh_ < kListRetrySeconds) return;
        timeRefesh_ = 0;
        StartRoutine(LoadAds());
    } else if (numAdsLoaded_ == numberAds_) {
        if (timeRefesh_ < kRotationSeconds) return;
        timeRefesh_ = 0;
        // After the last record the start is out of range and the search begins at 0 again: after
        // record 2 of three it is given 3.
        indexAds_ = IndexShowAdsAfterCheckInstall(indexAds_ + 1);
        ShowRecordOnPanels(indexAds_, true);
    } else {
        if (timeRefesh_ < kIconRetrySeconds) return;
        timeRefesh_ = 0;
        StartIconDownloads();
    }
}

// Writes to switched-off panels too, so one shown later already has the current record. The sprite
// can be null when the rotation falls back on a record whose icon was given up.
void MyAds::ShowRecordOnPanels(int id, bool withName) {
    if (id < 0 || id >= numberAds_) return;
    for (const auto& panel : wereAppAppear_) {
        if (engine::Object* icon = Child(panel.get(), 0))
            if (auto* image = icon->GetComponent<engine::ui::Image>()) {
                image->SetSprite(spriteAdsGame_[id]);
                image->SetColor(engine::Color::White());
            }
        if (!withName) continue;
        if (engine::Object* label = Child(panel.get(), 1))
            if (auto* text = label->GetComponent<engine::ui::Text>()) {
                // Names come from outside: never read them as markup.
                text->SetRichText(false);
                text->SetText(myAdsClass_[id].name);
            }
    }
}

// A position that matches no panel leaves them all off.
void MyAds::Show(int position) {
    for (size_t i = 0; i < wereAppAppear_.size(); ++i)
        if (engine::Object* panel = wereAppAppear_[i].get())
            panel->SetActive(static_cast<int>(i) == position);
}

// Mirrors Show across all panels: with three of them, Hide(1) switches 1 off and both 0 and 2 on.
void MyAds::Hide(int position) {
    for (size_t i = 0; i < wereAppAppear_.size(); ++i)
        if (engine::Object* panel = wereAppAppear_[i].get())
            panel->SetActive(static_cast<int>(i) != position);
}

void MyAds::HideAll() {
    for (const auto& panel : wereAppAppear_)
        if (panel) panel->SetActive(false);
}

void MyAds::ShowDelay(int position) {
    StartRoutine(ShowDelayIE(position));
}

// For position 1 of three, panel 0 goes off at once; a frame later 1 goes on and 2 off. The size
// is read again after the wait because SetPanels may have replaced the vector.
engine::Routine MyAds::ShowDelayIE(int position) {
    int count = static_cast<int>(wereAppAppear_.size());
    if (position < 0 || position >= count) {
        HideAll();
        co_return;
    }
    for (int i = 0; i < position; ++i)
        if (engine::Object* panel = wereAppAppear_[i].get()) panel->SetActive(false);
    co_await engine::WaitFrame();
    for (int i = position; i < static_cast<int>(wereAppAppear_.size()); ++i)
        if (engine::Object* panel = wereAppAppear_[i].get()) panel->SetActive(i == position);
}

// Record gives null while there is no list, so the toast appears then as well, even with a
// network.
void MyAds::ClickMyads() {
    const ClassMyAds* shown = Record(indexAds_);
    if (engine::Network::Reachable() && shown) {
        engine::UrlOpener::Open(shown->link);
        return;
    }
    MyTipView::ShowTips(kNoNetworkMessage);
}

// List buttons are matched by identity, the other two by name. The loop stops at the first match,
// and the name tests still run after it.
void MyAds::checkObject(engine::Object* selected) {
    if (!selected) return;
    if (engine::Object* list = listGame_.get()) {
        const auto& buttons = list->Children();
        for (size_t i = 0; i < buttons.size(); ++i) {
            engine::Object* button = buttons[i].get();
            if (selected == button) {
                if (const ClassMyAds* ad = Record(static_cast<int>(i))) engine::UrlOpener::Open(ad->link);
                break;
            }
            if (selected == Child(button, 0)) {
                CheckAppInstall(static_cast<int>(i));
                break;
            }
        }
    }
    if (selected->Name() == kVideoButtonName) {
        if (engine::Object* offer = videoAdsObject_.get()) offer->SetActive(false);
        if (AdsAll* ads = AdsAll::Instance()) ads->ShowVideo();
    } else if (selected->Name() == kCloseButtonName) {
        object().SetActive(false);
    }
}

void MyAds::AppearWarningNetwork(bool show) {
    if (engine::ui::Text* warning = warning_.get()) warning->object().SetActive(show);
}

// Does not show the label itself; that is left to AppearWarningNetwork(true).
engine::Routine MyAds::HideWarningNetwork() {
    co_await engine::WaitSeconds(kWarningSeconds);
    AppearWarningNetwork(false);
}

glm::vec3 MyAds::GetCameraPosition(float y) const {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return {0, y, 1};
    glm::vec3 at = camera->transform().Position();
    return {at.x, at.y + y, 1};
}

// The pointer leads into myAdsClass_ and dangles once UseList replaces the list, so use it at once
// and do not keep it across a wait.
const ClassMyAds* MyAds::Record(int id) const {
    return id >= 0 && id < numberAds_ ? &myAdsClass_[id] : nullptr;
}

std::shared_ptr<const engine::Sprite> MyAds::Icon(int id) const {
    return id >= 0 && id < numberAds_ ? spriteAdsGame_[id] : nullptr;
}

bool MyAds::WasInstalled(int id) const {
    return id >= 0 && id < numberAds_ && isAppInstall_[id];
}

// Searches the registered manager's list if there is one, else its own. A start out of range, or a
// last record that cannot be shown, moves the start to 0; the search then runs to the end of the
// list. With three records and record 0 installed, start 3 gives 1. The 0 returned when nothing is
// found may be a record that CanShow rejects.
int MyAds::IndexShowAdsAfterCheckInstall(int start) const {
    const MyAds* list = Instance() ? Instance() : this;
    int n = list->numberAds_;
    int i = start >= 0 && start < n ? start : 0;
    if (i == n - 1 && !list->CanShow(i)) i = 0;
    for (int j = i; j < n; ++j)
        if (list->CanShow(j)) return j;
    return 0;
}

// Asks the system now, whereas WasInstalled reads the answer kept by the icon routine. An app
// counts as installed when it has a launch intent.
bool MyAds::IsCheckAppInstall(int id) const {
    const ClassMyAds* ad = Record(id);
    return ad && engine::InstalledApps::GetLaunchIntentForPackage(ad->packName).has_value();
}

void MyAds::CheckAppInstall(int id) {
    const ClassMyAds* ad = Record(id);
    if (!ad) return;
    std::optional<engine::LaunchIntent> intent =
        engine::InstalledApps::GetLaunchIntentForPackage(ad->packName);
    if (!intent) return;
    engine::InstalledApps::StartActivity(*intent);
    // Only a state of 0 becomes 1; any other value is kept and not written again.
    if (myAdsClass_[id].stateSave != 0) return;
    myAdsClass_[id].stateSave = 1;
    SaveRecord(id);
}

// The state is stored under dbName, not the index, so a record finds it again wherever it stands
// in a later list. With nothing stored it is 0.
void MyAds::LoadRecord(int id) {
    if (id < 0 || id >= numberAds_) return;
    myAdsClass_[id].stateSave = engine::Prefs::GetInt(myAdsClass_[id].dbName, 0);
}

void MyAds::SaveRecord(int id) {
    if (id < 0 || id >= numberAds_) return;
    engine::Prefs::SetInt(myAdsClass_[id].dbName, myAdsClass_[id].stateSave);
}

}  // namespace launcher
