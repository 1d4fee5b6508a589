#pragma once
// Bullet's sequential impulse solver, except that a static or kinematic collider moved by a transform
// write acts as still toward a dynamic body that moved with it this step (same rigid motion): such a
// body is carried by the same moving ancestor and must not be pushed a second time. Far contact points
// kept for a pair's reach are readied first (see reach.h).

#include <btBulletDynamicsCommon.h>

#include "engine/physics3d/reach.h"

namespace engine {

class CarriedSolver : public btSequentialImpulseConstraintSolver {
protected:
    void convertContacts(btPersistentManifold** manifolds, int count,
                         const btContactSolverInfo& info) override;

private:
    void Convert(btPersistentManifold& manifold, const btContactSolverInfo& info);
};

}  // namespace engine
