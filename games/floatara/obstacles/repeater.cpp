/*
 * Runs one timed routine that spawns children of this object and builds up the velocity added to
 * them.
 */
#include "games/floatara/obstacles/repeater.h"

#include "engine/core/object.h"
#include "engine/physics2d/body2d.h"
#include "engine/resources/templates.h"
#include "engine/time/routine.h"

namespace floatara {

void Repeater::OnStart() {
    velo_ = glm::vec2(0.0f);
    StartRoutine(Drop());
}

engine::Routine Repeater::Drop() {
    co_await engine::WaitSeconds(delay);
    while (count > 0) {
        if (templ) {
            engine::Object* copy = engine::Instantiate(*templ, &object());
            copy->transform().SetLocalPosition(glm::vec3(0.0f));
            copy->SetActive(true);
            // A copy without a body keeps its template's velocity.
            if (auto* body = copy->GetComponent<engine::Body2D>())
                body->SetVelocity(body->Velocity() + velo_);
        }
        // Grows after the drop, so with (0, -1) the copies gain 0, -1, then -2. count is a float:
        // 2.5 gives three drops.
        velo_ += buildVelocity;
        count -= 1;
        co_await engine::WaitSeconds(time);
    }
}

}  // namespace floatara
