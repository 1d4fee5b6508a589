/*
 * Turns a touch controller's swipe and a button's up into the start and stop of a drag. OnStart
 * subscribes to both, and dragging_ pairs the events: a start is raised only when no drag runs, a
 * stop only when one does. The queries read the public controller field each time and give zero
 * without one.
 */
#include "toolkit/buttonkit/dragging/dragging_handle.h"

namespace ButtonKit {

float DraggingHandle::DraggingDistance() const {
    return touchButtonController ? touchButtonController->TouchDistanceFromStart() : 0.0f;
}

glm::vec2 DraggingHandle::DraggingMovement() const {
    return touchButtonController ? glm::vec2(touchButtonController->TouchMovementFromStart()) : glm::vec2(0.0f);
}

glm::vec2 DraggingHandle::DraggingPosition() const {
    return touchButtonController ? touchButtonController->CurrentTouchPosition() : glm::vec2(0.0f);
}

glm::vec2 DraggingHandle::DraggingStartPosition() const {
    return touchButtonController ? touchButtonController->StartTouchPosition() : glm::vec2(0.0f);
}

void DraggingHandle::GiveToTouch(int a_iTouchIndex) {
    if (touchButtonController) touchButtonController->ForceStartTouch(a_iTouchIndex, true);
}

void DraggingHandle::ForceDraggingStart() {
    TouchButtonController* controller = touchButtonController.get();
    if (dragging_ || !controller) return;
    float minDistance = controller->swipe.minDistance;
    // The distance is the controller's own setting, so it is lowered for this one update and then
    // put back.
    controller->swipe.minDistance = 0;
    controller->UpdateController();
    controller->swipe.minDistance = minDistance;
}

void DraggingHandle::OnStart() {
    listenedController_ = touchButtonController;
    listenedButton_ = button;
    if (TouchButtonController* controller = listenedController_.get())
        swipeToken_ = controller->onSwipe.AddListener(*this, [this](bool swiping) {
            if (swiping && !dragging_) StartDragging();
        });
    if (Button* b = listenedButton_.get())
        upToken_ = b->onUp.AddListener(*this, [this] {
            if (!dragging_) return;
            // Cleared before the event, so handlers already see IsDragging() as false.
            dragging_ = false;
            onStopDragging.Invoke(*this);
        });
    // A swipe that began before the subscription above raised its event unheard, so it is picked
    // up here.
    if (touchButtonController && touchButtonController->IsSwiping() && !dragging_) StartDragging();
}

void DraggingHandle::OnDestroy() {
    // Uses the references saved in OnStart, since the public fields may point elsewhere by now.
    if (TouchButtonController* controller = listenedController_.get()) controller->onSwipe.RemoveListener(swipeToken_);
    if (Button* b = listenedButton_.get()) b->onUp.RemoveListener(upToken_);
}

void DraggingHandle::StartDragging() {
    dragging_ = true;
    onStartDragging.Invoke(*this);
}

}  // namespace ButtonKit
