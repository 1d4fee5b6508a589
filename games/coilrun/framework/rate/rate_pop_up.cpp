/*
 * Carries the rate prompt from request to outcome. OpenRatePopUp opens the pop-up on onAskToRate;
 * from there the close button or a star tap leads to RatePopUp::RateEnd, which hides it and
 * reports back to SnakeRateManager. A star tap passes from SelectStarButton to the row's Select,
 * and RateValidation follows after a delay. RateOpportunityOnGameOverConfirmed feeds the manager
 * the opportunities that start it all.
 */
#include "games/coilrun/framework/rate/rate_pop_up.h"

#include "engine/core/log.h"
#include "engine/time/time.h"
#include "games/coilrun/framework/rate/snake_rate_manager.h"
#include "games/coilrun/framework/simple_game/continue_manager.h"

namespace coilrun::GameFramework::SimpleGame::Rate {

void RatePopUp::SetOpen(bool open) {
    open_ = open;
    // Set here as well, so a pop-up opened before its own OnCreate is not closed again by it.
    awaken_ = true;
    if (ActivationKit::Activator* a = activator.get()) a->SetSelectedIndex(open ? 1 : 0);
}

void RatePopUp::Open() {
    if (!open_) SetOpen(true);
}

void RatePopUp::RateEnd() {
    Close();
    if (RateKit::SnakeRateManager* manager = RateKit::SnakeRateManager::Instance()) manager->NotifyHandleAskRateEnd();
}

void RatePopUp::OnCreate() {
    if (!awaken_) Close();
}

void RatePopUp::OnDisable() {
    Close();
}

void OpenRatePopUp::OnStart() {
    token_ = RateKit::SnakeRateManager::onAskToRate.AddListener(*this, [this] {
        if (RatePopUp* p = popUp.get()) p->Open();
    });
}

void OpenRatePopUp::OnDestroy() {
    RateKit::SnakeRateManager::onAskToRate.RemoveListener(token_);
}

void CloseRatePopUp::OnEnable() {
    canClose_ = false;
    elapsedTimeSinceEnable_ = 0;
}

void CloseRatePopUp::OnUpdate() {
    if (canClose_) return;
    elapsedTimeSinceEnable_ += engine::Time::DeltaTime();
    if (elapsedTimeSinceEnable_ >= canCloseDelay) canClose_ = true;
}

void CloseRatePopUp::OnClick() {
    if (!canClose_) return;
    if (RatePopUp* p = popUp.get()) p->RateEnd();
}

void Stars::OnCreate() {
    RegisterMethod("RateValidation", [this] { RateValidation(); });
}

void Stars::OnEnable() {
    selected_ = false;
}

void Stars::Select(const Star& star) {
    if (selected_) return;
    selected_ = true;
    selectStarsCount_ = 0;
    bool beyond = false;
    for (const engine::Ref<Star>& ref : stars) {
        Star* s = ref.get();
        if (!s) continue;
        // With five stars and the third chosen, the first three are lit and counted, beyond turns
        // true after the third, and the last two are unlit, leaving a count of 3. Empty entries
        // are not counted.
        s->SetSelected(!beyond);
        if (!beyond) ++selectStarsCount_;
        if (s == &star) beyond = true;
    }
    // The name must match the one registered in OnCreate, which ties it to RateValidation.
    Invoke("RateValidation", rateValidationDelay);
}

void Stars::RateValidation() {
    if (RatePopUp* p = popUp.get()) p->RateEnd();
    RateKit::SnakeRateManager* manager = RateKit::SnakeRateManager::Instance();
    if (!manager) {
        engine::Log::Warning("Stars: no rate policy in the scene; the rating goes nowhere");
        return;
    }
    // With the default threshold of 4, four or five stars open the store page; three only end the
    // prompt.
    if (selectStarsCount_ >= manager->goodPreRating) manager->Rate();
}

bool Star::Selected() const {
    const SelectStarButton* button = selectStarButton.get();
    return button && button->Button() && button->Button()->IsOn();
}

void Star::SetSelected(bool selected) {
    if (SelectStarButton* button = selectStarButton.get())
        if (engine::ui::Toggle* toggle = button->Button()) toggle->SetIsOnWithoutNotify(selected);
}

void SelectStarButton::OnEnable() {
    if (engine::ui::Toggle* toggle = Button()) {
        toggle->SetIsOnWithoutNotify(false);
        toggle->SetInteractable(true);
    }
}

void SelectStarButton::OnDisable() {
    if (engine::ui::Toggle* toggle = Button()) toggle->SetIsOnWithoutNotify(false);
}

void SelectStarButton::OnValueChange(bool value) {
    engine::ui::Toggle* toggle = Button();
    Star* s = star.get();
    Stars* row = s ? s->stars.get() : nullptr;
    if (!toggle || !row) return;
    // value is the state the toggle has just changed to, so writing !value undoes the tap: a lit
    // star arrives as false and goes back to true.
    if (row->HasSelected()) {
        // The rating is taken: a later tap leaves every star as it was.
        toggle->SetIsOnWithoutNotify(!value);
        return;
    }
    if (!value) return;
    row->Select(*s);
    // Locks the chosen star until OnEnable makes it interactable for the next showing.
    toggle->SetInteractable(false);
}

void RateOpportunityOnGameOverConfirmed::OnCreate() {
    token_ = ContinueManager::onGameOverConfirmed.AddListener(*this, [] {
        if (RateKit::SnakeRateManager* manager = RateKit::SnakeRateManager::Instance())
            manager->NotifyRateOpportunity();
    });
}

void RateOpportunityOnGameOverConfirmed::OnDestroy() {
    ContinueManager::onGameOverConfirmed.RemoveListener(token_);
}

}  // namespace coilrun::GameFramework::SimpleGame::Rate
