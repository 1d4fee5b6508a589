#pragma once
// Pulls the anchors together when they are farther apart than the maximum distance and apart when closer
// than the minimum; inside that range it applies no force.

#include <limits>

#include "engine/physics3d/joint.h"

namespace engine {

class SpringJoint : public Joint {
public:
    float Spring() const { return spring_; }
    void SetSpring(float stiffness);
    float Damper() const { return damper_; }
    void SetDamper(float damping);
    float MinDistance() const { return minDistance_; }
    void SetMinDistance(float distance);
    float MaxDistance() const { return maxDistance_; }
    void SetMaxDistance(float distance);
    // Slack allowed beyond the range before the spring acts.
    float Tolerance() const { return tolerance_; }
    void SetTolerance(float tolerance);
    // Once the anchors are farther apart than this the joint breaks (Joint::Broken); infinite by default.
    float BreakDistance() const { return breakDistance_; }
    void SetBreakDistance(float distance);

protected:
    void Act(Physics3DWorld& world, float step, Body& own, Body* connected) override;

private:
    float spring_ = 10;
    float damper_ = 0.2f;
    float minDistance_ = 0;
    float maxDistance_ = 0;
    float tolerance_ = 0.025f;
    float breakDistance_ = std::numeric_limits<float>::infinity();
};

}  // namespace engine
