#pragma once
// Pulls the anchors together when they are farther apart than the maximum distance and apart when closer
// than the minimum; inside that range it applies no force.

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

protected:
    void Act(Physics3DWorld& world, float step, Body& own, Body* connected) override;

private:
    float spring_ = 10;
    float damper_ = 0.2f;
    float minDistance_ = 0;
    float maxDistance_ = 0;
    float tolerance_ = 0.025f;
};

}  // namespace engine
