#pragma once
// A Bullet world driven by hand, the baseline the engine's 3D physics is measured against. It owns its
// walls and balls and takes them out of the world before it goes.

#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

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
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world;
    std::vector<std::unique_ptr<btBoxShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> walls;
    // The walls' poses in the turning frame.
    std::vector<btTransform> local;
    std::unique_ptr<btSphereShape> sphere;
    std::vector<std::unique_ptr<btRigidBody>> balls;
};
