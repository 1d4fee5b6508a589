// Twistpath's costs. Layouts: every sub-level of levels 1 to 300 built from its seed, timed per level.
// Play: the scene at a 500-ball level, turned by a player who watches the maze while the chain pours
// out; each frame is timed whole and its physics steps apart, beside the scene's whole 3D world (every
// maze's walls, the keepers, every ball and spring) copied as it stands when the timing starts and
// stepped on Bullet alone, following the scene's maze step by step. Arrivals: the worst frame of entering a
// 500-ball level, of each change of maze in it, and of NEXT into the next one.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "bench/frame_stats.h"
#include "bench/headless_host.h"
#include "bench/raw_bullet_world.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/physics3d/body.h"
#include "engine/physics3d/bullet_convert.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/depth_guard.h"
#include "engine/physics3d/physics.h"
#include "engine/physics3d/physics3d_world.h"
#include "engine/physics3d/proxy_info.h"
#include "engine/physics3d/reach.h"
#include "engine/physics3d/spring_joint.h"
#include "engine/prefs/pref_store.h"
#include "engine/prefs/prefs.h"
#include "engine/render/screen.h"
#include "engine/resources/templates.h"
#include "engine/runtime/runtime.h"
#include "engine/time/time.h"
#include "engine/tree/frame_system.h"
#include "engine/ui/click_button.h"
#include "games/twistpath/layout/level_layout.h"
#include "games/twistpath/play/maze.h"
#include "games/twistpath/play/twistpath_ball.h"
#include "games/twistpath/rules/stored_records.h"
#include "games/twistpath/rules/transition.h"
#include "games/twistpath/twistpath.h"
#include "tests/games/twistpath/sight_pilot.h"

namespace {

using Clock = std::chrono::steady_clock;
using bench::Median;
using engine::bullet::ToGlm;

constexpr int kLevel = 106;  // 500 balls
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFrames = 600;
// Frames a player may take before the first balls are out, and how many must be out before timing.
constexpr int kWarmUpFrames = 60 * 240;
constexpr size_t kPouredBeforeTiming = 5;

void BM_LayoutsOfLevelsOneToThreeHundred(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    const twistpath::HandLevels hand = twistpath::HandLevels::Load();
    std::vector<double> perLevel;
    for (auto _ : state) {
        perLevel.clear();
        twistpath::SeededDraws draws;
        for (int level = 1; level <= 300; ++level) {
            const auto t0 = Clock::now();
            for (int sub = 0; sub < 3; ++sub)
                benchmark::DoNotOptimize(twistpath::GenerateLevel(level, sub, hand, draws));
            perLevel.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        }
    }
    state.counters["max_ms"] = *std::max_element(perLevel.begin(), perLevel.end());
    state.counters["median_ms"] = Median(perLevel);
}
BENCHMARK(BM_LayoutsOfLevelsOneToThreeHundred)->Unit(benchmark::kMillisecond)->Iterations(3);

// Brackets the physics worlds' fixed step: it runs after the components' per-step hooks.
struct StepTimes {
    Clock::time_point started;
    double frameSteps = 0;
    std::vector<double> steps;
};
StepTimes gSteps;

class StepOpens : public engine::FrameSystem {
public:
    int Order() const override { return -1000; }
    void OnFixedStep(float) override { gSteps.started = Clock::now(); }
};
class StepCloses : public engine::FrameSystem {
public:
    int Order() const override { return 1000; }
    void OnFixedStep(float) override {
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - gSteps.started).count();
        gSteps.steps.push_back(ms);
        gSteps.frameSteps += ms;
    }
};

