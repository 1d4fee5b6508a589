// The obstacle behaviours on real bodies: start values and their height latches, the contact rule,
// the random start, the repeater, the falling squares and the destroyer.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/object.h"
#include "engine/physics2d/body2d.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/resources/templates.h"
#include "engine/time/time.h"
#include "engine/tree/world.h"
#include "floatara_fixture.h"
#include "games/floatara/obstacles/destroyer.h"
#include "games/floatara/obstacles/level9.h"
#include "games/floatara/obstacles/randomizer.h"
#include "games/floatara/obstacles/repeater.h"
#include "games/floatara/obstacles/start_values.h"

namespace floatara::test {
namespace {

using engine::Object;

// Puts the obstacle components on real 2D bodies in a bare scene, lets frames run and reads back
// velocity, gravity, mass, position or whether the object still exists. Objects are assembled
// between BeginBatch and EndBatch because the components read their fields in hooks that run when
// the batch ends. The spawner tests register a small template, count the copies made from it and
// check them against the game clock. Within this fixture, body_ follows the obstacle made last, so
// a test that loops over cases must read it before making the next one.
class ObstacleTest : public FloataraWorldTest {
protected:
    // A falling box without gravity, its start values set by `setup` before any hook runs.
    StartValues* MakeObstacle(glm::vec3 at, const std::function<void(StartValues&)>& setup) {
        // Holds back the hooks until EndBatch, so StartValues meets a complete body and the fields
        // that `setup` wrote.
        engine::World::Current().BeginBatch();
        Object* o = Object::Create("Obstacle");
        o->SetTag("Enemy");
        o->transform().SetPosition(at);
        o->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
        body_ = o->AddComponent<engine::Body2D>();
        // With no gravity and no drag the velocity stays as it is set, and a change seen in a test
        // comes from the component or a contact.
        body_->SetGravityScale(0);
        body_->SetLinearDrag(0);
        body_->SetAngularDrag(0);
        auto* values = o->AddComponent<StartValues>();
        setup(*values);
        engine::World::Current().EndBatch();
        return values;
    }
    // Frames until the object is at or below y.
    void FallTo(Object& o, float y) {
        // The 2000 frames are a limit of about 33 s, so an obstacle that never falls fails the
        // test's checks instead of hanging it.
        for (int i = 0; i < 2000 && o.transform().Position().y > y; ++i) Step();
    }

