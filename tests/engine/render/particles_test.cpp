// The particle system: lifetimes, rate and bursts, the alive test after stopping (children too),
// the particle limit, playing on enable, over-lifetime values, spaces, drawing, determinism.

#include <cmath>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/render_list.h"
#include "engine/time/time.h"
#include "support/core_fixture.h"

namespace engine {
namespace {

using test::CoreTest;

// Eight steps make a second: a lifetime of 0.5 spans four steps, and a burst at 0.25 comes in the
// third.
constexpr float kDt = 0.125f;  // a power of two, so sums of steps stay exact

// Runs particle systems on the runtime rt_, where time passes only when a test steps it or calls
// Simulate. The tests build their systems through Make, so they share one seed and the same base
// settings.
class ParticlesTest : public CoreTest {
protected:
    // A system that emits nothing by itself until the test says so; created inactive so that its
    // settings are in place before it is enabled.
    ParticleSystem* Make(const std::function<void(ParticleSystem&)>& setup = {}, Object* parent = nullptr,
                         const std::string& name = "Effect") {
        Object* o = Object::Create(name, parent);
        o->SetActive(false);
        auto* ps = o->AddComponent<ParticleSystem>();
        ps->SetRandomSeed(7);
        ps->Emission().rateOverTime = 0;
        // One second of life and no speed: unless a test says otherwise, particles stay where they
        // were emitted.
        ps->Main().startLifetime = 1;
        ps->Main().startSpeed = 0;
        // Runs after the base settings so that a test can override them, and before activation,
        // which may start the system playing.
        if (setup) setup(*ps);
        o->SetActive(true);
        return ps;
    }
};

TEST_F(ParticlesTest, BurstParticlesLiveTheirLifetimeAndThenGo) {
    ParticleSystem* ps = Make([](ParticleSystem& p) {
        p.Main().startLifetime = 0.5f;
        p.Emission().bursts.push_back({0, 12});
    });
    EXPECT_EQ(ps->ParticleCount(), 0);
    rt_.Step(kDt);
    ASSERT_EQ(ps->ParticleCount(), 12);
    // The burst is due at time 0, the start of the step, so its particles age through the whole
    // step: 0.5 - 0.125 = 0.375 left.
    EXPECT_FLOAT_EQ(ps->Particles()[0].remainingLifetime, 0.5f - kDt);
    rt_.RunFrames(2, kDt);
    EXPECT_EQ(ps->ParticleCount(), 12);
    // After three steps 0.125 s is left. The fourth brings it to exactly 0, which already counts
    // as dead.
    rt_.Step(kDt);
    EXPECT_EQ(ps->ParticleCount(), 0);
}

TEST_F(ParticlesTest, RateEmitsEvenlyAndCarriesFractionsBetweenSteps) {
    ParticleSystem* ps = Make([](ParticleSystem& p) {
        p.Main().startLifetime = 10;
        p.Main().startSpeed = 1;
        // With the shape off, particles start at the object's origin and head up y, so at speed 1
        // position.y equals the age in seconds.
        p.Shape().enabled = false;
        // 12 x 0.125 = 1.5 particles a step. Dropping the half each time would leave 8 after eight
        // steps instead of 12.
        p.Emission().rateOverTime = 12;
    });
    rt_.Step(kDt);
    EXPECT_EQ(ps->ParticleCount(), 1);  // 1.5 owed
    rt_.Step(kDt);
    EXPECT_EQ(ps->ParticleCount(), 3);
    rt_.RunFrames(6, kDt);
    ASSERT_EQ(ps->ParticleCount(), 12);
    // Born 1/12 s apart: the first has lived 1 - 1/12 s and moved up as far, the last not at all.
    EXPECT_NEAR(ps->Particles()[0].remainingLifetime, 10 - 11.0f / 12, 1e-4f);
    EXPECT_NEAR(ps->Particles()[0].position.y, 11.0f / 12, 1e-4f);
    EXPECT_NEAR(ps->Particles()[11].position.y, 0, 1e-4f);
}

TEST_F(ParticlesTest, BurstsRepeatByCyclesAndIntervalAndAgainInEachLoop) {
    ParticleSystem* ps = Make([](ParticleSystem& p) {
        p.Main().duration = 1;
        // Longer than the whole test, so no particle dies and the counts only add up.
        p.Main().startLifetime = 10;
        // Due at 0.25, 0.5 and 0.75 s of each one-second loop, five particles each time.
        ParticleBurst b(0.25f, 5);
        b.cycles = 3;
        b.interval = 0.25f;
        p.Emission().bursts.push_back(b);
    });
    struct Step {
        int frames, count;
    } steps[] = {{2, 0}, {1, 5}, {2, 10}, {2, 15}, {1, 15}, {2, 15}, {1, 20}};
    int frame = 0;
    // A burst shows after the step that begins at its time: the one at 0.25 after frame 3, those
    // at 0.5 and 0.75 after frames 5 and 7. The second loop starts with frame 9, so its first
    // burst shows after frame 11, making 20.
    for (const Step& s : steps) {
        rt_.RunFrames(s.frames, kDt);
        frame += s.frames;
        EXPECT_EQ(ps->ParticleCount(), s.count) << "after frame " << frame;
    }
}

TEST_F(ParticlesTest, BurstCountsFallBetweenTheirBoundsAndProbabilitySkipsSome) {
    // Time 0, then the least and the most particles. The count is drawn at random, so only the
    // bounds can be checked.
    ParticleSystem* ranged = Make([](ParticleSystem& p) { p.Emission().bursts.push_back({0, 3, 6}); });
    ParticleSystem* never = Make([](ParticleSystem& p) {
        ParticleBurst b(0, 10);
        b.probability = 0;
        p.Emission().bursts.push_back(b);
    });
    rt_.Step(kDt);
    EXPECT_GE(ranged->ParticleCount(), 3);
    EXPECT_LE(ranged->ParticleCount(), 6);
    EXPECT_EQ(never->ParticleCount(), 0);
}

TEST_F(ParticlesTest, StopLetsParticlesLiveOnAndTheSystemStaysAliveUntilTheyDie) {
    ParticleSystem* ps = Make([](ParticleSystem& p) {
        // One particle a step, each living four steps.
        p.Emission().rateOverTime = 8;
        p.Main().startLifetime = 0.5f;
    });
    rt_.RunFrames(4, kDt);
    ps->Stop();
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_FALSE(ps->IsEmitting());
    // IsAlive also counts the particles still out, whereas IsPlaying turns false with the Stop
    // call itself.
    EXPECT_TRUE(ps->IsAlive());
    int before = ps->ParticleCount();
    ASSERT_GT(before, 0);
    rt_.Step(kDt);
    EXPECT_LT(ps->ParticleCount(), before);  // none new
    // With the step above this makes 0.5 s since Stop, a full lifetime, so even the youngest
    // particle is gone.
    rt_.RunFrames(3, kDt);
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
    EXPECT_TRUE(ps->IsStopped());
}

TEST_F(ParticlesTest, StopAndClearEndsAtOnce) {
    ParticleSystem* ps = Make([](ParticleSystem& p) { p.Emission().rateOverTime = 8; });
    rt_.RunFrames(2, kDt);
    // The particles go within the call, so the system is dead without another step; a plain Stop
    // would leave it alive until they had run out.
    ps->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticlesTest, ChildrenArePlayedStoppedAndCountedAsAliveWithTheirParent) {
    ParticleSystem* parent = Make([](ParticleSystem& p) { p.Main().playOnEnable = false; });
    // The object between the two has no particle system, so the child is reached only if the
    // parent looks through its whole subtree and not just at its direct children.
    ParticleSystem* child = Make(
        [](ParticleSystem& p) {
            p.Main().playOnEnable = false;
            p.Main().startLifetime = 0.5f;
            p.Emission().rateOverTime = 8;
        },
        Object::Create("Middle", &parent->object()), "Sparks");
    EXPECT_FALSE(parent->IsAlive());
    // False limits the call to this one system. Without an argument Play, Stop, IsAlive and Clear
    // take in the children too.
    parent->Play(false);
    EXPECT_FALSE(child->IsPlaying());
    parent->Play();
    EXPECT_TRUE(child->IsPlaying());
    rt_.RunFrames(2, kDt);
    parent->Stop(false);
    EXPECT_TRUE(child->IsEmitting());
    // The parent has already stopped, yet the call must still be passed on to the child and not
    // return early.
    parent->Stop();
    EXPECT_FALSE(child->IsEmitting());
    EXPECT_FALSE(parent->IsAlive(false));
    EXPECT_TRUE(parent->IsAlive());  // the child's particles are still out
    // Four steps are the child's lifetime of 0.5 s.
    rt_.RunFrames(4, kDt);
    EXPECT_FALSE(parent->IsAlive());

    parent->Play();
    // Brings out new particles in the child, so that the two kinds of Clear can be told apart.
    rt_.RunFrames(2, kDt);
    parent->Clear(false);
    EXPECT_GT(child->ParticleCount(), 0);
    parent->Clear();
    EXPECT_EQ(child->ParticleCount(), 0);
}

TEST_F(ParticlesTest, ASystemThatDoesNotLoopEndsAfterItsDurationOnceItsParticlesDie) {
    ParticleSystem* ps = Make([](ParticleSystem& p) {
        p.Main().looping = false;
        p.Main().duration = 0.5f;
        p.Main().startLifetime = 0.25f;
        p.Emission().rateOverTime = 16;
    });
    // Four steps use up the duration of 0.5 s. Emission is over, but the system counts as playing
    // until its last particle dies.
    rt_.RunFrames(4, kDt);
    EXPECT_FALSE(ps->IsEmitting());
    EXPECT_TRUE(ps->IsPlaying());
    EXPECT_TRUE(ps->IsAlive());
    int left = ps->ParticleCount();
    // Two steps are the lifetime of 0.25 s, which the last particles emitted cannot outlast.
    rt_.RunFrames(2, kDt);
    EXPECT_LT(ps->ParticleCount(), left);
    EXPECT_FALSE(ps->IsAlive());
    EXPECT_FALSE(ps->IsPlaying());
    // The clock stops at the duration: six steps make 0.75 s, but 0.5 is read back.
    EXPECT_EQ(ps->Time(), 0.5f);
}

TEST_F(ParticlesTest, StartDelayHoldsEmissionBack) {
    ParticleSystem* ps = Make([](ParticleSystem& p) {
        p.Main().startDelay = 0.25f;
        p.Emission().bursts.push_back({0, 4});
    });
    rt_.Step(kDt);
    EXPECT_EQ(ps->ParticleCount(), 0);
    // Waiting out the delay counts as alive although there is no particle yet, so a check for
    // finished effects does not take it for done.
    EXPECT_TRUE(ps->IsAlive());
    rt_.Step(kDt);
    EXPECT_EQ(ps->ParticleCount(), 0);
    // The delay fills two steps. Burst times count from its end, so the burst at 0 comes in the
    // third.
    rt_.Step(kDt);
    EXPECT_EQ(ps->ParticleCount(), 4);
}

TEST_F(ParticlesTest, MaxParticlesCapsEmissionAndSetParticles) {
    ParticleSystem* ps = Make([](ParticleSystem& p) {
        p.Main().maxParticles = 5;
        p.Main().startLifetime = 10;
        p.Emission().rateOverTime = 100;
        p.Emission().bursts.push_back({0, 50});
    });
    // The burst alone asks for 50 and the rate for 12.5 more a step. The long lifetime keeps the
    // five places taken.
    rt_.RunFrames(3, kDt);
    EXPECT_EQ(ps->ParticleCount(), 5);
    std::vector<Particle> many(9);
    // Nine are handed in and only as many as the limit allows are kept.
    ps->SetParticles(many);
    EXPECT_EQ(ps->ParticleCount(), 5);
    // A direct Emit obeys the limit too: five of five are in use, so nothing is added.
    ps->Emit(3);
    EXPECT_EQ(ps->ParticleCount(), 5);
}

TEST_F(ParticlesTest, PlaysOnEnableEachTimeItsObjectIsActivatedAndStartsFresh) {
    ParticleSystem* pooled = Make([](ParticleSystem& p) { p.Emission().bursts.push_back({0, 6}); });
    ParticleSystem* manual = Make([](ParticleSystem& p) {
        p.Main().playOnEnable = false;
        p.Emission().bursts.push_back({0, 6});
    });
    EXPECT_TRUE(pooled->IsPlaying());
    EXPECT_TRUE(pooled->IsAlive());  // already, before the first step: pooled effects test it at once
    EXPECT_FALSE(manual->IsPlaying());
    rt_.Step(kDt);
    EXPECT_EQ(pooled->ParticleCount(), 6);
    EXPECT_EQ(manual->ParticleCount(), 0);

    // Deactivating drops the particles at once, without waiting for a step.
    pooled->object().SetActive(false);
    EXPECT_EQ(pooled->ParticleCount(), 0);
    EXPECT_FALSE(pooled->IsAlive());
    rt_.Step(kDt);
    pooled->object().SetActive(true);
    rt_.Step(kDt);
    EXPECT_EQ(pooled->ParticleCount(), 6);
    // One step since the second activation. A clock carried over from the first run would read at
    // least two.
    EXPECT_FLOAT_EQ(pooled->Time(), kDt);
}

TEST_F(ParticlesTest, SimulationFollowsScaledTimeUnlessToldOtherwise) {
    ParticleSystem* scaled = Make([](ParticleSystem& p) { p.Emission().bursts.push_back({0, 2}); });
    ParticleSystem* unscaled = Make([](ParticleSystem& p) {
        p.Main().useUnscaledTime = true;
        p.Main().simulationSpeed = 2;
        p.Emission().bursts.push_back({0, 2});
    });
    // At scale 0 the scaled system gets steps of no length, so even a burst due at time 0 stays
    // out.
    Time::SetTimeScale(0);
    rt_.RunFrames(2, kDt);
    Time::SetTimeScale(1);
    EXPECT_EQ(scaled->ParticleCount(), 0);
    EXPECT_EQ(scaled->Time(), 0);
    EXPECT_EQ(unscaled->ParticleCount(), 2);
    // Two frames of 0.125 s at speed 2 make 0.5 s, which is 4 x kDt.
    EXPECT_FLOAT_EQ(unscaled->Time(), 4 * kDt);
}

TEST_F(ParticlesTest, StartValuesAreConstantsOrRandomBetweenTwo) {
    ParticleSystem* ps = Make([](ParticleSystem& p) {
        p.Main().startSize = MinMaxCurve::Between(0.5f, 1.5f);
        p.Main().startRotation = 30;
        p.Main().startColor = MinMaxGradient::Between(Color(1, 0, 0), Color(0, 0, 1));
        p.Main().startSpeed = 2;
        p.Shape().type = ParticleShapeType::Circle;
        // Radius 0 puts all particles at the centre; the circle then only decides their direction.
        p.Shape().radius = 0;
        p.Emission().bursts.push_back({0, 40});
    });
    // Advances this system directly by a tiny step: enough to emit the burst, too short to change
    // the start values noticeably.
    ps->Simulate(0.0001f);
    ASSERT_EQ(ps->ParticleCount(), 40);
    bool sizesVary = false;
    for (const Particle& p : ps->Particles()) {
        EXPECT_GE(p.startSize, 0.5f);
        EXPECT_LE(p.startSize, 1.5f);
        EXPECT_EQ(p.rotation, 30);
        // One random factor blends all channels from red to blue, so r + b stays 1. A separate
        // draw for each channel would break this.
        EXPECT_NEAR(p.startColor.r + p.startColor.b, 1, 1e-5f);
        EXPECT_NEAR(glm::length(p.velocity), 2, 1e-4f);
        EXPECT_NEAR(p.velocity.z, 0, 1e-6f);  // a circle emits in its plane
        // One clear difference from the first particle is enough to show that the size is drawn
        // for each particle and not once for the burst.
        sizesVary |= std::abs(p.startSize - ps->Particles()[0].startSize) > 1e-3f;
    }
    EXPECT_TRUE(sizesVary);
}

TEST_F(ParticlesTest, GravityModifierPullsParticlesDown) {
    ParticleSystem* ps = Make([](ParticleSystem& p) {
        p.Main().gravityModifier = 2;
        p.Main().startLifetime = 5;
        p.Shape().enabled = false;
        p.Emission().bursts.push_back({0, 1});
    });
    rt_.RunFrames(4, kDt);
    ASSERT_EQ(ps->ParticleCount(), 1);
    // Start speed is 0, so gravity is the only source of velocity: modifier 2 times kGravity over
    // four steps, or 0.5 s.
    EXPECT_NEAR(ps->Particles()[0].velocity.y, -2 * ParticleSystem::kGravity * 4 * kDt, 1e-3f);
    EXPECT_LT(ps->Particles()[0].position.y, 0);
}

TEST_F(ParticlesTest, ColourAndSizeOverLifetimeFollowTheParticlesAge) {
    ParticleSystem* ps = Make([](ParticleSystem& p) {
        p.Main().startColor = Color(0.2f, 0.4f, 0.6f, 1);
        p.Main().startSize = 2;
        p.ColorOverLifetime().enabled = true;
        // White leaves the start colour as it is, while alpha falls from 1 at birth to 0 at the
        // end of life.
        p.ColorOverLifetime().color =
            MinMaxGradient::FromGradient(Gradient({{Color::White(), 0}}, {{1, 0}, {0, 1}}));
        p.SizeOverLifetime().enabled = true;
        // A factor on the start size, falling from 1 to 0.5.
        p.SizeOverLifetime().size = MinMaxCurve::FromCurve(AnimationCurve::Linear(0, 1, 1, 0.5f));
        p.Emission().bursts.push_back({0, 1});
    });
    // Half of the one-second lifetime: alpha is 0.5, and the size factor is 0.75, which times the
    // start size 2 gives 1.5.
    rt_.RunFrames(4, kDt);
    ASSERT_EQ(ps->ParticleCount(), 1);
    const Particle& p = ps->Particles()[0];
    EXPECT_FLOAT_EQ(p.NormalizedAge(), 0.5f);
    Color c = ps->CurrentColor(p);
    EXPECT_FLOAT_EQ(c.a, 0.5f);
    EXPECT_FLOAT_EQ(c.g, 0.4f);
    EXPECT_FLOAT_EQ(ps->CurrentSize(p), 1.5f);
}

TEST_F(ParticlesTest, LocalParticlesMoveWithTheirObjectAndWorldOnesStayPut) {
    auto setup = [](ParticleSimulationSpace space) {
        // Captures space by value, because the outer lambda's parameter is gone by the time Make
        // calls this one.
        return [space](ParticleSystem& p) {
            p.Main().simulationSpace = space;
            p.Shape().enabled = false;
            p.Emission().bursts.push_back({0, 1});
        };
    };
    ParticleSystem* local = Make(setup(ParticleSimulationSpace::Local), nullptr, "Local");
    ParticleSystem* world = Make(setup(ParticleSimulationSpace::World), nullptr, "World");
    // Moved before the first step, so both bursts are emitted with the object at x = 1.
    local->transform().SetPosition({1, 0, 0});
    world->transform().SetPosition({1, 0, 0});
    rt_.Step(kDt);
    // No step follows this move, so any difference below comes from the simulation space alone.
    local->transform().SetPosition({5, 0, 0});
    world->transform().SetPosition({5, 0, 0});
    ASSERT_EQ(local->ParticleCount(), 1);
    ASSERT_EQ(world->ParticleCount(), 1);
    // Positions are stored in the simulation space: the local particle stays at its object's
    // origin, the world one where it was emitted. WorldBounds turns both into world space, hence 5
    // and 1.
    EXPECT_EQ(local->Particles()[0].position, glm::vec3(0));
    EXPECT_EQ(world->Particles()[0].position, glm::vec3(1, 0, 0));
    EXPECT_FLOAT_EQ(local->WorldBounds().center.x, 5);
    EXPECT_FLOAT_EQ(world->WorldBounds().center.x, 1);
}

TEST_F(ParticlesTest, AMovingWorldEmitterLaysParticlesAlongItsPath) {
    ParticleSystem* ps = Make([](ParticleSystem& p) {
        p.Main().simulationSpace = ParticleSimulationSpace::World;
        p.Main().startLifetime = 10;
        p.Shape().enabled = false;
        p.Emission().rateOverTime = 32;  // four a step
    });
    rt_.Step(kDt);
    ps->transform().SetPosition({8, 0, 0});
    // The object went from x = 0 to 8 since the last step, and the four particles due are spread
    // over that path: a quarter of the way is 2, then 4, 6, and 8 where the object now stands.
    rt_.Step(kDt);
    ASSERT_EQ(ps->ParticleCount(), 8);
    std::vector<float> xs;
    // Particles 0 to 3 came from the first step, before the move.
    for (int i = 4; i < 8; ++i) xs.push_back(ps->Particles()[i].position.x);
    EXPECT_THAT(xs, ::testing::ElementsAre(2, 4, 6, 8));
}

TEST_F(ParticlesTest, ParticlesAreSubmittedAsCameraFacingSpritesOfTheirSizeAndColour) {
    ParticleSystem* ps = Make([](ParticleSystem& p) {
        p.Main().startSize = 0.5f;
        p.Main().startRotation = 90;
        p.Main().startColor = Color(1, 0.5f, 0, 1);
        p.Shape().enabled = false;
        p.Emission().bursts.push_back({0, 3});
    });
    ps->transform().SetPosition({2, 3, 0});
    ps->SetSortingOrder(4);
    rt_.Step(kDt);
    RenderList list;
    list.view.right = {0, 0, -1};  // a camera looking along +x
    list.view.up = {0, 1, 0};
    list.view.forward = {1, 0, 0};
    ps->Submit(list);
    ASSERT_EQ(list.sprites.size(), 3u);
    const SpriteDraw& d = list.sprites[0];
    // No sprite was assigned, so the system has to supply one itself.
    EXPECT_NE(d.sprite, nullptr);
    EXPECT_EQ(d.color, Color(1, 0.5f, 0, 1));
    EXPECT_EQ(d.sort.order, 4);
    // Column 3 of the matrix is the translation; columns 0 and 1 are the sprite's axes, scaled by
    // its size.
    EXPECT_EQ(glm::vec3(d.world[3]), glm::vec3(2, 3, 0));
    // Turned a quarter about the view axis: local x runs along the view's up.
    EXPECT_NEAR(glm::distance(glm::vec3(d.world[0]), glm::vec3(0, 0.5f, 0)), 0, 1e-5f);
    // Local y ends up opposite the view's right, along +z, with the start size 0.5 as its length.
    EXPECT_NEAR(glm::distance(glm::vec3(d.world[1]), glm::vec3(0, 0, 0.5f)), 0, 1e-5f);

    // Room for two of the three particles: GetParticles fills what fits and returns that number.
    std::vector<Particle> got(2);
    EXPECT_EQ(ps->GetParticles(got), 2);
    got[0].remainingLifetime = 0;
    // Replaces the whole set, so three become two. The one with no lifetime left goes in the next
    // step, leaving one.
    ps->SetParticles(got);
    rt_.Step(kDt);
    EXPECT_EQ(ps->ParticleCount(), 1);
}

TEST_F(ParticlesTest, TheSameSeedGivesTheSameParticles) {
    auto setup = [](ParticleSystem& p) {
        p.Main().startSpeed = MinMaxCurve::Between(1, 3);
        p.Shape().type = ParticleShapeType::Sphere;
        p.Emission().rateOverTime = 40;
    };
    ParticleSystem* a = Make(setup, nullptr, "A");
    ParticleSystem* b = Make(setup, nullptr, "B");
    rt_.RunFrames(3, kDt);
    ASSERT_GT(a->ParticleCount(), 0);
    ASSERT_EQ(a->ParticleCount(), b->ParticleCount());
    for (int i = 0; i < a->ParticleCount(); ++i) {
        // Exact comparison is right here: both systems draw the same numbers and do the same
        // arithmetic.
        EXPECT_EQ(a->Particles()[i].position, b->Particles()[i].position);
        EXPECT_EQ(a->Particles()[i].velocity, b->Particles()[i].velocity);
    }
    // Both are cleared after this so that particle 0 is a new one in each. Otherwise b would still
    // show a first particle from before the new seed.
    b->SetRandomSeed(8);
    b->Clear();
    a->Clear();
    rt_.Step(kDt);
    ASSERT_GT(a->ParticleCount(), 0);
    ASSERT_GT(b->ParticleCount(), 0);
    EXPECT_NE(a->Particles()[0].velocity, b->Particles()[0].velocity);
}

TEST_F(ParticlesTest, ShapesPlaceParticlesInsideThemselves) {
    struct Case {
        ParticleShapeType type;
        float maxDistance;
    } cases[] = {{ParticleShapeType::Point, 0},  {ParticleShapeType::Circle, 2},
                 {ParticleShapeType::Sphere, 2}, {ParticleShapeType::Hemisphere, 2},
                 {ParticleShapeType::Cone, 2},   {ParticleShapeType::Box, 1.5f}};
    SeededRandom random(3);
    // The round shapes are bounded by the radius 2. The box reaches half its size each way, so its
    // corner lies at sqrt(0.25 + 1 + 0.25), about 1.22, within the 1.5 allowed.
    for (const Case& k : cases) {
        ParticleShape shape;
        shape.type = k.type;
        shape.radius = 2;
        shape.boxSize = {1, 2, 1};
        for (int i = 0; i < 200; ++i) {
            ShapeSample s = SampleShape(shape, random);
            EXPECT_LE(glm::length(s.position), k.maxDistance + 1e-4f) << static_cast<int>(k.type);
            EXPECT_NEAR(glm::length(s.direction), 1, 1e-4f) << static_cast<int>(k.type);
            // Both shapes open towards +y, so no direction may point down.
            if (k.type == ParticleShapeType::Hemisphere || k.type == ParticleShapeType::Cone) {
                EXPECT_GE(s.direction.y, 0);
            }
        }
    }
    // Thickness 0 emits from the rim only.
    ParticleShape rim;
    rim.type = ParticleShapeType::Circle;
    rim.radius = 2;
    rim.radiusThickness = 0;
    EXPECT_NEAR(glm::length(SampleShape(rim, random).position), 2, 1e-4f);
}

TEST(GradientTest, BlendsOrHoldsBetweenKeysAndReadsTheEndsOutside) {
    // Colour and alpha have separate keys, each a value and its time. At 0.75 the colour is three
    // quarters of the way to blue, while alpha is halfway from its key at 0.5 to the one at 1,
    // giving 0.5.
    Gradient g({{Color(1, 0, 0), 0.0f}, {Color(0, 0, 1), 1.0f}}, {{1, 0.5f}, {0, 1}});
    struct Case {
        float t;
        Color c;
    } cases[] = {{-1, Color(1, 0, 0, 1)},
                 {0.25f, Color(0.75f, 0, 0.25f, 1)},
                 {0.75f, Color(0.25f, 0, 0.75f, 0.5f)},
                 {2, Color(0, 0, 1, 0)}};
    for (const Case& k : cases) {
        Color c = g.Evaluate(k.t);
        EXPECT_NEAR(c.r, k.c.r, 1e-5f) << k.t;
        EXPECT_NEAR(c.b, k.c.b, 1e-5f) << k.t;
        EXPECT_NEAR(c.a, k.c.a, 1e-5f) << k.t;
    }
    g.SetMode(GradientMode::Fixed);
    // Fixed mode takes the next key at or after the time and does not blend: at 0.25 that is blue
    // from the key at 1 and alpha 1 from the key at 0.5.
    EXPECT_EQ(g.Evaluate(0.25f), Color(0, 0, 1, 1));
    // A gradient given no keys reads as white.
    EXPECT_EQ(Gradient().Evaluate(0.3f), Color::White());
}

}  // namespace
}  // namespace engine
