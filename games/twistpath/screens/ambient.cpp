/*
 * Two looping clocks advance by frame time, and Fades turns each into a yaw or a position.
 */
#include "games/twistpath/screens/ambient.h"

#include "engine/core/transform.h"
#include "engine/time/time.h"
#include "games/twistpath/screens/fades.h"

namespace twistpath {

void BackgroundLight::OnUpdate() {
    tl_ += engine::Time::DeltaTime();
    // Subtracting the length instead of zeroing keeps the overshoot: 12.01 becomes 0.01, so the
    // sweep loses no time.
    if (tl_ > intervalLength) tl_ -= intervalLength;
    Apply();
}

void BackgroundLight::Apply() {
    transform().SetEulerAngles({kPitch, Fades::LightYaw(tl_), 0});
}

void TouchIcon::OnUpdate() {
    t_ += engine::Time::DeltaTime();
    if (t_ > kCycle) t_ -= kCycle;
    const glm::vec2 at = Fades::TouchIconPosition(t_);
    transform().SetLocalPosition({at.x, at.y, 0});
}

}  // namespace twistpath