    // Borrowed from the obstacle made last; it dangles once that obstacle is destroyed.
    engine::Body2D* body_ = nullptr;
};

TEST_F(ObstacleTest, StartVelocityIsScaledByOneAndAHalf) {
    MakeObstacle({0, 0, 0}, [](StartValues& v) {
        // The y speed becomes -1.34 * 1.5 = -2.01 and x becomes 1.5, while the spin of 30 is taken
        // over unscaled. The z of 7 has no counterpart in a 2D body.
        v.velocity = {1, -1.34f, 7};
        v.angularVelocity = 30;
        // Both heights lie far below anything the obstacle reaches here, which keeps the later
        // changes out of this test.
        v.gravityHeight = v.velocityHeight = -50;
    });
    EXPECT_FLOAT_EQ(body_->Velocity().x, 1.5f);
    EXPECT_FLOAT_EQ(body_->Velocity().y, -2.01f);
    EXPECT_FLOAT_EQ(body_->AngularVelocity(), 30);
    Step(10);
    EXPECT_NEAR(body_->Velocity().y, -2.01f, 1e-4f) << "no gravity until the gravity height";
}

TEST_F(ObstacleTest, VelocityThenGravityAsTheObstacleFallsPastEachHeight) {
    StartValues* v = MakeObstacle({0, 10, 0}, [](StartValues& s) {
        s.velocity = {0, -4, 0};
        s.velocityHeight = 8;
        s.additionalVelocity = {1, -1};
        s.additionalAngular = 45;
        s.gravityHeight = 5;
        s.gravityScale = 0.5f;
    });
    // Just under the velocity height of 8 and still well above the gravity height of 5, so one
    // change has happened and the other has not.
    FallTo(v->object(), 7.9f);
    EXPECT_TRUE(v->velChanged());
    EXPECT_FALSE(v->gravChanged());
    EXPECT_NEAR(body_->Velocity().x, 1, 1e-4f);
    // The start speed is -4 * 1.5 = -6 and the extra -1 is added as it is, which gives -7; scaling
    // the extra too would give -7.5.
    EXPECT_NEAR(body_->Velocity().y, -7, 1e-4f);
    EXPECT_NEAR(body_->AngularVelocity(), 45, 1e-3f);
    EXPECT_EQ(v->additionalVelocity, glm::vec2(0)) << "the extra is used up";
    EXPECT_FLOAT_EQ(v->additionalAngular, 0);
    EXPECT_FLOAT_EQ(body_->GravityScale(), 0);
    FallTo(v->object(), 4.9f);
    EXPECT_TRUE(v->gravChanged());
    EXPECT_FLOAT_EQ(body_->GravityScale(), 0.5f);
    // The sideways speed is the one to watch from here on, since gravity now changes y in each
    // step.
    float vx = body_->Velocity().x;
    Step(5);
    EXPECT_NEAR(body_->Velocity().x, vx, 1e-4f) << "the velocity change happens once";
}

TEST_F(ObstacleTest, MassChangesOnlyBelowANonZeroHeightAndUnlocks) {
    struct Case {
        float massHeight;
        bool changes;
    };
    // A mass height of 0 means no change at all, not a change at y = 0: both obstacles fall from 2
    // to -3 and so pass 0 as well as -1, yet only the second becomes heavier and loses its lock.
    for (Case c : {Case{0, false}, Case{-1, true}}) {
        StartValues* v = MakeObstacle({0, 2, 0}, [&](StartValues& s) {
            s.velocity = {0, -4, 0};
            s.mass = 7;
            s.massHeight = c.massHeight;
            s.locked = true;
            s.gravityHeight = s.velocityHeight = -50;
        });
        FallTo(v->object(), -3);
        EXPECT_EQ(body_->Mass() == 7.0f, c.changes) << c.massHeight;
        EXPECT_EQ(v->locked, !c.changes) << c.massHeight;
        // Clears the scene, so that the next obstacle starts without this one around.
        engine::Destroy(&v->object());
        Step();
    }
}

TEST_F(ObstacleTest, AContactDropsTheGravityScaleUnlessLocked) {
    for (bool locked : {false, true}) {
        Object* floor = Object::Create("Floor");
        floor->transform().SetPosition({0, -3, 0});
        // The floor's top is at -2.5 and the obstacle's lower edge at -0.5. At 4.5 units a second
        // the gap of 2 closes in under half a second, well inside the 1.5 s run below.
        floor->AddComponent<engine::BoxCollider2D>()->SetSize({10, 1});
        StartValues* v = MakeObstacle({0, 0, 0}, [&](StartValues& s) {
            s.velocity = {0, -3, 0};
            s.locked = locked;
            // Keeps the height change of the gravity scale out of reach, which leaves the contact
            // as the one thing that can alter it.
            s.gravityHeight = s.velocityHeight = -50;
        });
        // MakeObstacle leaves the scale at 0, from which no drop could be seen, so a larger one is
        // set after the hooks have run.
        body_->SetGravityScale(1.5f);
        RunGameSeconds(1.5f);
        EXPECT_FLOAT_EQ(body_->GravityScale(), locked ? 1.5f : StartValues::kContactGravity) << locked;
        engine::Destroy(&v->object());
        engine::Destroy(floor);
        Step();
    }
}

TEST_F(ObstacleTest, SetNameRenamesTheObstacleByMessage) {
    StartValues* v = MakeObstacle({0, 0, 0}, [](StartValues&) {});
    // The method is found by its name in a string, so the compiler will not notice if setName is
    // renamed.
    v->object().BroadcastMessage("setName", std::string("12"));
    EXPECT_EQ(v->object().Name(), "12");
}

TEST_F(ObstacleTest, RandomizerSpinsAndShiftsWithinItsRanges) {
    // Across twenty pebbles each draw covers its range: both signs, and most of the way out.
    glm::vec3 least{1e6f}, most{-1e6f};
    for (int i = 0; i < 20; ++i) {
        engine::World::Current().BeginBatch();
        Object* o = Object::Create("Pebble");
        auto* body = o->AddComponent<engine::Body2D>();
        // A spin that is already there shows that the random part is added to it; subtracting the
        // 500 again below leaves the bare draw.
        body->SetAngularVelocity(500);
        o->AddComponent<Randomizer>();
        engine::World::Current().EndBatch();
        glm::vec3 drawn{o->transform().Position().x, o->transform().Position().y,
                        body->AngularVelocity() - 500};
        // Keeps the extremes per axis: x and y hold the shift, z holds the added spin.
        least = glm::min(least, drawn);
        most = glm::max(most, drawn);
        engine::Destroy(o);
    }
    Step();
    const glm::vec3 range{1, 2, 100};
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_GE(least[axis], -range[axis] - 1e-3f) << axis;
        EXPECT_LE(most[axis], range[axis] + 1e-3f) << axis;
        // For the spin this asks for one draw below -50 and one above 50, so a draw stuck near the
        // middle or with one sign fails although it stays in range.
        EXPECT_LT(least[axis], -0.5f * range[axis]) << axis;
        EXPECT_GT(most[axis], 0.5f * range[axis]) << axis;
    }
}

// Supplies a template whose copies fall at {0, -1}, the base to which the build velocity is added,
// and a maker that fills the repeater's fields before its hooks run.
class RepeaterTest : public FloataraWorldTest {
protected:
    RepeaterTest() {
        // The factory runs once per copy and returns a new object; the registry owns the template
        // and this pointer only refers to it.
        templ_ = &engine::Templates::Register("test/pebble", [] {
            Object* o = Object::Create("Pebble");
            auto* body = o->AddComponent<engine::Body2D>();
            body->SetGravityScale(0);
            body->SetVelocity({0, -1});
            return o;
        });
    }
    Repeater* MakeRepeater(float delay, float time, float count, glm::vec2 build) {
        engine::World::Current().BeginBatch();
        Object* o = Object::Create("Repeater");
        o->transform().SetPosition({2, 5, 0});
        auto* r = o->AddComponent<Repeater>();
        r->delay = delay;
        r->time = time;
        r->count = count;
        r->templ = templ_;
        r->buildVelocity = build;
        engine::World::Current().EndBatch();
        return r;
    }
    // Copies become children of their repeater, so its child count is the number made, as long as
    // nothing removes one.
    int Copies(Repeater* r) const { return static_cast<int>(r->object().Children().size()); }

