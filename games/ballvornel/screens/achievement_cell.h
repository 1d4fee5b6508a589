#pragma once
// A cell of the achievement and skin list and a tab of that list. No screen of this build opens the
// list; the pieces are ready for it. Cell children: "Cover", "Check", "Skin", "Bg".

#include <functional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/event_handlers.h"
#include "games/ballvornel/data/constant.h"

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace ballvornel {

class AchievementCell : public engine::Component, public engine::ui::PointerClickHandler {
public:
    // Rejects a reward type that is neither a ball nor an environment (std::out_of_range on "type").
    void Setup(int achieveId, Constant::AchievementRewardType type, int itemId, bool bDisabled,
               bool bSelected, std::function<void(int)> onClick);
    void Setup(int achieveId, Constant::AchievementRewardType type, int itemId,
               std::function<void(int)> onClick);
    void Reflect(bool bDisabled, bool bSelected);
    void SetSelected(bool selected);
    // The resource of the reward picture chosen by the last Setup.
    const std::string& SkinPath() const { return skinPath_; }

    void OnCreate() override;
    void OnPointerClick(engine::ui::PointerEventData& data) override;

private:
    engine::Ref<engine::ui::Image> cover_, check_, skin_, bg_;
    std::function<void(int)> onClick_;
    int achievementId_ = 0;
    std::string skinPath_;
};

class SkinTabButton : public engine::Component {
public:
    void Setup(Constant::AchievementRewardType type,
               std::function<void(Constant::AchievementRewardType)> onClick);
    void OnClick();
    // Enabled: the overlay is hidden and the tab cannot be pressed (it is the open one).
    void SetEnabled(bool enabled);

    void OnCreate() override;

private:
    engine::Ref<engine::ui::Image> disable_;
    engine::Ref<engine::ui::Button> button_;
    std::function<void(Constant::AchievementRewardType)> onClick_;
    Constant::AchievementRewardType type_ = Constant::AchievementRewardType::Player;
};

}  // namespace ballvornel
