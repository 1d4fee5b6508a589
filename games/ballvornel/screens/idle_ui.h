#pragma once
// The menu shown while a level waits to start: settings toggle, map and shop buttons, the new-
// achievement dot, and the environment choice of the new-skin variant. Children: "btnSetting",
// "MainPanel" (with "btnMap", "btnShop" and its "Notification"), "SettingPanel" (with "btnPrivacy"),
// "btnLeft", "btnRight", "UnlockCondition" (with "Text" and "Progress").

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace ballvornel {

class IdleUI : public engine::Component {
public:
    std::function<void()> onClickPlivacyPlicy, onClickShop, onClickMap, onClickLeft, onClickRight;

    void Show();
    void Hide();
    void HideNotification();
    void ShowUnlockCondition(const std::string& text, float rate);
    void HideUnlockCondition();
    // Hides the map button while the build has no level map to open.
    void SetMapAvailable(bool available);

    void OnCreate() override;
    void OnStart() override;

private:
    engine::Ref<engine::ui::Button> settingButton_, privacyButton_, shopButton_, mapButton_, leftButton_,
        rightButton_;
    engine::Ref<engine::Object> mainPanel_, settingPanel_, unlockCondition_;
    engine::Ref<engine::ui::Image> notificationIcon_, unlockProgress_;
    engine::Ref<engine::ui::Text> unlockText_;
    bool mapAvailable_ = true;
};

}  // namespace ballvornel
