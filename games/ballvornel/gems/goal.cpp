/*
 * Checks the tag of whatever enters, so other bodies never set the flag.
 */
#include "games/ballvornel/gems/goal.h"

#include "engine/core/object.h"
#include "engine/physics3d/collider.h"

namespace ballvornel {

void Goal::OnTriggerEnter(engine::Collider& other) {
    if (other.object().CompareTag(kPlayerTag)) isPlayerDetected_ = true;
}

}  // namespace ballvornel
