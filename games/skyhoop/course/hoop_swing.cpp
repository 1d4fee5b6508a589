/*
 * Swings the hoop along a sine: with period 2.4 and amplitude 35 it starts level and reaches 35
 * degrees at 0.6 seconds.
 */
#include "games/skyhoop/course/hoop_swing.h"

#include <cmath>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/time/time.h"

namespace skyhoop {

float HoopSwing::Angle() const {
    return amplitude * std::sin(360.0f * engine::kDeg2Rad * time / period);
}

void HoopSwing::OnUpdate() {
    time += engine::Time::DeltaTime();
    transform().SetLocalEulerAngles({0, 0, Angle()});
}

}  // namespace skyhoop
