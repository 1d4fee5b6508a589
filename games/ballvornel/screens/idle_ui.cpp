/*
 * Turns button presses into callbacks for the owner and shows or hides parts of the menu by game
 * variant. OnCreate finds the widgets, OnStart attaches the listeners and sets the starting
 * visibility, and Show brings the menu back to its main panel each time it opens. The settings
 * button is handled here by swapping two panels, while the other buttons go out through the public
 * callbacks.
 */
#include "games/ballvornel/screens/idle_ui.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "games/ballvornel/data/achievement_util.h"
#include "games/ballvornel/rules/ab_test.h"
#include "games/ballvornel/screens/widget_lookup.h"

namespace ballvornel {

void IdleUI::OnCreate() {
    using engine::ui::Button;
    settingButton_ = ChildComponent<Button>(object(), "btnSetting");
    privacyButton_ = ChildComponent<Button>(object(), "SettingPanel/btnPrivacy");
    shopButton_ = ChildComponent<Button>(object(), "MainPanel/btnShop");
    mapButton_ = ChildComponent<Button>(object(), "MainPanel/btnMap");
    leftButton_ = ChildComponent<Button>(object(), "btnLeft");
    rightButton_ = ChildComponent<Button>(object(), "btnRight");
    mainPanel_ = ChildObject(object(), "MainPanel");
    settingPanel_ = ChildObject(object(), "SettingPanel");
    notificationIcon_ = ChildComponent<engine::ui::Image>(object(), "MainPanel/btnShop/Notification");
    unlockCondition_ = ChildObject(object(), "UnlockCondition");
    unlockText_ = ChildComponent<engine::ui::Text>(object(), "UnlockCondition/Text");
    unlockProgress_ = ChildComponent<engine::ui::Image>(object(), "UnlockCondition/Progress");
}

void IdleUI::OnStart() {
    // The listener keeps the address of the callback member, not a copy, so a callback assigned or
    // replaced after OnStart is still the one called, and an empty one is skipped at the press.
    // The address is good only as long as this component lives.
    auto bind = [](engine::Ref<engine::ui::Button>& button, std::function<void()>* action) {
        if (auto* b = button.get())
            b->Clicked().AddListener([action] {
                if (*action) (*action)();
            });
    };
    if (auto* b = settingButton_.get())
        b->Clicked().AddListener([this] {
            // Both panels flip on each press. They stay opposite because Show starts them that
            // way, main on and settings off.
            if (auto* main = mainPanel_.get()) main->SetActive(!main->ActiveSelf());
            if (auto* settings = settingPanel_.get()) settings->SetActive(!settings->ActiveSelf());
        });
    bind(privacyButton_, &onClickPlivacyPlicy);
    bind(shopButton_, &onClickShop);
    bind(mapButton_, &onClickMap);
    bind(leftButton_, &onClickLeft);
    bind(rightButton_, &onClickRight);
    // The map button needs both a map variant and an available map; the left and right buttons
    // depend on the new-skin variant alone.
    if (auto* b = mapButton_.get()) b->object().SetActive(ABTest::AnyMap() && mapAvailable_);
    if (auto* b = leftButton_.get()) b->object().SetActive(ABTest::IsNewSkin());
    if (auto* b = rightButton_.get()) b->object().SetActive(ABTest::IsNewSkin());
    HideUnlockCondition();
    if (auto* b = privacyButton_.get()) b->object().SetActive(false);
}

void IdleUI::Show() {
    if (auto* b = settingButton_.get()) b->object().SetActive(true);
    // Asked again at each Show, so a dot removed by HideNotification comes back while HasNew still
    // holds.
    if (auto* dot = notificationIcon_.get()) dot->object().SetActive(AchievementUtil::HasNew());
    if (auto* main = mainPanel_.get()) main->SetActive(true);
    if (auto* settings = settingPanel_.get()) settings->SetActive(false);
    object().SetActive(true);
}

void IdleUI::SetMapAvailable(bool available) {
    // Kept because OnStart sets the map button's visibility again; without it, a call made before
    // OnStart would be undone.
    mapAvailable_ = available;
    if (auto* b = mapButton_.get()) b->object().SetActive(ABTest::AnyMap() && available);
    // Alone, the shop button takes the middle.
    if (auto* shop = shopButton_.get())
        if (auto* rect = shop->object().GetComponent<engine::ui::RectTransform>(); rect && !available)
            rect->SetAnchoredPosition({0, rect->AnchoredPosition().y});
}

void IdleUI::Hide() {
    object().SetActive(false);
}

void IdleUI::HideNotification() {
    if (auto* dot = notificationIcon_.get()) dot->object().SetActive(false);
}

// rate goes to the bar unchanged as a fraction, so 3 of 4 is passed as 0.75.
void IdleUI::ShowUnlockCondition(const std::string& text, float rate) {
    if (auto* t = unlockText_.get()) t->SetText(text);
    if (auto* box = unlockCondition_.get()) box->SetActive(true);
    if (auto* p = unlockProgress_.get()) p->SetFillAmount(rate);
}

// The bar keeps its old fill while hidden; ShowUnlockCondition sets it anew.
void IdleUI::HideUnlockCondition() {
    if (auto* t = unlockText_.get()) t->SetText("");
    if (auto* box = unlockCondition_.get()) box->SetActive(false);
}

}  // namespace ballvornel
