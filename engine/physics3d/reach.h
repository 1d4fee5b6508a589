#pragma once
// Contacts that see a whole step's motion. An object that moves far in one step (a shape moved by a
// transform write, a body flying faster than half its own size a step) has a reach. A pair of a dynamic
// body and a shape keeps contact points as far apart as the two can close in on each other during the
// step, so the solver stops them from passing through each other. For a box the closing counts along
// the way from the box to the body: a plate turning in its own plane closes on nothing. A far point
// that the shape's own motion covers within the step acts, and counts, as a touching one.

#include <btBulletDynamicsCommon.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

struct ProxyInfo;

// The reach of a shape moved by a write from one pose to another over the step: its origin's shift plus
// the turn about it.
float SweepReach(const ProxyInfo& shape, const glm::vec3& from, const glm::vec3& to, const glm::quat& turn);
// The reach of a dynamic body in the coming step, 0 when under kFastFraction of its inner radius.
float BodyReach(const btRigidBody& body, const ProxyInfo& info, float step);

// Gives each pair's manifolds their contact distance as the pair comes up in the narrowphase (new
// manifolds at once), and keeps the pairs of a ball and a box for the check after the step.
class ReachDispatcher : public btCollisionDispatcher {
public:
    explicit ReachDispatcher(btCollisionConfiguration* configuration);

    // Before each step.
    void BeginStep(btScalar step);
    btPersistentManifold* getNewManifold(const btCollisionObject* a, const btCollisionObject* b) override;

    struct BallAndBox {
        btCollisionObject* ball;
        const btCollisionObject* box;
    };
    const btAlignedObjectArray<BallAndBox>& BallsAndBoxes() const { return ballsAndBoxes_; }

private:
    static void Near(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);
    // Either of the two has moved far this step or the one before.
    bool Moving(const btCollisionObject& a, const btCollisionObject& b) const;
    void Reach(btPersistentManifold& manifold) const;

    btScalar step_ = 0;
    btManifoldArray manifolds_;
    btAlignedObjectArray<BallAndBox> ballsAndBoxes_;
};

// Before the solver reads a manifold: its far points that the shape's motion reaches in this step
// become touching ones, so the body meets the shape with the shape's velocity.
void ReadyFarPoints(btPersistentManifold& manifold, const btContactSolverInfo& info);

}  // namespace engine
