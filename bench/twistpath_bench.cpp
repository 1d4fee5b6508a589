// Twistpath's costs. Layouts: every sub-level of levels 1 to 300 built from its seed, timed per level.
// Play: the scene at a 500-ball level, turned by a player who watches the maze while the chain pours
// out; each frame is timed whole and its physics steps apart, beside the same maze and chain, taken as
// they stand when the timing starts, stepped on Bullet alone, following the scene's maze angle step by
// step. Arrivals: the worst frame of entering a 500-ball
// level, of each change of maze in it, and of NEXT into the next one.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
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
#include "engine/physics3d/depth_guard.h"
#include "engine/physics3d/physics.h"
#include "engine/physics3d/proxy_info.h"
#include "engine/physics3d/reach.h"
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
#include "games/twistpath/play/maze_part.h"
#include "games/twistpath/play/twistpath_ball.h"
#include "games/twistpath/rules/ball_rules.h"
#include "games/twistpath/rules/stored_records.h"
#include "games/twistpath/scene/templates.h"
#include "games/twistpath/scene/world_build.h"
#include "games/twistpath/twistpath.h"
#include "tests/games/twistpath/sight_pilot.h"

namespace {

using Clock = std::chrono::steady_clock;
using bench::Median;
using engine::bullet::ToGlm;
using twistpath::templates::BallTuning;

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

// The scene's maze and chain straight on Bullet: the walls as kinematic boxes that follow the angle
// given each step and push the balls, the springs applied by hand, with the contact rules the engine
// gives them.
class RawMaze {
public:
    // The maze's walls at the angle it stands at, its balls where they are and as they move.
    explicit RawMaze(const twistpath::Maze& maze) : angle_(maze.CurrentRotation()) {
        const twistpath::LevelLayout& layout = maze.Layout();
        for (const twistpath::WallPiece& p : layout.pieces)
            AddWall({p.position.x, p.position.y, 0},
                    glm::angleAxis(glm::radians(p.rotation), glm::vec3(0, 0, 1)),
                    {p.length, p.depth, twistpath::MazePart::kThickness});
        const float keeper = twistpath::kKeeperThickness;
        const float keeperZ = twistpath::MazePart::kThickness / 2 + keeper / 2;
        for (float z : {-keeperZ, keeperZ}) AddWall({0, 0, z}, glm::quat(1, 0, 0, 0), {40, 40, keeper});
        const btTransform turned(btQuaternion(btVector3(0, 0, 1), glm::radians(angle_)), btVector3(0, 0, 0));
        for (size_t i = 0; i < raw_.walls.size(); ++i) raw_.walls[i]->setWorldTransform(turned * raw_.local[i]);
        const float scale = twistpath::BallRules::BallScale(twistpath::BallRules::BlobSide(layout.ballsCnt));
        radius_ = BallTuning::kRadius * scale;
        raw_.sphere = std::make_unique<btSphereShape>(radius_);
        btVector3 inertia;
        raw_.sphere->calculateLocalInertia(BallTuning::kMass, inertia);
        // Relative to the maze's centre, which the raw world puts at its origin.
        const glm::vec3 centre = maze.transform().Position();
        for (const auto& ref : maze.BallsList()) {
            const twistpath::TwistpathBall* ball = ref.get();
            if (!ball) continue;
            btRigidBody::btRigidBodyConstructionInfo info(BallTuning::kMass, nullptr, raw_.sphere.get(),
                                                          inertia);
            info.m_startWorldTransform.setOrigin(engine::bullet::ToBt(ball->transform().Position() - centre));
            info.m_linearDamping = 0;
            auto body = std::make_unique<btRigidBody>(info);
            if (const auto* moving = ball->object().GetComponent<engine::Body>())
                body->setLinearVelocity(engine::bullet::ToBt(moving->Velocity()));
            body->setFriction(BallTuning::kFriction);
            body->setRestitution(BallTuning::kBounciness);
            raw_.world.addRigidBody(body.get());
            raw_.balls.push_back(std::move(body));
        }
        ballInfo_.resize(raw_.balls.size());
        for (size_t i = 0; i < raw_.balls.size(); ++i) {
            engine::TakeShapeFacts(ballInfo_[i], *raw_.sphere, gContactBreakingThreshold);
            ballInfo_[i].innerRadius = radius_;
            raw_.balls[i]->setUserPointer(&ballInfo_[i]);
            balls_.push_back(raw_.balls[i].get());
        }
        wallInfo_.resize(raw_.walls.size());
        for (size_t i = 0; i < raw_.walls.size(); ++i) {
            engine::TakeShapeFacts(wallInfo_[i], *raw_.shapes[i], gContactBreakingThreshold);
            raw_.walls[i]->setUserPointer(&wallInfo_[i]);
        }
    }
    __attribute__((noinline)) void Step(float degrees, float step) {
        const bool turned = degrees != angle_;
        angle_ = degrees;
        const btTransform at(btQuaternion(btVector3(0, 0, 1), glm::radians(degrees)), btVector3(0, 0, 0));
        for (size_t i = 0; i < raw_.walls.size(); ++i) {
            engine::ProxyInfo& info = wallInfo_[i];
            info.reachBefore = std::exchange(info.reach, 0.0f);
            info.movedByWrite = turned;
            if (!turned) continue;
            // Swept over the step from where it stands to its place at the new angle.
            btRigidBody& wall = *raw_.walls[i];
            const btTransform from = wall.getWorldTransform();
            const btTransform to = at * raw_.local[i];
            info.motionTurn = ToGlm(to.getRotation() * from.getRotation().inverse());
            info.motionShift = ToGlm(to.getOrigin()) - info.motionTurn * ToGlm(from.getOrigin());
            info.reach = engine::SweepReach(info, ToGlm(from.getOrigin()), ToGlm(to.getOrigin()), info.motionTurn);
            raw_.world.Sweep(wall, to, true);
        }
        for (size_t i = 0; i < raw_.balls.size(); ++i) {
            btRigidBody& b = *raw_.balls[i];
            b.setLinearVelocity(b.getLinearVelocity() / (1 + BallTuning::kDrag * step));
            if (turned) b.activate();
            engine::ProxyInfo& info = ballInfo_[i];
            info.reachBefore = std::exchange(info.reach, engine::BodyReach(b, info, step));
            info.stepStart = ToGlm(b.getWorldTransform().getOrigin());
        }
        for (size_t i = 0; i + 1 < raw_.balls.size(); ++i) Spring(*raw_.balls[i], *raw_.balls[i + 1]);
        raw_.dispatcher.BeginStep(step);
        raw_.world.stepSimulation(step, 0, step);
        raw_.world.FinishSweeps();
        engine::KeepSpheresOutOfBoxes(raw_.dispatcher, raw_.broadphase, balls_);
    }

private:
    void AddWall(glm::vec3 position, glm::quat rotation, glm::vec3 size) {
        auto shape = std::make_unique<btBoxShape>(btVector3(size.x, size.y, size.z) * 0.5f);
        auto body =
            std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, shape.get()));
        body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        body->setActivationState(DISABLE_DEACTIVATION);
        raw_.local.push_back(btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w),
                                         btVector3(position.x, position.y, position.z)));
        body->setWorldTransform(raw_.local.back());
        raw_.world.addRigidBody(body.get(), btBroadphaseProxy::StaticFilter,
                                btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        raw_.shapes.push_back(std::move(shape));
        raw_.walls.push_back(std::move(body));
    }
    static void Spring(btRigidBody& a, btRigidBody& b) {
        const btVector3 d = b.getCenterOfMassPosition() - a.getCenterOfMassPosition();
        const float length = d.length();
        const float excess = length - BallTuning::kMaxDistance;
        if (excess <= 0 || length < 1e-6f) return;
        const btVector3 direction = d / length;
        const float closing = (b.getLinearVelocity() - a.getLinearVelocity()).dot(direction);
        const btVector3 force = direction * (BallTuning::kSpring * excess + BallTuning::kDamper * closing);
        a.applyCentralForce(force);
        b.applyCentralForce(-force);
        a.activate();
        b.activate();
    }

    RawBulletWorld raw_;
    std::vector<engine::ProxyInfo> wallInfo_, ballInfo_;
    std::vector<btRigidBody*> balls_;
    float radius_ = 0;
    float angle_ = 0;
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
    double left = 0, poured = 0;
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
        for (int f = 0; f < kWarmUpFrames && (maze->IsSpawning() || maze->BallsList().size() + kPouredBeforeTiming > blob);
             ++f) {
            pilot.Touch();
            rt.Step(kFrame);
        }
        const size_t before = maze->BallsList().size();
        RawMaze rawMaze(*maze);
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
                rawMaze.Step(maze->CurrentRotation(), engine::Time::FixedDeltaTime());
                raw.push_back(std::chrono::duration<double, std::milli>(Clock::now() - r0).count());
            }
        }
        physics.insert(physics.end(), gSteps.steps.begin(), gSteps.steps.end());
        pilot.Lift();
        left = static_cast<double>(maze->BallsList().size());
        poured = static_cast<double>(before) - left;
    }
    // Balls of the first maze still in it after the timed frames, and those that left during them.
    state.counters["balls_left"] = left;
    state.counters["balls_poured"] = poured;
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
                ball->transform().SetPosition({static_cast<float>(i % 25) - 12, below - static_cast<float>(i / 25), 0});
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
