#pragma once
// Pulls a hinged hoop back to rest after the ball knocks it, so the rim wobbles and settles.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Body2D;
class HingeJoint2D;
}  // namespace engine

namespace swishbolt {

class HoopSpring : public engine::Component {
public:
    engine::Ref<engine::Body2D> body;
    engine::Ref<engine::HingeJoint2D> joint;
    float stiffness = 0.6f;  // torque per degree
    float damping = 0.04f;   // torque per degree per second

    void OnFixedUpdate() override;
};

}  // namespace swishbolt
