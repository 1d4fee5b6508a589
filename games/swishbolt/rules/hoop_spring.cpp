/*
 * Adds a damped spring torque on each fixed step: at 10 degrees and 50 degrees per second the
 * defaults give -(6 + 2) = -8.
 */
#include "games/swishbolt/rules/hoop_spring.h"

#include "engine/physics2d/body2d.h"
#include "engine/physics2d/hinge_joint2d.h"

namespace swishbolt {

void HoopSpring::OnFixedUpdate() {
    engine::Body2D* b = body.get();
    engine::HingeJoint2D* j = joint.get();
    if (!b || !j || !j->IsArmed() || b->Type() != engine::BodyType2D::Dynamic) return;
    b->AddTorque(-(stiffness * j->JointAngle() + damping * j->JointSpeed()));
}

}  // namespace swishbolt
