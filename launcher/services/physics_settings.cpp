/*
 * Writes engine-wide values that last until they are set again, so ApplyDefaults has to undo what
 * a game chose.
 */
#include "launcher/services/physics_settings.h"

#include "engine/input/input.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics.h"
#include "engine/time/time.h"

namespace launcher {

void PhysicsSettings::ApplyDefaults() {
    engine::Time::SetFixedDeltaTime(kDefaultFixedStep);
    engine::Physics2D::SetGravity({0.0f, kDefaultGravity});
    engine::Physics::SetGravity({0.0f, kDefaultGravity, 0.0f});
    engine::Input::SetMultiTouchEnabled(true);
}

// Multi-touch is not set here and keeps its last state.
void PhysicsSettings::Apply(const GamePhysics& physics) {
    engine::Time::SetFixedDeltaTime(physics.fixedStep);
    engine::Physics::SetGravity({0.0f, physics.gravity3D, 0.0f});
}

}  // namespace launcher
