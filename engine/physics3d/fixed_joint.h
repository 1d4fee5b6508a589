#pragma once
// Locks the own body to the connected body (or to the world) in the relative pose they have when armed.

#include <memory>

#include "engine/physics3d/joint.h"

class btTypedConstraint;

namespace engine {

class FixedJoint : public Joint {
public:
    FixedJoint();
    ~FixedJoint() override;

protected:
    void Act(Physics3DWorld& world, float step, Body& own, Body* connected) override;
    void Disarm(Physics3DWorld& world) override;

private:
    std::unique_ptr<btTypedConstraint> constraint_;
};

}  // namespace engine
