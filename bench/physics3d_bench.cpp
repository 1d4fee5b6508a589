// The heaviest 3D game scene, built twice: once straight on Bullet, once through the engine's components.
// 400 static boxes form a drum under a parent turning at 500 degrees per second; 500 spheres hang on a
// chain of spring joints, tumbling inside the drum. 500 more are either switched off (pooled) or all
// simulated at once, still falling beside the drum as the balls of the previous maze do. Each iteration
// steps both once; the counters give the time of one step of each and the ratio engine / raw.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "bench/raw_bullet_world.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics3d/body.h"
#include "engine/physics3d/box_collider.h"
#include "engine/physics3d/physics.h"
#include "engine/physics3d/sphere_collider.h"
#include "engine/physics3d/spring_joint.h"
#include "engine/runtime/runtime.h"
#include "engine/time/time.h"

namespace {

constexpr float kStep = 0.02f;
constexpr float kTurnRate = 500.0f;  // degrees per second, about z
constexpr int kActive = 500;
constexpr int kPooled = 500;
constexpr float kBallRadius = 0.25f;
constexpr float kSpring = 10;
constexpr float kDamper = 0.2f;
constexpr float kSlack = 0.025f;
constexpr float kRest = 0.5f;  // the spacing of neighbouring balls
// Bullet multiplies the two frictions; the engine averages its default 0.6: this gives 0.6 too.
constexpr float kRawFriction = 0.7746f;
// The engine's default sleep threshold, 0.005 J/kg, as the speed Bullet compares against.
constexpr float kSleepSpeed = 0.1f;

struct Piece {
    glm::vec3 position;
    glm::quat rotation;
    glm::vec3 size;
};

// The drum: ten rings of 36 boxes around z, closed by 20 slabs at each end.
std::vector<Piece> DrumPieces() {
    std::vector<Piece> out;
    for (int ring = 0; ring < 10; ++ring)
        for (int i = 0; i < 36; ++i) {
            float angle = glm::radians(10.0f * i);
            out.push_back({{5 * std::cos(angle), 5 * std::sin(angle), -4.5f + ring},
                           glm::angleAxis(angle, glm::vec3(0, 0, 1)),
                           {0.3f, 0.9f, 1.0f}});
        }
    for (float z : {-5.1f, 5.1f})
        for (int i = 0; i < 20; ++i)
            out.push_back({{0, -4.75f + 0.5f * i, z}, glm::quat(1, 0, 0, 0), {11, 0.5f, 0.2f}});
    return out;
}

// What becomes of the 500 spheres that are not in play.
enum class Others { SwitchedOff, Falling };

// 10 x 10 x 10 places 0.5 apart; the first 500 tumble inside the drum. The rest are pooled there, or
// fall as a block beside the drum.
glm::vec3 BallPlace(int i, Others others) {
    glm::vec3 at{-2.25f + 0.5f * (i % 10), -2.25f + 0.5f * ((i / 10) % 10), -2.0f + 0.5f * (i / 100 % 5)};
    if (i >= kActive && others == Others::Falling) at.x += 20;
    return at;
}

// ---- straight on Bullet --------------------------------------------------------

class RawScene {
public:
    explicit RawScene(Others others) {
        for (const Piece& p : DrumPieces()) {
            auto shape = std::make_unique<btBoxShape>(btVector3(p.size.x, p.size.y, p.size.z) * 0.5f);
            auto body = std::make_unique<btRigidBody>(
                btRigidBody::btRigidBodyConstructionInfo(0, nullptr, shape.get()));
            body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            body->setActivationState(DISABLE_DEACTIVATION);
            body->setFriction(kRawFriction);
            raw_.local.push_back(
                btTransform(btQuaternion(p.rotation.x, p.rotation.y, p.rotation.z, p.rotation.w),
                            btVector3(p.position.x, p.position.y, p.position.z)));
            body->setWorldTransform(raw_.local.back());
            raw_.world.addRigidBody(body.get(), btBroadphaseProxy::StaticFilter,
                                    btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
            raw_.shapes.push_back(std::move(shape));
            raw_.walls.push_back(std::move(body));
        }
        raw_.sphere = std::make_unique<btSphereShape>(kBallRadius);
        btVector3 inertia;
        raw_.sphere->calculateLocalInertia(1, inertia);
        for (int i = 0; i < kActive + kPooled; ++i) {
            glm::vec3 at = BallPlace(i, others);
            btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, raw_.sphere.get(), inertia);
            info.m_startWorldTransform.setOrigin(btVector3(at.x, at.y, at.z));
            auto body = std::make_unique<btRigidBody>(info);
            body->setFriction(kRawFriction);
            body->setSleepingThresholds(kSleepSpeed, kSleepSpeed);
            // Pooled ones stay out of the world.
            if (i < kActive || others == Others::Falling) raw_.world.addRigidBody(body.get());
            raw_.balls.push_back(std::move(body));
        }
        // Like the engine's joints, linked neighbours do not collide.
        for (int i = 1; i < kActive; ++i) {
            raw_.balls[i]->setIgnoreCollisionCheck(raw_.balls[i - 1].get(), true);
            raw_.balls[i - 1]->setIgnoreCollisionCheck(raw_.balls[i].get(), true);
        }
    }

