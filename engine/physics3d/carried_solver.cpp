/*
 * Sets up contact constraints one manifold at a time, hiding the velocity of a side that
 * CarriedWith pairs with the other. StillSide picks that side, convertContacts zeroes it around
 * the setup, and the saved values are put back before the next manifold, so other pairs still feel
 * the motion.
 */
#include "engine/physics3d/carried_solver.h"

#include "engine/physics3d/proxy_info.h"

namespace engine {
namespace {

const ProxyInfo* InfoOf(const btCollisionObject* object) {
    return static_cast<const ProxyInfo*>(object->getUserPointer());
}

// The moved collider that must act still for this pair, if any.
btCollisionObject* StillSide(btCollisionObject* a, btCollisionObject* b) {
    const ProxyInfo* ia = InfoOf(a);
    const ProxyInfo* ib = InfoOf(b);
    // Objects without engine data cannot be matched, so their contacts are converted normally.
    if (!ia || !ib) return nullptr;
    if (CarriedWith(*ib, *ia)) return a;
    if (CarriedWith(*ia, *ib)) return b;
    return nullptr;
}

}  // namespace

void CarriedSolver::convertContacts(btPersistentManifold** manifolds, int count,
                                    const btContactSolverInfo& info) {
    for (int i = 0; i < count; ++i) {
        btPersistentManifold* manifold = manifolds[i];
        btCollisionObject* still = StillSide(const_cast<btCollisionObject*>(manifold->getBody0()),
                                             const_cast<btCollisionObject*>(manifold->getBody1()));
        // Only rigid bodies have velocities to hide; anything else takes the ordinary path.
        btRigidBody* body = still ? btRigidBody::upcast(still) : nullptr;
        if (!body) {
            Convert(*manifold, info);
            continue;
        }
        // Contact rows read the velocities when they are set up, so zero them just for this manifold.
        int id = getOrInitSolverBody(*still, info.m_timeStep);
        btVector3 linear = body->getLinearVelocity();
        btVector3 angular = body->getAngularVelocity();
        // The solver keeps its own copy of the velocities, so both copies are saved, zeroed and
        // restored.
        btVector3 solverLinear = m_tmpSolverBodyPool[id].m_linearVelocity;
        btVector3 solverAngular = m_tmpSolverBodyPool[id].m_angularVelocity;
        body->setLinearVelocity(btVector3(0, 0, 0));
        body->setAngularVelocity(btVector3(0, 0, 0));
        m_tmpSolverBodyPool[id].m_linearVelocity.setZero();
        m_tmpSolverBodyPool[id].m_angularVelocity.setZero();
        Convert(*manifold, info);
        body->setLinearVelocity(linear);
        body->setAngularVelocity(angular);
        m_tmpSolverBodyPool[id].m_linearVelocity = solverLinear;
        m_tmpSolverBodyPool[id].m_angularVelocity = solverAngular;
    }
}

void CarriedSolver::Convert(btPersistentManifold& manifold, const btContactSolverInfo& info) {
    // Has to precede convertContact, which reads the manifold's points.
    ReadyFarPoints(manifold, info);
    convertContact(&manifold, info);
}

}  // namespace engine
