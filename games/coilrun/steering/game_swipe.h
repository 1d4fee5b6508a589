#pragma once
// The swipe input: the direction of the last swipe, right or left when it went more sideways than
// up or down, else up or down. Up until the first swipe.

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/core/single_instance.h"
#include "toolkit/buttonkit/touch/touch_button_controller.h"

namespace coilrun {

class GameSwipe : public engine::SingleInstance<GameSwipe> {
public:
    engine::Ref<ButtonKit::TouchButtonController> touchButtonController;

    glm::vec3 CurrentDirection() const { return direction_; }

    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnSwipe(bool swiping);

    glm::vec3 direction_{0.0f};
    engine::Ref<ButtonKit::TouchButtonController> subscribed_;
    int swipeToken_ = 0;
};

}  // namespace coilrun