    void Step() {
        // The parent's turn this step moves the walls and the balls inside with it.
        angle_ += glm::radians(kTurnRate) * kStep;
        btTransform turn(btQuaternion(btVector3(0, 0, 1), angle_), btVector3(0, 0, 0));
        btTransform delta(btQuaternion(btVector3(0, 0, 1), glm::radians(kTurnRate) * kStep),
                          btVector3(0, 0, 0));
        for (size_t i = 0; i < raw_.walls.size(); ++i) {
            btTransform t = turn * raw_.local[i];
            raw_.walls[i]->setWorldTransform(t);
            raw_.walls[i]->setInterpolationWorldTransform(t);
        }
        for (int i = 0; i < kActive; ++i) {
            btTransform t = delta * raw_.balls[i]->getWorldTransform();
            raw_.balls[i]->setWorldTransform(t);
            raw_.balls[i]->setInterpolationWorldTransform(t);
            raw_.balls[i]->activate();  // a moved body must be awake to be simulated where it now is
        }
        for (int i = 1; i < kActive; ++i) Spring(*raw_.balls[i], *raw_.balls[i - 1]);
        raw_.world.stepSimulation(kStep, 0, kStep);
    }

private:
    static void Spring(btRigidBody& a, btRigidBody& b) {
        btVector3 d = b.getCenterOfMassPosition() - a.getCenterOfMassPosition();
        float length = d.length();
        float excess = length > kRest + kSlack   ? length - kRest - kSlack
                       : length < kRest - kSlack ? length - kRest + kSlack
                                                 : 0;
        if (excess == 0 || length < 1e-6f) return;
        btVector3 direction = d / length;
        float closing = (b.getLinearVelocity() - a.getLinearVelocity()).dot(direction);
        btVector3 force = direction * (kSpring * excess + kDamper * closing);
        a.applyCentralForce(force);
        b.applyCentralForce(-force);
        a.activate();
        b.activate();
    }

    RawBulletWorld raw_;
    float angle_ = 0;
};

// ---- through the engine's components -------------------------------------------

class Turner : public engine::Component {
public:
    void OnFixedUpdate() override {
        transform().Rotate({0, 0, kTurnRate * engine::Time::FixedDeltaTime()}, engine::Space::World);
    }
};

class EngineScene {
public:
    explicit EngineScene(Others others) {
        using namespace engine;
        Object* drum = Object::Create("Drum");
        drum->AddComponent<Turner>();
        for (const Piece& p : DrumPieces()) {
            Object* wall = Object::Create("Wall", drum);
            wall->transform().SetLocalPosition(p.position);
            wall->transform().SetLocalRotation(p.rotation);
            wall->AddComponent<BoxCollider>()->SetSize(p.size);
        }
        Body* previous = nullptr;
        for (int i = 0; i < kActive + kPooled; ++i) {
            bool falling = i >= kActive && others == Others::Falling;
            Object* ball = Object::Create("Ball", falling ? nullptr : drum);
            ball->transform().SetLocalPosition(BallPlace(i, others));
            ball->AddComponent<SphereCollider>()->SetRadius(kBallRadius);
            auto* body = ball->AddComponent<Body>();
            body->SetAngularDrag(0);
            if (falling) continue;  // loose, as the raw scene's
            auto* spring = ball->AddComponent<SpringJoint>();
            spring->SetSpring(kSpring);
            spring->SetDamper(kDamper);
            spring->SetTolerance(kSlack);
            // Centre to centre at the starting spacing, as the raw scene's spring.
            spring->SetAutoConfigureConnectedAnchor(false);
            spring->SetMinDistance(kRest);
            spring->SetMaxDistance(kRest);
            spring->SetConnectedBody(previous);
            if (!previous) spring->SetEnabled(false);  // the raw chain has no world anchor either
            previous = body;
            if (i >= kActive) ball->SetActive(false);
        }
    }
    void Step() { runtime_.Step(kStep); }

private:
    engine::Runtime runtime_;
};

// Argument 0: the other 500 switched off; 1: all 1,000 simulated at once.
void BM_DrumScene(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    engine::Physics::SetGravity({0, -9.81f, 0});
    Others others = state.range(0) == 0 ? Others::SwitchedOff : Others::Falling;
    RawScene raw(others);
    EngineScene scene(others);
    for (int i = 0; i < 50; ++i) {  // both settle into steady tumbling first
        raw.Step();
        scene.Step();
    }
    using Clock = std::chrono::steady_clock;
    double rawSeconds = 0, engineSeconds = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        raw.Step();
        auto t1 = Clock::now();
        scene.Step();
        auto t2 = Clock::now();
        rawSeconds += std::chrono::duration<double>(t1 - t0).count();
        engineSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    double steps = static_cast<double>(state.iterations());
    state.counters["raw_ms"] = rawSeconds / steps * 1e3;
    state.counters["engine_ms"] = engineSeconds / steps * 1e3;
    state.counters["engine/raw"] = engineSeconds / rawSeconds;
}
BENCHMARK(BM_DrumScene)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("all_simulated")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(500);

}  // namespace
