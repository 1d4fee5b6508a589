#pragma once
// Spheres never end a step deep inside a box: a pile pressed against a wall, or a crowd thrown about by
// a wall that turns fast, would otherwise push balls far enough in to come out on the other side. Across
// a box's thinnest axis a dynamic sphere sinks at most half its radius, from the side it began the step
// on, and never passes the middle; one that would is put back at that depth, no longer sinking.

#include <vector>

#include <btBulletDynamicsCommon.h>

namespace engine {

class ReachDispatcher;

// After a step whose motions are all done (sweeps finished, carried bodies moved along). `bodies` are
// the world's dynamic bodies; each one's ProxyInfo holds where it began the step.
void KeepSpheresOutOfBoxes(const ReachDispatcher& dispatcher, btBroadphaseInterface& broadphase,
                           const std::vector<btRigidBody*>& bodies);

}  // namespace engine