// The scene's 3D world copied onto Bullet alone as it stands: every collision object with its shape,
// pose, velocities, damping, sleeping, gravity and filter; the shapes under the maze turned with it, swept
// over each step as the engine moves them; the chain's springs applied by hand as the engine's joints do;
// the engine's contact rules (reaching contacts, balls kept out of boxes). The engine averages two
// colliders' friction and bounciness where Bullet multiplies them: with one material on every ball, the
// copies carry coefficients whose products are those averages.
class RawMaze {
public:
    explicit RawMaze(const twistpath::Maze& maze) {
        engine::Physics3DWorld& engineWorld = engine::Physics3DWorld::Current();
        btDiscreteDynamicsWorld& source = engineWorld.bullet();
        raw_.world.setGravity(source.getGravity());
        raw_.world.setForceUpdateAllAabbs(source.getForceUpdateAllAabbs());
        mazeAt_ = MazePose(maze);
        const btTransform toMaze = mazeAt_.inverse();
        const engine::PhysicsMaterial* ballMaterial = nullptr;
        std::unordered_map<const btCollisionObject*, btRigidBody*> copies;
        for (int i = 0; i < source.getNumCollisionObjects(); ++i) {
            const btCollisionObject* from = source.getCollisionObjectArray()[i];
            const auto* info = static_cast<const engine::ProxyInfo*>(from->getUserPointer());
            const btRigidBody* body = btRigidBody::upcast(from);
            const engine::Collider* collider = info ? ColliderOf(*info) : nullptr;
            if (!body || !collider || from->getNumObjectsWithoutCollision() > 0) {
                Fail("an object it cannot copy");
                return;
            }
            const bool dynamic = !from->isStaticOrKinematicObject();
            if (dynamic) {
                if (ballMaterial && !SameMaterial(*ballMaterial, collider->Material())) {
                    Fail("bodies of different materials");
                    return;
                }
                ballMaterial = &collider->Material();
            }
            std::unique_ptr<btCollisionShape> shape = CopyShape(*from->getCollisionShape());
            if (!shape) {
                Fail("a shape that is neither a sphere nor a box");
                return;
            }
            btRigidBody::btRigidBodyConstructionInfo made(body->getInvMass() > 0 ? 1 / body->getInvMass() : 0,
                                                          nullptr, shape.get(), body->getLocalInertia());
            made.m_startWorldTransform = from->getWorldTransform();
            auto copy = std::make_unique<btRigidBody>(made);
            copy->setCollisionFlags(from->getCollisionFlags() &
                                    ~btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
            copy->setFlags(body->getFlags());
            copy->setLinearVelocity(body->getLinearVelocity());
            copy->setAngularVelocity(body->getAngularVelocity());
            copy->setDamping(body->getLinearDamping(), body->getAngularDamping());
            copy->setSleepingThresholds(body->getLinearSleepingThreshold(),
                                        body->getAngularSleepingThreshold());
            copy->setLinearFactor(body->getLinearFactor());
            copy->setAngularFactor(body->getAngularFactor());
            copy->setCcdMotionThreshold(body->getCcdMotionThreshold());
            copy->setCcdSweptSphereRadius(body->getCcdSweptSphereRadius());
            const btBroadphaseProxy* proxy = from->getBroadphaseHandle();
            raw_.world.addRigidBody(copy.get(), proxy->m_collisionFilterGroup, proxy->m_collisionFilterMask);
            copy->setGravity(body->getGravity());
            copy->forceActivationState(from->getActivationState());
            copy->setDeactivationTime(from->getDeactivationTime());
            materials_.push_back(&collider->Material());
            facts_.push_back(std::make_unique<engine::ProxyInfo>(*info));
            facts_.back()->body = nullptr;
            facts_.back()->collider = nullptr;
            copy->setUserPointer(facts_.back().get());
            copies[from] = copy.get();
            if (dynamic) {
                balls_.push_back(copy.get());
            } else if (collider->transform().IsChildOf(&maze.transform())) {
                turning_.push_back({copy.get(), toMaze * from->getWorldTransform()});
            }
            shapes_.push_back(std::move(shape));
            objects_.push_back(std::move(copy));
        }
        if (!ballMaterial || ballMaterial->friction <= 0 || ballMaterial->bounciness <= 0) {
            Fail("no balls, or balls without friction or bounce");
            return;
        }
        for (size_t i = 0; i < objects_.size(); ++i) {
            const engine::PhysicsMaterial& own = *materials_[i];
            const bool dynamic = !objects_[i]->isStaticOrKinematicObject();
            // Ball with ball: sqrt(b) * sqrt(b) = b; ball with wall: sqrt(b) * avg(b, w) / sqrt(b).
            objects_[i]->setFriction(dynamic ? std::sqrt(own.friction)
                                             : (ballMaterial->friction + own.friction) / 2 /
                                                   std::sqrt(ballMaterial->friction));
            objects_[i]->setRestitution(dynamic ? std::sqrt(own.bounciness)
                                                : (ballMaterial->bounciness + own.bounciness) / 2 /
                                                      std::sqrt(ballMaterial->bounciness));
        }
        for (const engine::SpringJoint* joint : engine::FindObjectsOfType<engine::SpringJoint>()) {
            if (!joint->IsActiveAndEnabled()) continue;
            const engine::Body* own = joint->object().GetComponent<engine::Body>();
            const engine::Body* other = joint->ConnectedBody();
            if (!own || !own->IsInWorld() || !other || !other->IsInWorld()) continue;
            if (joint->Anchor() != glm::vec3(0) || joint->ConnectedAnchor() != glm::vec3(0)) {
                Fail("a spring off the balls' centres");
                return;
            }
            btRigidBody* a = copies[&engineWorld.RigidBodyOf(const_cast<engine::Body&>(*own))];
            btRigidBody* b = copies[&engineWorld.RigidBodyOf(const_cast<engine::Body&>(*other))];
            if (!a || !b) {
                Fail("a spring to a body out of the world");
                return;
            }
            springs_.push_back({a, b, joint->Spring(), joint->Damper(),
                                std::max(0.0f, joint->MinDistance() - joint->Tolerance()),
                                std::max(joint->MaxDistance(), joint->MinDistance()) + joint->Tolerance()});
        }
    }
    ~RawMaze() {
        for (auto& o : objects_) raw_.world.removeRigidBody(o.get());
    }
    RawMaze(const RawMaze&) = delete;
    RawMaze& operator=(const RawMaze&) = delete;

    // Its balls below a height.
    int BallsBelow(float y) const {
        return static_cast<int>(std::count_if(balls_.begin(), balls_.end(), [y](const btRigidBody* b) {
            return b->getWorldTransform().getOrigin().y() < y;
        }));
    }
    // Why the scene could not be copied, or empty.
    const std::string& Failure() const { return failure_; }

    static btTransform MazePose(const twistpath::Maze& maze) {
        return engine::bullet::ToBt(maze.transform().Position(), maze.transform().Rotation());
    }

    __attribute__((noinline)) void Step(const btTransform& mazeAt, float step) {
        const bool turned = !(mazeAt == mazeAt_);
        mazeAt_ = mazeAt;
        for (auto& fact : facts_) fact->reachBefore = std::exchange(fact->reach, 0.0f);
        for (auto& fact : facts_) fact->movedByWrite = false;
        if (turned)
            for (const Turning& t : turning_) {
                // Swept over the step from where it stands to its place in the turned maze.
                engine::ProxyInfo& info = *static_cast<engine::ProxyInfo*>(t.wall->getUserPointer());
                const btTransform from = t.wall->getWorldTransform();
                const btTransform to = mazeAt * t.local;
                info.movedByWrite = true;
                info.motionTurn = ToGlm(to.getRotation() * from.getRotation().inverse());
                info.motionShift = ToGlm(to.getOrigin()) - info.motionTurn * ToGlm(from.getOrigin());
                info.reach =
                    engine::SweepReach(info, ToGlm(from.getOrigin()), ToGlm(to.getOrigin()), info.motionTurn);
                t.wall->activate(true);
                raw_.world.Sweep(*t.wall, to, true);
            }
        for (btRigidBody* b : balls_) {
            engine::ProxyInfo& info = *static_cast<engine::ProxyInfo*>(b->getUserPointer());
            info.reach = engine::BodyReach(*b, info, step);
            info.stepStart = ToGlm(b->getWorldTransform().getOrigin());
        }
        for (const Spring& s : springs_) Pull(s, step);
        raw_.dispatcher.BeginStep(step);
        raw_.world.stepSimulation(step, 0, step);
        raw_.world.FinishSweeps();
        engine::KeepSpheresOutOfBoxes(raw_.dispatcher, raw_.broadphase, balls_);
    }

private:
    struct Turning {
        btRigidBody* wall;
        btTransform local;  // in the maze
    };
    struct Spring {
        btRigidBody* a;
        btRigidBody* b;
        float stiffness, damping, low, high;
    };

    void Fail(const std::string& why) { failure_ = "the raw world cannot copy the scene: " + why; }

    static const engine::Collider* ColliderOf(const engine::ProxyInfo& info) {
        if (info.collider) return info.collider;
        return info.body ? info.body->object().GetComponentInChildren<engine::Collider>() : nullptr;
    }
    static bool SameMaterial(const engine::PhysicsMaterial& a, const engine::PhysicsMaterial& b) {
        return a.friction == b.friction && a.bounciness == b.bounciness;
    }
    static std::unique_ptr<btCollisionShape> CopyShape(const btCollisionShape& shape) {
        if (shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE)
            return std::make_unique<btSphereShape>(static_cast<const btSphereShape&>(shape).getRadius());
        if (shape.getShapeType() != BOX_SHAPE_PROXYTYPE) return nullptr;
        const auto& box = static_cast<const btBoxShape&>(shape);
        auto copy = std::make_unique<btBoxShape>(box.getHalfExtentsWithMargin());
        copy->setMargin(box.getMargin());
        return copy;
    }

    // As the engine's spring joint between two centres: the force before the step, within the
    // stiffness and damping an explicit step integrates stably.
    static void Pull(const Spring& s, float step) {
        btRigidBody& a = *s.a;
        btRigidBody& b = *s.b;
        if (!a.isActive() && !b.isActive()) return;
        const btVector3 d = b.getCenterOfMassPosition() - a.getCenterOfMassPosition();
        const float length = d.length();
        const float excess = length > s.high ? length - s.high : length < s.low ? length - s.low : 0.0f;
        if (excess == 0) return;
        const btVector3 direction = length > 1e-6f ? d / length : btVector3(0, 1, 0);
        const float closing = (b.getLinearVelocity() - a.getLinearVelocity()).dot(direction);
        const float mass = 1 / (a.getInvMass() + b.getInvMass());
        const float stiffness = std::min(s.stiffness, 0.25f * mass / (step * step));
        const float damping = std::min(s.damping, 0.5f * mass / step);
        const btVector3 force = direction * (stiffness * excess + damping * closing);
        a.applyCentralForce(force);
        a.activate(true);
        b.applyCentralForce(-force);
        b.activate(true);
    }

    // Declared first, so the shapes and facts outlive the objects that point at them.
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<engine::ProxyInfo>> facts_;
    RawBulletWorld raw_;
    std::vector<std::unique_ptr<btRigidBody>> objects_;
    std::vector<const engine::PhysicsMaterial*> materials_;
    std::vector<btRigidBody*> balls_;
    std::vector<Turning> turning_;
    std::vector<Spring> springs_;
    btTransform mazeAt_;
    std::string failure_;
};

// A silent headless world on a phone-sized screen, with the game's scenes and an in-memory store.
void ResetHeadless() {
    engine::Log::SetEnabled(false);
    engine::Random::Seed(9);
    bench::ResetHeadlessHost(540, 960);
    twistpath::RegisterScenes();
}

void BM_PlayFrameWithFiveHundredBalls(benchmark::State& state) {
    ResetHeadless();
    engine::Prefs::SetInt(twistpath::StoredRecords::kLevel, kLevel);

    std::vector<double> frames, others, physics, raw;
    double left = 0, poured = 0, out = 0, rawOut = 0;
    for (auto _ : state) {
        engine::Runtime rt;
        rt.System<StepOpens>();
        rt.System<StepCloses>();
        rt.Start(twistpath::kSceneName);
        rt.Step(kFrame);
        auto* maze = engine::FindObject("Maze0")->GetComponent<twistpath::Maze>();
        // Untimed: a player turns the maze until its chain has started to pour out.
        twistpath::test::SightPilot pilot;
        const size_t blob = static_cast<size_t>(maze->BallsCount());
        for (int f = 0; f < kWarmUpFrames &&
                        (maze->IsSpawning() || maze->BallsList().size() + kPouredBeforeTiming > blob);
             ++f) {
            pilot.Touch();
            rt.Step(kFrame);
        }
        const size_t before = maze->BallsList().size();
        RawMaze rawMaze(*maze);
        if (!rawMaze.Failure().empty()) {
            state.SkipWithError(rawMaze.Failure().c_str());
            return;
        }
        gSteps.steps.clear();
        for (int f = 0; f < kFrames; ++f) {
            pilot.Touch();
            gSteps.frameSteps = 0;
            const size_t stepsBefore = gSteps.steps.size();
            const auto t0 = Clock::now();
            rt.Step(kFrame);
            const double frame = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
            frames.push_back(frame);
            others.push_back(frame - gSteps.frameSteps);
            for (size_t s = stepsBefore; s < gSteps.steps.size(); ++s) {
                const auto r0 = Clock::now();
                rawMaze.Step(RawMaze::MazePose(*maze), engine::Time::FixedDeltaTime());
                raw.push_back(std::chrono::duration<double, std::milli>(Clock::now() - r0).count());
            }
        }
        // Both worlds' balls out of the maze, for a check that the raw one does the same work.
        const float exit = maze->transform().Position().y - twistpath::Transition::kExitDrop;
        out = 0;
        for (const engine::Body* body : engine::FindObjectsOfType<engine::Body>())
            if (body->IsInWorld() && body->transform().Position().y < exit) ++out;
        rawOut = rawMaze.BallsBelow(exit);
        physics.insert(physics.end(), gSteps.steps.begin(), gSteps.steps.end());
        pilot.Lift();
        left = static_cast<double>(maze->BallsList().size());
        poured = static_cast<double>(before) - left;
    }
    // Balls of the first maze still in it after the timed frames, and those that left during them.
    state.counters["balls_left"] = left;
    state.counters["balls_poured"] = poured;
    // Balls below the exit line after the timed frames, in the scene and in the raw world.
    state.counters["balls_out"] = out;
    state.counters["raw_balls_out"] = rawOut;
    state.counters["frame_ms"] = Median(frames);
    state.counters["frame_max_ms"] = *std::max_element(frames.begin(), frames.end());
    state.counters["frame_max_at"] =
        static_cast<double>(std::max_element(frames.begin(), frames.end()) - frames.begin());
    state.counters["physics_ms"] = Median(physics);
    state.counters["raw_ms"] = Median(raw);
    state.counters["engine/raw"] = Median(physics) / std::max(Median(raw), 1e-9);
    state.counters["other_ms"] = Median(others);
    state.counters["peak_MB"] = bench::PeakMegabytes();
}
BENCHMARK(BM_PlayFrameWithFiveHundredBalls)->Unit(benchmark::kMillisecond)->Iterations(1);

// The frames around the balls' arrival at a 500-ball level: entering it by a scene load, each change
// of maze within it (the maze emptied by moving its balls out), and NEXT into the next 500-ball level.
// Each reports its worst frame.
class Frames {
public:
    explicit Frames(engine::Runtime& rt) : rt_(rt) {}
    // Runs `frames` frames; the worst of them, in milliseconds.
    double Run(int frames) {
        double worst = 0;
        for (int f = 0; f < frames; ++f) {
            gSteps.frameSteps = 0;
            const auto t0 = Clock::now();
            rt_.Step(kFrame);
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
            if (ms > worst) {
                worst = ms;
                worstPhysics = gSteps.frameSteps;
            }
        }
        return worst;
    }
    double worstPhysics = 0;  // of the worst frame of the last run

private:
    engine::Runtime& rt_;
};

void EmptyCurrentMaze() {
    for (const char* name : {"Maze0", "Maze1", "Maze2"}) {
        auto* maze = engine::FindObject(name)->GetComponent<twistpath::Maze>();
        if (!maze->IsActive() || maze->BallsList().empty()) continue;
        // Spread out below the exit line, as balls that rolled out would be.
        const float below = maze->transform().Position().y - 30;
        int i = 0;
        for (const auto& ball : maze->BallsList())
            if (ball.get()) {
                ball->transform().SetPosition(
                    {static_cast<float>(i % 25) - 12, below - static_cast<float>(i / 25), 0});
                ++i;
            }
        return;
    }
}

void BM_EntryAndMazeChangeFrames(benchmark::State& state) {
    ResetHeadless();
    double entry = 0, change = 0, next = 0, entryPhysics = 0, changePhysics = 0, nextPhysics = 0;
    for (auto _ : state) {
        engine::Prefs::SetInt(twistpath::StoredRecords::kLevel, kLevel);
        engine::Runtime rt;
        rt.System<StepOpens>();
        rt.System<StepCloses>();
        Frames frames(rt);
        const auto t0 = Clock::now();
        rt.Start(twistpath::kSceneName);
        const double start = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        entry = std::max(start, frames.Run(120));
        entryPhysics = frames.worstPhysics;
        for (int maze = 0; maze < 2; ++maze) {
            EmptyCurrentMaze();
            const double worst = frames.Run(150);
            if (worst > change) changePhysics = frames.worstPhysics;
            change = std::max(change, worst);
        }
        EmptyCurrentMaze();
        frames.Run(150);
        engine::ui::ClickButtonByPath("Continue");
        next = frames.Run(120);
        nextPhysics = frames.worstPhysics;
    }
    state.counters["entry_max_ms"] = entry;
    state.counters["maze_change_max_ms"] = change;
    state.counters["next_max_ms"] = next;
    // The physics steps' share of each worst frame.
    state.counters["entry_max_physics_ms"] = entryPhysics;
    state.counters["maze_change_max_physics_ms"] = changePhysics;
    state.counters["next_max_physics_ms"] = nextPhysics;
}
BENCHMARK(BM_EntryAndMazeChangeFrames)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