    const engine::Template* templ_ = nullptr;
};

TEST_F(RepeaterTest, CountsDownAFloatSoTwoAndAHalfMakeThree) {
    struct Case {
        float count;
        int copies;
    };
    // A copy is made while the count is above zero and then 1 is taken off: 2.5, 1.5 and 0.5 each
    // give a copy and -0.5 ends it, so a fraction counts as a whole copy. Zero and negative counts
    // give none.
    for (Case c : {Case{2.5f, 3}, Case{3, 3}, Case{0, 0}, Case{-1, 0}, Case{0.1f, 1}}) {
        Repeater* r = MakeRepeater(0, 0.5f, c.count, {0, 0});
        // The longest case is done after one second; the rest of the time would expose a repeater
        // that goes on.
        RunGameSeconds(5);
        EXPECT_EQ(Copies(r), c.copies) << c.count;
        engine::Destroy(&r->object());
        Step();
    }
}

TEST_F(RepeaterTest, WaitsInGameTimeAndEachCopyIsFasterByTheBuildVelocity) {
    engine::Time::SetTimeScale(0.5f);
    Repeater* r = MakeRepeater(1, 2, 3, {0.5f, -1});
    RunGameSeconds(0.95f);
    EXPECT_EQ(Copies(r), 0) << "the delay counts game time";
    // Now at 1.05 s of game time, just past the delay of 1; the two waits of 2 s that follow reach
    // 3.05 and 5.05, each just past the next copy.
    RunGameSeconds(0.1f);
    ASSERT_EQ(Copies(r), 1);
    RunGameSeconds(2);
    ASSERT_EQ(Copies(r), 2);
    RunGameSeconds(2);
    ASSERT_EQ(Copies(r), 3);
    // Two more periods pass without a fourth copy.
    RunGameSeconds(4);
    EXPECT_EQ(Copies(r), 3);
    const auto& copies = r->object().Children();
    // The n-th copy, counted from zero, gets n times {0.5, -1} on top of the template's {0, -1},
    // so the first one is unchanged. Children are listed in the order they were made.
    glm::vec2 expected[] = {{0, -1}, {0.5f, -2}, {1, -3}};
    for (int i = 0; i < 3; ++i) {
        Object* copy = copies[i].get();
        glm::vec2 v = copy->GetComponent<engine::Body2D>()->Velocity();
        EXPECT_NEAR(v.x, expected[i].x, 1e-4f) << i;
        EXPECT_NEAR(v.y, expected[i].y, 1e-4f) << i;
    }
}

TEST_F(RepeaterTest, ACopyWithoutABodyKeepsItsTemplateAsItIs) {
    // Has to replace the fixture's template before MakeRepeater copies the pointer.
    templ_ = &engine::Templates::Register("test/plain", [] { return Object::Create("Plain"); });
    Repeater* r = MakeRepeater(0, 0.2f, 2, {1, 1});
    RunGameSeconds(1);
    EXPECT_EQ(Copies(r), 2);
    // The build velocity adds up per copy even if there is no body to give it to: two copies make
    // {2, 2}.
    EXPECT_EQ(r->velo(), glm::vec2(2, 2));
}

TEST_F(FloataraWorldTest, FallingSquaresMakeFifteenOneEveryPointSevenSeconds) {
    engine::Templates::Register("test/square", [] {
        Object* o = Object::Create("Square");
        o->AddComponent<engine::Body2D>()->SetGravityScale(0);
        return o;
    });
    engine::World::Current().BeginBatch();
    Object* o = Object::Create("Level9");
    o->transform().SetPosition({1, 10, 0});
    auto* rain = o->AddComponent<Level9>();
    rain->squareTemplate = engine::Templates::Find("test/square");
    // The component replaces this value: the checks below find 15 squares, not 3.
    rain->count = 3;  // whatever the template stored
    engine::World::Current().EndBatch();
    // A square carries its spawner's name, so the body tells them apart; the spawner has none.
    // Squares sit at the root of the scene, not under the spawner.
    auto squares = [] {
        int n = 0;
        for (engine::Object* root : engine::SceneManager::ActiveScene()->RootObjects())
            if (root->Name() == "Level9" && root->GetComponent<engine::Body2D>()) ++n;
        return n;
    };
    Step();
    EXPECT_EQ(squares(), 1);
    // With the first frame this is 0.667 s, just short of the second square at 0.7 s.
    RunGameSeconds(0.65f);
    EXPECT_EQ(squares(), 1);
    RunGameSeconds(0.1f);
    EXPECT_EQ(squares(), 2);
    // Brings the clock to about 10.57 s; the fifteenth square is due at 14 * 0.7 = 9.8 s.
    RunGameSeconds(0.7f * 14);
    EXPECT_EQ(squares(), 15);
    // Time for four more squares, none of which may come.
    RunGameSeconds(3);
    EXPECT_EQ(squares(), 15);
    for (engine::Object* root : engine::SceneManager::ActiveScene()->RootObjects()) {
        auto* body = root->GetComponent<engine::Body2D>();
        if (root->Name() != "Level9" || !body) continue;
        EXPECT_FLOAT_EQ(root->transform().LocalScale().x, 0.3f);
        EXPECT_NEAR(body->Velocity().y, -2.01f, 1e-4f);
        EXPECT_NEAR(body->Velocity().x, 0, 1e-4f);
        EXPECT_LE(std::abs(body->AngularVelocity()), 600.0f + 1e-3f);
    }
}

TEST_F(FloataraWorldTest, FallingSquaresStartFiveBelowWithinFiveSideways) {
    // This template has no body, so the spawner must also cope with a square it cannot give a
    // velocity.
    engine::Templates::Register("test/square", [] { return Object::Create("Square"); });
    engine::World::Current().BeginBatch();
    Object* o = Object::Create("Rain");
    o->transform().SetPosition({1, 10, 0});
    o->AddComponent<Level9>()->squareTemplate = engine::Templates::Find("test/square");
    engine::World::Current().EndBatch();
    Step();
    Object* square = nullptr;
    // The spawner is called Rain too and has to be left out by its address.
    for (engine::Object* root : engine::SceneManager::ActiveScene()->RootObjects())
        if (root != o && root->Name() == "Rain") square = root;
    ASSERT_NE(square, nullptr) << "named like the spawner";
    glm::vec3 p = square->transform().Position();
    // The spawner stands at {1, 10}, so squares begin at y = 5 with x between -4 and 6.
    EXPECT_FLOAT_EQ(p.y, 5);
    EXPECT_LE(std::abs(p.x - 1), 5.0f);
}

TEST_F(FloataraWorldTest, DestroyerRemovesWhatLeftThePlayArea) {
    struct Case {
        const char* name;
        glm::vec3 at;
        bool withParent;
        bool selfGone;
        bool parentGone;
    };
    // Crossing 100 to the right or -100 downwards removes an ordinary object and leaves its
    // parent. A LevelBack ignores the right side; going below, it takes its parent along, or goes
    // alone if it has none. The rows at -99 pin the limit from the inside.
    const Case cases[] = {
        {"Obstacle", {100.5f, 0, 0}, true, true, false},  {"Obstacle", {0, -99, 0}, true, false, false},
        {"Obstacle", {0, -100.5f, 0}, true, true, false}, {"LevelBack", {100.5f, 0, 0}, true, false, false},
        {"LevelBack", {0, -100.5f, 0}, true, true, true}, {"LevelBack", {0, -100.5f, 0}, false, true, false},
        {"LevelBack", {0, -99, 0}, true, false, false},
    };
    for (const Case& c : cases) {
        Object* parent = c.withParent ? Object::Create("Section") : nullptr;
        Object* o = Object::Create(c.name, parent);
        o->transform().SetPosition(c.at);
        o->AddComponent<Destroyer>();
        // Weak references, so they can be asked after the objects are gone; without a parent,
        // section is empty from the start.
        engine::Ref<Object> self(o), section(parent);
        Step(2);
        EXPECT_EQ(!self, c.selfGone) << c.name << " at " << c.at.x << "," << c.at.y;
        // An empty reference looks the same as a destroyed parent, so this is checked only where
        // there was one.
        if (c.withParent) {
            EXPECT_EQ(!section, c.parentGone) << c.name << " at " << c.at.x << "," << c.at.y;
        }
        // Removes what the case left over; the references skip what the Destroyer has already
        // taken.
        if (section) engine::Destroy(section.get());
        if (self) engine::Destroy(self.get());
        Step();
    }
}

}  // namespace
}  // namespace floatara::test
