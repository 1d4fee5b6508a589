/*
 * Drives one button from one touch at a time, with the state held in touched_, swiping_,
 * buttonEnabled_ and currentTouchInfos_. A search writes the touch it finds into
 * currentTouchInfos_, TapStep counts it, and BeginStep registers it with TouchUsageManager and
 * presses the button. FollowTouch then decides when the touch ends, and EndStep passes it on,
 * releases the button or cancels it. The registration is keyed by the touch index, so
 * StopUsingTouch has to run before another touch is written. Button calls and events may lead to
 * this controller being destroyed, which is why several methods test a Ref to themselves before
 * going on.
 */
#include "toolkit/buttonkit/touch/touch_button_controller.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/time/time.h"
#include "toolkit/buttonkit/touch/touch_controller_scheduler.h"
#include "toolkit/buttonkit/touch/touch_layer.h"
#include "toolkit/buttonkit/touch/touch_usage_manager.h"
#include "toolkit/buttonkit/touch/touch_utility.h"

namespace ButtonKit {
namespace {

// Canceled counts as lifted too, so FollowTouch ends such a touch with the Release type.
bool Lifted(engine::TouchPhase phase) {
    return phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled;
}

}  // namespace

// A name that is no layer gives id -1, which sorts after every real layer.
void TouchButtonController::SetTouchSortingLayerName(const std::string& name) {
    if (name == touchSortingLayerName_) return;
    touchSortingLayerName_ = name;
    touchSortingLayerID_ = TouchLayer::TouchLayerNameToID(name);
    TouchControllerScheduler::OnUpdateSorting(this);
}

// An id outside the layer table is kept as it is, while the name becomes empty.
void TouchButtonController::SetTouchSortingLayerID(int id) {
    if (id == touchSortingLayerID_) return;
    touchSortingLayerID_ = id;
    touchSortingLayerName_ = TouchLayer::TouchLayerIDToName(id);
    TouchControllerScheduler::OnUpdateSorting(this);
}

void TouchButtonController::SetTouchSortingOrder(int order) {
    if (order == touchSortingOrder_) return;
    touchSortingOrder_ = order;
    TouchControllerScheduler::OnUpdateSorting(this);
}

// Writes the id and leaves the name alone. Unlike the setters, it does not mark the scheduler's
// order dirty.
void TouchButtonController::AccordTouchLayerIDToName() {
    touchSortingLayerID_ = TouchLayer::TouchLayerNameToID(touchSortingLayerName_);
}

void TouchButtonController::AccordTouchLayerNameToID() {
    touchSortingLayerName_ = TouchLayer::TouchLayerIDToName(touchSortingLayerID_);
}

float TouchButtonController::TouchDistanceFromStart() const {
    return glm::length(currentTouchInfos_.touchPosition - currentTouchInfos_.startTouchPosition);
}

glm::vec3 TouchButtonController::TouchMovementFromStart() const {
    return glm::vec3(currentTouchInfos_.touchPosition - currentTouchInfos_.startTouchPosition, 0.0f);
}

void TouchButtonController::OnEnable() {
    EnableStep();
}

void TouchButtonController::OnStart() {
    // The name decides at startup: whatever id was held before is replaced by the one the layer
    // table gives now.
    touchSortingLayerID_ = TouchLayer::TouchLayerNameToID(touchSortingLayerName_);
    manageByScheduler_ = TouchControllerScheduler::TryToRegister(this);
    // Kept as a reference so that OnUpdate can notice when the scheduler is gone.
    scheduler_ = manageByScheduler_ ? TouchControllerScheduler::Instance() : nullptr;
    if (touchStartMode == ETouchStartMode::MustTapButDontNeedToAtStartup && SearchHeldTouch()) TapStep();
}

void TouchButtonController::OnUpdate() {
    // A scheduler that went away no longer updates its controllers: they update themselves.
    if (!manageByScheduler_ || !scheduler_) UpdateController();
}

void TouchButtonController::OnDisable() {
    CancelTouch();
}

void TouchButtonController::OnDestroy() {
    TouchControllerScheduler::TryToUnregister(this);
}

void TouchButtonController::UpdateController() {
    const engine::Ref<TouchButtonController> self(this);
    const Button* button = controlledButton.get();
    // Without a button the controller counts as enabled, so touches are still followed.
    const bool enabledNow = !button || button->Enabled();
    // CancelTouch leaves buttonEnabled_ false, so after a cancel from elsewhere the next update
    // with an enabled button comes through EnableStep again.
    if (enabledNow != buttonEnabled_) {
        if (enabledNow)
            EnableStep();
        else
            CancelTouch();
    }
    if (!self) return;
    if (buttonEnabled_) TouchStep();
    if (self) afterUpdate.Invoke();
}

void TouchButtonController::EnableStep() {
    // The held touch counts as one tap, so it starts at once only when numberOfClickNeeded is 1 or
    // enough taps were already counted.
    if (touchStartMode == ETouchStartMode::MustTapButDontNeedToWhenEnabled && SearchHeldTouch()) TapStep();
    buttonEnabled_ = true;
}

void TouchButtonController::TouchStep() {
    const engine::Ref<TouchButtonController> self(this);
    const float dt = engine::Time::DeltaTime();
    // The age is compared before it grows. With a duration of 0.1 and steps of 0.03, the age
    // reaches 0.12 in the fourth update after a tap, and a tap found in that update still adds to
    // the count; the fifth update clears it.
    if (timeSinceLastClick_ >= clickCountRules.clickRemanenceDuration)
        numberOfClick_ = 0;
    else
        timeSinceLastClick_ += dt;

    if (touched_) {
        hold.holdDuration += dt;
    } else {
        const bool found =
            touchStartMode == ETouchStartMode::DontNeedToTap ? SearchHeldTouch() : SearchBeginningTouch();
        if (found) TapStep();
        // Too few taps leave touched_ false, and a handler of the press may already have cancelled
        // the touch. Otherwise the new touch is followed in this same update, with a hold time of
        // 0.
        if (!self || !touched_) return;
    }

    const bool ends = FollowTouch();
    // Runs after FollowTouch, so a touch that crosses the swipe distance now can end by swipe in
    // the next update at the earliest.
    TrackSwipe();
    if (self && ends) EndStep();
}

bool TouchButtonController::FollowTouch() {
    bool lost;
    glm::vec2 position;
    if (currentTouchInfos_.touchInstigator == ETouchInstigator::Finger) {
        engine::Touch touch;
        // The phase is read only when the finger was found.
        lost = !TouchUtility::TryGetTouchByFingerId(currentTouchInfos_.touchIndex, touch) || Lifted(touch.phase);
        position = touch.position;
    } else {
        lost = !TouchUtility::GetMouseButton(currentTouchInfos_.touchIndex);
        position = TouchUtility::MousePosition();
    }
    // Returns before the position is stored, so Succeeded tests the zone at the last place the
    // touch was seen down.
    if (lost) {
        touchEndType_ = ETouchEndType::Release;
        return true;
    }
    currentTouchInfos_.touchPosition = position;

    bool valid = true;
    // The cancelation mode is tested before the end mode, so with CancelWhenSwiped and EndOnSwipe
    // together a swipe cancels. Leaving the zone is recorded as Release, which lets EndStep look
    // for another held touch; a swipe does not.
    if (touchCancelationMode == ETouchCancelationMode::CancelWhenCursorOutOfZone && !InZone(position)) {
        touchEndType_ = ETouchEndType::Release;
        valid = false;
    } else if (touchCancelationMode == ETouchCancelationMode::CancelWhenSwiped && swiping_) {
        touchEndType_ = ETouchEndType::Swipe;
        valid = false;
    }
    if (!valid) {
        touchHasBeenCanceled_ = true;
        return true;
    }

    switch (touchEndMode) {
        case ETouchEndMode::EndOnSwipe:
        case ETouchEndMode::EndOnSwipeOrOnRelease:
            if (swiping_) {
                touchEndType_ = ETouchEndType::Swipe;
                return true;
            }
            return false;
        case ETouchEndMode::EndOnHold:
            // BeginStep sets the time to 0 and each later update adds its step first. With a
            // minimum of 0.5 and steps of 0.25, the touch ends in the second update after the one
            // that began it.
            if (hold.holdDuration >= hold.minimumHoldDuration) {
                touchEndType_ = ETouchEndType::Hold;
                return true;
            }
            return false;
        case ETouchEndMode::EndOnRelease:
            return false;
    }
    return false;
}

void TouchButtonController::TrackSwipe() {
    const glm::vec2 moved = currentTouchInfos_.touchPosition - currentTouchInfos_.startTouchPosition;
    // Squared lengths are compared, which spares a root. With minDistance 5, a move of (3, 4)
    // gives 25 >= 25 and is a swipe; (2, 4) gives 20 and is not.
    const bool swiped = touched_ && glm::dot(moved, moved) >= swipe.minDistance * swipe.minDistance;
    if (swiped != swiping_) SetSwiping(swiped);
}

void TouchButtonController::EndStep() {
    const engine::Ref<TouchButtonController> self(this);
    // Must come before SearchHeldTouch, which overwrites the index this registration is stored
    // under.
    StopUsingTouch();
    touched_ = false;
    if (touchTransfertMode == ETouchTransfertMode::SelectAnOtherValidTouchOnTouchEnd &&
        touchEndType_ == ETouchEndType::Release && SearchHeldTouch() && TapStep())
        return;  // the button stays down under the new finger
    if (!self) return;

    // A finger lifted early under EndOnHold arrives here with the Release type, so Succeeded fails
    // and the button is cancelled.
    if (touchHasBeenCanceled_ || !Succeeded()) {
        if (Button* button = controlledButton.get()) button->Cancel();
    } else {
        if (touchUsageMode == ETouchUsageMode::CancelOtherTouchOnRelease)
            TouchUsageManager::CancelOtherUsedTouches(currentTouchInfos_.touchIndex, this, true);
        // Cancelling other controllers runs their buttons and events, so this controller is
        // checked again before its button is read.
        if (Button* button = self ? controlledButton.get() : nullptr) button->Release();
    }
    // Cleared last, so handlers of the release or cancel can still read IsSwiping as true.
    if (self && swiping_) SetSwiping(false);
}

// EndOnSwipe and EndOnHold look only at the end type. The other two end modes succeed unless
// CancelWhenReleaseOutOfZone finds the last position outside the zones, and that holds for a swipe
// end of EndOnSwipeOrOnRelease as well.
bool TouchButtonController::Succeeded() const {
    switch (touchEndMode) {
        case ETouchEndMode::EndOnSwipe:
            return touchEndType_ == ETouchEndType::Swipe;
        case ETouchEndMode::EndOnHold:
            return touchEndType_ == ETouchEndType::Hold;
        case ETouchEndMode::EndOnRelease:
        case ETouchEndMode::EndOnSwipeOrOnRelease:
            break;
    }
    return !(touchCancelationMode == ETouchCancelationMode::CancelWhenReleaseOutOfZone &&
             !InZone(currentTouchInfos_.touchPosition));
}

// Answers true when the touch was started. With numberOfClickNeeded 2, the first tap makes the
// count 1 and returns false, and a second one inside the window makes it 2 and begins.
bool TouchButtonController::TapStep() {
    ++numberOfClick_;
    timeSinceLastClick_ = 0;
    if (numberOfClick_ < clickCountRules.numberOfClickNeeded) return false;
    BeginStep();
    return true;
}

// Expects currentTouchInfos_ to describe the touch already.
void TouchButtonController::BeginStep() {
    TouchUsageManager::StartUseTouch(currentTouchInfos_.touchIndex, this,
                                     touchUsageMode == ETouchUsageMode::UseTouchExclusively);
    useCurrentTouch_ = true;
    hold.holdDuration = 0;
    touchHasBeenCanceled_ = false;
    touched_ = true;
    // Pressed last: a handler that calls CancelTouch then finds the touch registered and touched_
    // set, and its reset is not overwritten here.
    if (Button* button = controlledButton.get()) button->Press();
}

// The finger is given up before the button is told, so code run by Cancel can already take it.
// Cancel is called even when no touch was followed.
void TouchButtonController::CancelTouch() {
    const engine::Ref<TouchButtonController> self(this);
    StopUsingTouch();
    touched_ = false;
    if (Button* button = controlledButton.get()) button->Cancel();
    if (!self) return;
    if (swiping_) SetSwiping(false);
    numberOfClick_ = 0;
    timeSinceLastClick_ = 0;
    buttonEnabled_ = false;
}

void TouchButtonController::ForceStartTouch(int a_iTouchIndex, bool a_bForceSwipe) {
    const engine::Ref<TouchButtonController> self(this);
    // Frees the old touch under its own index before currentTouchInfos_ is replaced.
    CancelTouch();
    if (!self) return;

    engine::Touch touch;
    if (TouchUtility::MultiTouchEnabled() && TouchUtility::TryGetTouchByFingerId(a_iTouchIndex, touch) &&
        !Lifted(touch.phase)) {
        // Start and latest position are equal, so the swipe distance begins at 0.
        currentTouchInfos_ = {ETouchInstigator::Finger, a_iTouchIndex, touch.position, touch.position};
    } else if (TouchUtility::GetMouseButton(a_iTouchIndex) &&
               std::ranges::find(clickFilter.mouseButtons, a_iTouchIndex) != clickFilter.mouseButtons.end()) {
        const glm::vec2 at = TouchUtility::MousePosition();
        currentTouchInfos_ = {ETouchInstigator::Mouse, a_iTouchIndex, at, at};
    } else {
        return;
    }
    TouchUsageManager::CancelOtherUsedTouches(a_iTouchIndex, this, false);
    BeginStep();
    // FollowTouch sees this value in the next update, before TrackSwipe judges the distance again.
    if (self && a_bForceSwipe && !swiping_) SetSwiping(true);
}

void TouchButtonController::SendSwipeEvent(int a_iTouchIndex) {
    currentTouchInfos_.touchIndex = a_iTouchIndex;
    onSwipe.Invoke(swiping_);
}

bool TouchButtonController::InZone(const glm::vec2& screenPoint) const {
    auto contains = [&](const engine::Ref<TouchZoneBase>& zone) {
        const TouchZoneBase* z = zone.get();
        return !z || z->ContainsScreenPoint(screenPoint);
    };
    // The empty test is needed because none_of is true for an empty list and would reject every
    // point. A point in both a touch zone and an excluded zone is refused.
    if (!touchZones.empty() && std::ranges::none_of(touchZones, contains)) return false;
    return std::ranges::none_of(touchZonesExcluded, contains);
}

bool TouchButtonController::SearchBeginningTouch() {
    return Search(true);
}

bool TouchButtonController::SearchHeldTouch() {
    return Search(false);
}

bool TouchButtonController::Search(bool beginning) {
    if (TouchUtility::MultiTouchEnabled()) {
        for (const engine::Touch& touch : engine::Input::Touches()) {
            // A held finger is one that Moved or is Stationary, so one that has just Began is not
            // taken as held until its phase changes.
            const bool phase = beginning ? touch.phase == engine::TouchPhase::Began
                                         : touch.phase == engine::TouchPhase::Moved ||
                                               touch.phase == engine::TouchPhase::Stationary;
            if (phase && Candidate(ETouchInstigator::Finger, touch.fingerId, touch.position)) return true;
        }
    }
    for (int button : clickFilter.mouseButtons) {
        const bool pressed = beginning ? TouchUtility::GetMouseButtonDown(button) : TouchUtility::GetMouseButton(button);
        if (pressed && Candidate(ETouchInstigator::Mouse, button, TouchUtility::MousePosition())) return true;
    }
    return false;
}

bool TouchButtonController::Candidate(ETouchInstigator instigator, int index, const glm::vec2& position) {
    // The index is looked up without its instigator: finger 0 used exclusively also bars mouse
    // button 0.
    if (!InZone(position) || TouchUsageManager::IsTouchUsedExclusively(index)) return false;
    currentTouchInfos_ = {instigator, index, position, position};
    return true;
}

void TouchButtonController::SetSwiping(bool swiping) {
    // Set before the event, so handlers find IsSwiping equal to the value they receive.
    swiping_ = swiping;
    onSwipe.Invoke(swiping);
}

void TouchButtonController::StopUsingTouch() {
    // Makes repeated calls harmless: EndStep and CancelTouch may both come here for one touch.
    if (!useCurrentTouch_) return;
    TouchUsageManager::StopUseTouch(currentTouchInfos_.touchIndex, this);
    useCurrentTouch_ = false;
}

}  // namespace ButtonKit
