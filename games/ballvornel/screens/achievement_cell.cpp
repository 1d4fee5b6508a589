/*
 * Cells and tabs follow one pattern: OnCreate looks up the widgets, Setup stores a value together
 * with a callback, and a click hands the value back through that callback. The owner thus learns
 * which reward or tab was pressed, and the widget itself decides nothing. A click before Setup
 * finds an empty callback and does nothing.
 */
#include "games/ballvornel/screens/achievement_cell.h"

#include <stdexcept>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "games/ballvornel/screens/widget_lookup.h"

namespace ballvornel {

void AchievementCell::OnCreate() {
    cover_ = ChildComponent<engine::ui::Image>(object(), "Cover");
    check_ = ChildComponent<engine::ui::Image>(object(), "Check");
    skin_ = ChildComponent<engine::ui::Image>(object(), "Skin");
    bg_ = ChildComponent<engine::ui::Image>(object(), "Bg");
}

void AchievementCell::Setup(int achieveId, Constant::AchievementRewardType type, int itemId,
                            std::function<void(int)> onClick) {
    onClick_ = std::move(onClick);
    achievementId_ = achieveId;
    // The item id becomes the last part of the path, so a Player reward with id 3 gives
    // "UI/Ball/3".
    switch (type) {
        case Constant::AchievementRewardType::Player:
            skinPath_ = "UI/Ball/" + std::to_string(itemId);
            break;
        case Constant::AchievementRewardType::Environment:
            if (auto* bg = bg_.get()) bg->SetColor(engine::Color(0, 0, 0, 1));
            skinPath_ = "UI/Environment/" + std::to_string(itemId);
            break;
        default:
            throw std::out_of_range("type");
    }
}

// The shorter Setup runs first, so a rejected type throws before the cover and the check mark are
// touched.
void AchievementCell::Setup(int achieveId, Constant::AchievementRewardType type, int itemId, bool bDisabled,
                            bool bSelected, std::function<void(int)> onClick) {
    Setup(achieveId, type, itemId, std::move(onClick));
    Reflect(bDisabled, bSelected);
}

// Changes only the two marks; the id, the picture path and the callback from Setup stay as they
// are.
void AchievementCell::Reflect(bool bDisabled, bool bSelected) {
    if (auto* cover = cover_.get()) cover->SetEnabled(bDisabled);
    SetSelected(bSelected);
}

void AchievementCell::SetSelected(bool selected) {
    if (auto* check = check_.get()) check->SetEnabled(selected);
}

void AchievementCell::OnPointerClick(engine::ui::PointerEventData&) {
    if (onClick_) onClick_(achievementId_);
}

void SkinTabButton::OnCreate() {
    disable_ = ChildComponent<engine::ui::Image>(object(), "Disable");
    button_ = object().GetComponent<engine::ui::Button>();
}

void SkinTabButton::Setup(Constant::AchievementRewardType type,
                          std::function<void(Constant::AchievementRewardType)> onClick) {
    type_ = type;
    onClick_ = std::move(onClick);
}

void SkinTabButton::OnClick() {
    if (onClick_) onClick_(type_);
}

// Called with false it does the reverse: the overlay is shown and the button can be pressed.
void SkinTabButton::SetEnabled(bool enabled) {
    if (auto* overlay = disable_.get()) overlay->object().SetActive(!enabled);
    if (auto* button = button_.get()) button->SetInteractable(!enabled);
}

}  // namespace ballvornel
