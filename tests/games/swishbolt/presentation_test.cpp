/*
 * Checks the visual helpers: camera and canvas fitting, the frame and tap counters, sparks with
 * their seek and plexus effects, and the components that follow or rotate objects. Most tests
 * build small objects, advance the runtime in fixed steps of a sixtieth of a second and read the
 * resulting state; the ratio and canvas rules are called directly. Much of the spark testing
 * concerns simulation space, which decides how a spark's stored position maps to the world.
 * Screen, input and time settings are global, so the tests have to put them back.
 */
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/screen.h"
#include "engine/resources/templates.h"
#include "engine/time/time.h"
#include "games/swishbolt/effects/particle_helpers.h"
#include "games/swishbolt/effects/sparks.h"
#include "games/swishbolt/screens/fps_counter.h"
#include "games/swishbolt/screens/screen_fit.h"
#include "games/swishbolt/util/followers.h"
#include "support/core_fixture.h"

namespace swishbolt {
namespace {

class PresentationTest : public engine::test::CoreTest {
protected:
    PresentationTest() { engine::Screen::Reset(); }
    // Input is reset as well because the tap test leaves fingers pressed.
    ~PresentationTest() override {
        engine::Screen::Reset();
        engine::Input::Reset();
    }
    engine::Camera* MakeCamera(int width, int height) {
        // The window size is set before the camera exists, so the camera sees the final aspect
        // from its first frame.
        engine::Screen::SetWindowSize(width, height);
        engine::Object* o = engine::Object::Create("Camera");
        o->transform().SetPosition({0, 0, -10});
        auto* c = o->AddComponent<engine::Camera>();
        c->SetOrthographic(true);
        c->SetOrthographicSize(8);
        return c;
    }
    Sparks* MakeSparks(std::vector<glm::vec2> at) {
        engine::Object* o = engine::Object::Create("Fx");
        auto* s = o->AddComponent<Sparks>();
        std::vector<Sparks::Particle> particles;
        // Sparks begin at rest, so the sign of a velocity after one step shows which way a helper
        // pushed.
        for (glm::vec2 p : at) particles.push_back({p, {0, 0}, 0, 10, 0});
        s->SetParticles(particles);
        return s;
    }
    // Sixty steps make one second, which lets the tests turn frame counts into times.
    static constexpr float kDt = 1.0f / 60.0f;
};

TEST_F(PresentationTest, ForceRatioLetterboxesOrWidens) {
    struct Case {
        int w, h;
        float targetW, targetH;
        engine::Rect expected;
    };
    // The first two windows have an aspect of 0.5. Against 9:16, or 0.5625, the view shrinks to a
    // height of 0.889 with bars of 0.056 above and below. Against 0.52 it is widened to 1.04 from
    // x = -0.02, so it spills over both sides instead of leaving bars. The third window, at 0.75,
    // is wider than its target and keeps the full view.
    const Case cases[] = {
        {500, 1000, 9, 16, {0, (1 - 0.5f / 0.5625f) / 2, 1, 0.5f / 0.5625f}},
        {500, 1000, 0.52f, 1, {(1 - 0.52f / 0.5f) / 2, 0, 0.52f / 0.5f, 1}},
        {600, 800, 9, 16, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        engine::Camera* camera = MakeCamera(c.w, c.h);
        UIUtils::ForceRatio({camera}, c.targetW, c.targetH);
        engine::Rect v = camera->ViewportRect();
        EXPECT_NEAR(v.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(v.y, c.expected.y, 1e-4f);
        EXPECT_NEAR(v.width, c.expected.width, 1e-4f);
        EXPECT_NEAR(v.height, c.expected.height, 1e-4f);
    }
}

TEST_F(PresentationTest, TallScreenFitZoomsOutOnlyBelowHalfAspect) {
    // 390 by 844 is an aspect of about 0.462, below one half, so the size is multiplied by the
    // tall zoom.
    engine::Camera* tall = MakeCamera(390, 844);
    auto* fit = tall->object().AddComponent<IPhoneXScript>();
    fit->mainCamera = tall;
    rt_.Step(kDt);
    EXPECT_NEAR(tall->OrthographicSize(), 8 * IPhoneXScript::kTallZoom, 1e-4f);

    DestroyImmediate(&tall->object());
    // 400 by 800 is exactly one half, the boundary itself, and must leave the size at 8.
    engine::Camera* half = MakeCamera(400, 800);
    half->object().AddComponent<IPhoneXScript>();
    rt_.Step(kDt);
    EXPECT_FLOAT_EQ(half->OrthographicSize(), 8);
}

// The third argument selects the rule. For 720 by 960 against 360 by 640 the ratios are 2 across
// and 1.5 down: rule 1 takes the smaller, rule 2 the larger. Rule 0 blends the two by the last
// argument, and both are 2 in its row. An unknown rule gives 0.
TEST_F(PresentationTest, CanvasScaleRules) {
    EXPECT_NEAR(CameraCanvasScaler::ScaleFor({720, 1280}, {360, 640}, 0, 0.5f), 2, 1e-5f);
    EXPECT_NEAR(CameraCanvasScaler::ScaleFor({720, 960}, {360, 640}, 1, 0), 1.5f, 1e-5f);
    EXPECT_NEAR(CameraCanvasScaler::ScaleFor({720, 960}, {360, 640}, 2, 0), 2, 1e-5f);
    EXPECT_EQ(CameraCanvasScaler::ScaleFor({720, 960}, {360, 640}, 7, 0), 0);
}

TEST_F(PresentationTest, TapsPerSecondCountsTheLastSecond) {
    auto* display = engine::Object::Create("Taps")->AddComponent<TapPerSecDisplay>();
    // Ten different fingers go down in the same frame, which needs multi-touch.
    engine::Input::SetMultiTouchEnabled(true);
    for (int f = 0; f < 10; ++f) engine::Input::PushTouch(f, engine::TouchAction::Down, 10.0f * f, 10);
    rt_.Step(kDt);
    EXPECT_FLOAT_EQ(display->TapsPerSecond(), 10);
    // About half a second later all ten taps are still inside the window; 40 more frames bring the
    // total to roughly 1.18 s and they have all dropped out.
    rt_.RunFrames(30, kDt);
    EXPECT_FLOAT_EQ(display->TapsPerSecond(), 10);
    rt_.RunFrames(40, kDt);
    EXPECT_FLOAT_EQ(display->TapsPerSecond(), 0);
}

TEST_F(PresentationTest, FrameCounterSmoothsAndHoldsDuringAPause) {
    auto* counter = engine::Object::Create("Fps")->AddComponent<FPSCounter>();
    // The value is smoothed over time, so it is given 200 frames to settle near 60 before it is
    // checked.
    rt_.RunFrames(200, kDt);
    EXPECT_NEAR(counter->GetCurrentFPS(), 60, 0.5f);
    float held = counter->DeltaTime();
    // With time stopped the frame delta is zero; feeding that into the average would drag it down
    // and spoil the frame rate, so the old value must stay.
    engine::Time::SetTimeScale(0);
    rt_.RunFrames(10, kDt);
    EXPECT_FLOAT_EQ(counter->DeltaTime(), held);
    // The time scale is global, so it is put back for whatever runs next.
    engine::Time::SetTimeScale(1);
}

// The target at x = 2 lies between the sparks at 0 and 4, so they must be pushed in opposite
// directions.
TEST_F(PresentationTest, SeekPushesSparksTowardsTheTarget) {
    Sparks* sparks = MakeSparks({{0, 0}, {4, 0}});
    engine::Object* target = engine::Object::Create("Target");
    target->transform().SetPosition({2, 0, 0});
    auto* seek = engine::Object::Create("Seek")->AddComponent<ParticleSeekOptimized>();
    seek->ps = sparks;
    seek->target = target;
    rt_.Step(kDt);
    EXPECT_GT(sparks->Particles()[0].velocity.x, 0);
    EXPECT_LT(sparks->Particles()[1].velocity.x, 0);
}

TEST_F(PresentationTest, SeekReadsEachSparkThroughItsSimulationSpace) {
    // The spark sits at (0, 0) of its space; the target at (5, 0) of the world. Read in the helper's
    // own space (placed at x 10) the spark is past the target; in the custom space (at x -10) short of it.
    struct Case {
        SimulationSpace space;
        float pushX;  // sign of the push
    };
    // Local means the space of the seeking helper here, not that of the sparks: the sparks' object
    // stays at the origin, which would give a push to the right.
    for (const Case& c : {Case{SimulationSpace::World, 1}, Case{SimulationSpace::Local, -1},
                          Case{SimulationSpace::Custom, 1}}) {
        Sparks* sparks = MakeSparks({{0, 0}});
        sparks->settings.simulationSpace = c.space;
        engine::Object* custom = engine::Object::Create("Space");
        custom->transform().SetPosition({-10, 0, 0});
        sparks->settings.customSimulationSpace = custom;
        engine::Object* target = engine::Object::Create("Target");
        target->transform().SetPosition({5, 0, 0});
        engine::Object* helper = engine::Object::Create("Seek");
        helper->transform().SetPosition({10, 0, 0});
        auto* seek = helper->AddComponent<ParticleSeek>();
        seek->ps = sparks;
        seek->target = target;
        rt_.Step(kDt);
        EXPECT_EQ(sparks->Particles()[0].velocity.x > 0 ? 1.0f : -1.0f, c.pushX)
            << SimulationSpaceName(c.space);
        // Destroyed objects are removed during a step, so one more step follows to keep this
        // case's helper and sparks out of the next.
        for (engine::Object* o : {&sparks->object(), custom, target, helper}) engine::Destroy(o);
        rt_.Step(kDt);
    }
}

// World space ignores where the emitter stands, local space adds its position, so 1 + 3 = 4, and
// custom space adds the position of the chosen object, giving (1, -2).
TEST_F(PresentationTest, SparksInALocalOrCustomSpaceAreDrawnThroughThatSpace) {
    Sparks* sparks = MakeSparks({{1, 0}});
    sparks->transform().SetPosition({3, 0, 0});
    EXPECT_EQ(sparks->ToWorld({1, 0}), glm::vec3(1, 0, 0));
    sparks->settings.simulationSpace = SimulationSpace::Local;
    EXPECT_EQ(sparks->ToWorld({1, 0}), glm::vec3(4, 0, 0));
    engine::Object* custom = engine::Object::Create("Space");
    custom->transform().SetPosition({0, -2, 0});
    sparks->settings.simulationSpace = SimulationSpace::Custom;
    sparks->settings.customSimulationSpace = custom;
    EXPECT_EQ(sparks->ToWorld({1, 0}), glm::vec3(1, -2, 0));
    // New sparks start at the emitter, wherever their space is.
    sparks->Clear();
    // Zero speed keeps the new spark exactly where it is born.
    sparks->settings.speedMin = sparks->settings.speedMax = 0;
    sparks->settings.burst = 1;
    sparks->Play();
    ASSERT_EQ(sparks->AliveCount(), 1);
    // The emitter is at (3, 0) in the world and the space's origin at (0, -2), so the stored
    // position is (3, 0 - -2) = (3, 2). Mapping it back must land on the emitter again.
    EXPECT_EQ(sparks->Particles()[0].position, glm::vec2(3, 2));
    EXPECT_EQ(sparks->ToWorld(sparks->Particles()[0].position), glm::vec3(3, 0, 0));
}

TEST_F(PresentationTest, PlexusDrawsItsLinesInTheSparksSpaceAndRefusesAnUnknownOne) {
    engine::Templates::Register("test/Line", [] {
        engine::Object* o = engine::Object::Create("Line");
        o->AddComponent<engine::LineRenderer>();
        return o;
    });
    // One space object serves all the custom cases, so it is made outside the loop and is not
    // destroyed with each case.
    engine::Object* custom = engine::Object::Create("Space");
    struct Case {
        SimulationSpace space;
        bool optimized;
        // Lines hang below the custom space object only in custom space; otherwise they belong to
        // the plexus. Only world space makes the line renderer use world coordinates.
        engine::Object* expectParent;  // none: the plexus's own object
        bool worldSpace;
    };
    // A value outside the named spaces, used to reach the error path; the message prints it as a
    // number.
    const auto unknown = static_cast<SimulationSpace>(7);
    for (const Case& c : {Case{SimulationSpace::World, false, nullptr, true},
                          Case{SimulationSpace::Local, false, nullptr, false},
                          Case{SimulationSpace::Custom, false, custom, false},
                          Case{SimulationSpace::Custom, true, custom, false}}) {
        Sparks* sparks = MakeSparks({{0, 0}, {0.5f, 0}});
        sparks->settings.simulationSpace = c.space;
        sparks->settings.customSimulationSpace = custom;
        engine::Object* o = engine::Object::Create("Plexus");
        // Both kinds are handled through the base pointer, so the same checks cover the plain and
        // the optimised plexus.
        ParticlePlexus* plexus =
            c.optimized ? o->AddComponent<ParticlePlexusOptimized>() : o->AddComponent<ParticlePlexus>();
        plexus->particleSystem = sparks;
        plexus->lineRendererTemplate = engine::Templates::Find("test/Line");
        rt_.Step(kDt);
        const std::string label = SimulationSpaceName(c.space) + (c.optimized ? " optimized" : "");
        ASSERT_EQ(plexus->UsedLines(), 1) << label;
        engine::LineRenderer* line = plexus->LineRenderers()[0].get();
        EXPECT_EQ(line->object().Parent(), c.expectParent ? c.expectParent : o) << label;
        EXPECT_EQ(line->UseWorldSpace(), c.worldSpace) << label;
        engine::Destroy(o);
        engine::Destroy(&sparks->object());
        rt_.Step(kDt);
    }
    for (bool optimized : {false, true}) {
        Sparks* sparks = MakeSparks({{0, 0}, {0.5f, 0}});
        sparks->settings.simulationSpace = unknown;
        engine::Object* o = engine::Object::Create("Plexus");
        ParticlePlexus* plexus =
            optimized ? o->AddComponent<ParticlePlexusOptimized>() : o->AddComponent<ParticlePlexus>();
        plexus->particleSystem = sparks;
        plexus->lineRendererTemplate = engine::Templates::Find("test/Line");
        // Log entries pile up across both passes, so the count is taken as a difference from here.
        size_t before = capture_.Count(engine::LogLevel::Error);
        // Two steps tell the kinds apart: the plain plexus looks up the space in each step and
        // logs twice.
        rt_.Step(kDt);
        rt_.Step(kDt);
        EXPECT_EQ(plexus->UsedLines(), 0);
        EXPECT_TRUE(capture_.Contains(engine::LogLevel::Error, "Unsupported simulation space '7'."));
        // The optimised plexus takes its space once, at start.
        EXPECT_EQ(capture_.Count(engine::LogLevel::Error) - before, optimized ? 1u : 2u);
        engine::Destroy(o);
        engine::Destroy(&sparks->object());
        rt_.Step(kDt);
    }
}

TEST_F(PresentationTest, PlexusLinksCloseSparksAndDrawsNothingWithoutConnections) {
    engine::Templates::Register("test/Line", [] {
        engine::Object* o = engine::Object::Create("Line");
        o->AddComponent<engine::LineRenderer>();
        return o;
    });
    // Only the first two sparks are close, 0.5 apart; the third is at least 4.5 from either, so a
    // single line is expected.
    Sparks* sparks = MakeSparks({{0, 0}, {0.5f, 0}, {5, 0}});
    auto* plexus = engine::Object::Create("Plexus")->AddComponent<ParticlePlexus>();
    plexus->particleSystem = sparks;
    plexus->lineRendererTemplate = engine::Templates::Find("test/Line");
    rt_.Step(kDt);
    EXPECT_EQ(plexus->UsedLines(), 1);
    plexus->maxConnections = 0;
    rt_.Step(kDt);
    EXPECT_EQ(plexus->UsedLines(), 0);
    // Lines from the earlier step stay in the list for reuse, so they have to be disabled or the
    // old link would remain visible.
    for (auto& line : plexus->LineRenderers()) EXPECT_FALSE(line->Enabled());
}

TEST_F(PresentationTest, FollowTargetKeepsTheOffsetAndCatchesUpWhenRetargeted) {
    engine::Object* a = engine::Object::Create("A");
    engine::Object* b = engine::Object::Create("B");
    b->transform().SetPosition({10, 0, 0});
    auto* follow = engine::Object::Create("Follower")->AddComponent<FollowTarget>();
    follow->references.offset = {0, 1, 0};
    follow->SetTarget(a);
    rt_.Step(kDt);
    EXPECT_NEAR(follow->transform().Position().y, 1, 1e-5f);
    // Lerping is turned on before the target changes, so the switch to B starts a gradual catch-up
    // instead of a jump. After one step the follower must be strictly between the two.
    follow->lerping = true;
    follow->SetTarget(b);
    rt_.Step(kDt);
    EXPECT_GT(follow->transform().Position().x, 0);
    EXPECT_LT(follow->transform().Position().x, 10);
    // Seventy more frames, about 1.17 s, are enough for the catch-up to finish; a lerp time of -1
    // then marks that none is running.
    rt_.RunFrames(70, kDt);
    EXPECT_NEAR(follow->transform().Position().x, 10, 1e-3f);
    EXPECT_FLOAT_EQ(follow->LerpTime(), -1);
}

TEST_F(PresentationTest, RotateSpinsAndLockRotationKeepsUpright) {
    engine::Object* o = engine::Object::Create("Spinner");
    auto* spin = o->AddComponent<Rotate>();
    spin->speed = 2;
    spin->eulerAngles = {0, 0, 45};
    // Speed scales the angles per second: 45 degrees times 2 for one second gives 90. Each frame
    // turns 1.5 degrees, so the tolerance of 0.5 would expose a single missed or extra frame.
    rt_.RunFrames(60, kDt);
    EXPECT_NEAR(o->transform().EulerAngles().z, 90, 0.5f);
    // The spinner is still running on the same object, so the lock has to have the last word
    // within the frame for the angle to end at 0.
    o->AddComponent<LockRotation>();
    rt_.Step(kDt);
    EXPECT_NEAR(o->transform().EulerAngles().z, 0, 1e-3f);
}

}  // namespace
}  // namespace swishbolt
