#pragma once
// A Bullet world driven by hand, the baseline the engine's 3D physics is measured against. It owns its
// walls and balls and takes them out of the world before it goes. It steps with the engine's contact
// rules (swept walls, reaching contacts, balls kept out of boxes), which act only on the objects a bench
// gives their facts (engine::ProxyInfo as the user pointer): the rest is Bullet's own.

#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics3d/carried_solver.h"
#include "engine/physics3d/reach.h"
#include "engine/physics3d/swept_world.h"

struct RawBulletWorld {
    RawBulletWorld() : dispatcher(&configuration), world(&dispatcher, &broadphase, &solver, &configuration) {
        world.setGravity(btVector3(0, -9.81f, 0));
    }
    ~RawBulletWorld() {
        for (auto& b : balls)
            if (b->isInWorld()) world.removeRigidBody(b.get());
        for (auto& w : walls) world.removeRigidBody(w.get());
    }
    RawBulletWorld(const RawBulletWorld&) = delete;
    RawBulletWorld& operator=(const RawBulletWorld&) = delete;

    btDefaultCollisionConfiguration configuration;
    engine::ReachDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    engine::CarriedSolver solver;
    engine::SweptWorld world;
    std::vector<std::unique_ptr<btBoxShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> walls;
    // The walls' poses in the turning frame.
    std::vector<btTransform> local;
    std::unique_ptr<btSphereShape> sphere;
    std::vector<std::unique_ptr<btRigidBody>> balls;
};
