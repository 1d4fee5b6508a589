#pragma once
// Bullet's world, with the motion of shapes moved by transform writes spread over the step that follows:
// during the step such a shape stands where it was, moving toward its new pose with the velocity of that
// change, its bounds covering the whole way; after the step it stands at the new pose. Contacts so see a
// fast turning wall before it reaches a ball, not after it has passed through it.

#include <vector>

#include <btBulletDynamicsCommon.h>

namespace engine {

class SweptWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    // A static or kinematic object that moves from its current pose to `to` over the next step. Its bounds
    // cover the way when `widen`: leave that out only when nothing it could meet on the way moves apart
    // from it.
    void Sweep(btRigidBody& object, const btTransform& to, bool widen);
    // After the step: each swept object stands at its new pose.
    void FinishSweeps();

    void updateAabbs() override;

protected:
    void saveKinematicState(btScalar step) override;

private:
    struct Motion {
        btRigidBody* object;
        btTransform to;
        bool widen;
    };
    std::vector<Motion> sweeps_;
};

}  // namespace engine
