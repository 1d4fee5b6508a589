// Cost of a 2D physics step through the engine's components against the same scene on bare Box2D:
// 60 dynamic circles and boxes, 20 static colliders and 4 sensors. The engine's step is a whole
// frame with one fixed step (syncing transforms, writing poses back, raising callbacks). The target
// is engine/raw at most 1.3.

#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <chrono>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics2d/body2d.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/runtime/runtime.h"

namespace {

constexpr float kStep = 0.02f;
constexpr int kStepsPerRun = 300;  // six seconds: the pile falls, tumbles and settles

struct Shape {
    glm::vec2 position;
    glm::vec2 size;  // x is the radius for circles
    bool circle;
};

// The scene both builds share.
struct Layout {
    std::vector<Shape> statics, sensors, dynamics;

    Layout() {
        statics.push_back({{0, -0.5f}, {20, 1}, false});    // floor
        statics.push_back({{-10.5f, 10}, {1, 20}, false});  // walls
        statics.push_back({{10.5f, 10}, {1, 20}, false});
        for (int i = 0; i < 17; ++i)  // pegs in staggered rows
            statics.push_back({{-8 + (i % 6) * 3.2f + (i / 6 % 2) * 1.6f, 3 + (i / 6) * 2.5f},
                               i % 2 ? glm::vec2(0.3f, 0) : glm::vec2(0.8f, 0.3f),
                               i % 2 == 1});
        for (int i = 0; i < 4; ++i) sensors.push_back({{-7.5f + i * 5, 1.5f}, {3, 1}, false});
        for (int i = 0; i < 60; ++i)
            dynamics.push_back({{-9 + (i % 12) * 1.6f, 12 + (i / 12) * 1.4f},
                                i % 2 ? glm::vec2(0.3f, 0) : glm::vec2(0.5f, 0.5f),
                                i % 2 == 1});
    }
};

const Layout& SharedLayout() {
    static Layout layout;
    return layout;
}

b2Body* RawBody(b2World& world, const Shape& s, b2BodyType type, bool sensor) {
    b2BodyDef def;
    def.type = type;
    def.position.Set(s.position.x, s.position.y);
    def.angularDamping = 0.05f;  // the engine's default, so both worlds play out alike
    b2Body* body = world.CreateBody(&def);
    b2FixtureDef fixture;
    fixture.density = 1;
    fixture.friction = 0.4f;
    fixture.isSensor = sensor;
    b2CircleShape circle;
    b2PolygonShape box;
    if (s.circle) {
        circle.m_radius = s.size.x;
        fixture.shape = &circle;
    } else {
        box.SetAsBox(s.size.x / 2, s.size.y / 2);
        fixture.shape = &box;
    }
    body->CreateFixture(&fixture);
    return body;
}

// Steps the scene on bare Box2D; returns the seconds spent stepping.
double RunRaw(const Layout& layout) {
    b2World world(b2Vec2(0, -9.81f));
    for (const Shape& s : layout.statics) RawBody(world, s, b2_staticBody, false);
    for (const Shape& s : layout.sensors) RawBody(world, s, b2_staticBody, true);
    for (const Shape& s : layout.dynamics) RawBody(world, s, b2_dynamicBody, false);
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kStepsPerRun; ++i) world.Step(kStep, 8, 3);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    benchmark::DoNotOptimize(world.GetBodyList()->GetPosition());
    return seconds;
}

engine::Object* EngineObject(const Shape& s, bool dynamic, bool sensor) {
    engine::Object* o = engine::Object::Create("Shape");
    o->transform().SetPosition({s.position, 0});
    if (dynamic) o->AddComponent<engine::Body2D>()->SetUseAutoMass(true);
    if (s.circle) {
        o->AddComponent<engine::CircleCollider2D>()->SetRadius(s.size.x);
    } else {
        auto* box = o->AddComponent<engine::BoxCollider2D>();
        box->SetSize(s.size);
        box->SetTrigger(sensor);
    }
    return o;
}

// Steps the same scene through the components, one fixed step per frame.
double RunEngine(const Layout& layout) {
    engine::Runtime rt;
    for (const Shape& s : layout.statics) EngineObject(s, false, false);
    for (const Shape& s : layout.sensors) EngineObject(s, false, true);
    for (const Shape& s : layout.dynamics) EngineObject(s, true, false);
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kStepsPerRun; ++i) rt.Step(kStep);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Raw and engine runs alternate, so both see the same machine load; the time is the engine's.
void BM_Scene2D(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    engine::Physics2D::ResetSettings();
    const Layout& layout = SharedLayout();
    double raw = 0, engine = 0;
    for (auto _ : state) {
        raw += RunRaw(layout);
        double seconds = RunEngine(layout);
        engine += seconds;
        state.SetIterationTime(seconds);
    }
    double steps = static_cast<double>(state.iterations()) * kStepsPerRun;
    state.counters["raw_step_us"] = raw / steps * 1e6;
    state.counters["engine_step_us"] = engine / steps * 1e6;
    state.counters["engine_over_raw"] = engine / raw;
}
BENCHMARK(BM_Scene2D)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
