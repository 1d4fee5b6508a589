/*
 * Keeps one of four unit directions, replaced whenever the touch controller reports a swipe and
 * held between swipes for the steering to poll. Only the instance that wins the claim listens and
 * starts out pointing up.
 */
#include "games/coilrun/steering/game_swipe.h"

#include <cmath>

namespace coilrun {
namespace {

float SignOf(float v) {
    return v < 0 ? -1.0f : 1.0f;
}

}  // namespace

void GameSwipe::OnCreate() {
    if (!ClaimInstance(engine::kFirstWinsWarned)) return;
    if (ButtonKit::TouchButtonController* controller = touchButtonController.get()) {
        subscribed_ = controller;
        swipeToken_ = controller->onSwipe.AddListener(*this, [this](bool swiping) { OnSwipe(swiping); });
    }
    direction_ = {0, 1, 0};
}

void GameSwipe::OnDestroy() {
    ReleaseInstance();
    if (ButtonKit::TouchButtonController* controller = subscribed_.get()) controller->onSwipe.RemoveListener(swipeToken_);
}

void GameSwipe::OnSwipe(bool swiping) {
    const ButtonKit::TouchButtonController* controller = touchButtonController.get();
    if (!swiping || !controller) return;
    const glm::vec2 d = controller->CurrentTouchPosition() - controller->StartTouchPosition();
    // The longer axis wins and a tie goes to the vertical: a travel of (-30, 20) gives left, (20,
    // 20) gives up.
    if (std::abs(d.x) > std::abs(d.y))
        direction_ = {SignOf(d.x), 0, 0};
    else
        direction_ = {0, SignOf(d.y), 0};
}

}  // namespace coilrun
