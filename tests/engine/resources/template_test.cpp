// Templates: instantiation hooks, poses with and without a parent, and copies of live objects.

#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/resources/templates.h"
#include "support/core_fixture.h"

namespace engine {
namespace {

using test::CoreTest;
using test::Probe;
using ::testing::ElementsAre;

// A run-time field next to the authored ones.
class Hits : public Component {
public:
    // The factory never sets this, so a freshly built copy must show 0 whatever the model holds.
    int count = 0;
};

// Compares each axis on its own with a tolerance of 0.0001, as chained rotations and scales leave
// rounding errors.
bool Near(const glm::vec3& a, const glm::vec3& b) {
    return glm::all(glm::lessThan(glm::abs(a - b), glm::vec3(1e-4f)));
}
// q and -q describe the same rotation, hence the absolute value. For unit quaternions the dot
// product is the cosine of half the angle between them, so the limit lets about half a degree
// through.
bool SameRotation(const glm::quat& a, const glm::quat& b) {
    return std::abs(glm::dot(a, b)) > 1 - 1e-5f;
}

// "fx/Spark": a root posed at (1, 2, 3) turned 90 degrees about y, with a child "Glow".
class TemplateTest : public CoreTest {
protected:
    // The factory runs again for every instance and captures this to reach log_. Registering in
    // each SetUp replaces the factory of the previous test, whose fixture is gone by then.
    void SetUp() override {
        spark_ = &Templates::Register("fx/Spark", [this] {
            Object* root = Object::Create("Spark");
            root->transform().SetLocalPosition({1, 2, 3});
            root->transform().SetLocalEulerAngles({0, 90, 0});
            root->AddComponent<Probe>(log_, "Spark");
            root->AddComponent<Hits>();
            Object::Create("Glow", root)->AddComponent<Probe>(log_, "Glow");
            return root;
        });
    }
    const Template* spark_ = nullptr;
};

TEST_F(TemplateTest, InstantiateRunsCreateAndEnableBeforeItReturns) {
    Object* clone = Instantiate(*spark_);
    ASSERT_NE(clone, nullptr);
    // Parent before child, and each object is created and enabled before the next one has its
    // turn.
    EXPECT_THAT(log_.Lines(), ElementsAre("Spark.create", "Spark.enable", "Glow.create", "Glow.enable"));
    EXPECT_EQ(clone->Origin(), spark_);
    EXPECT_EQ(Templates::Find("fx/Spark"), spark_);
    // The start hook is not part of Instantiate; it waits for the next step.
    rt_.Step(0.25f);
    EXPECT_EQ(clone->GetComponent<Probe>()->Calls("start"), 1u);
}

TEST_F(TemplateTest, CloneKeepsTheTemplateNameExactly) {
    Object* first = Instantiate(*spark_);
    // Copying a copy: no suffix may creep into the name, not even the second time.
    Object* second = Instantiate(*first);
    EXPECT_EQ(first->Name(), "Spark");
    EXPECT_EQ(second->Name(), "Spark");
    EXPECT_EQ(second->transform().GetChild(0)->object().Name(), "Glow");
}

TEST_F(TemplateTest, WithAParentTheTemplatePoseIsLocal) {
    Object* parent = Object::Create("Holder");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetEulerAngles({0, 90, 0});
    Object* clone = Instantiate(*spark_, parent);
    EXPECT_EQ(clone->Parent(), parent);
    EXPECT_TRUE(Near(clone->transform().LocalPosition(), {1, 2, 3}));
    EXPECT_TRUE(SameRotation(clone->transform().LocalRotation(), EulerToQuat({0, 90, 0})));
    // The local (1, 2, 3) turned 90 degrees about y is (3, 2, -1); adding the parent's (10, 0, 0)
    // gives (13, 2, -1).
    EXPECT_TRUE(Near(clone->transform().Position(), {13, 2, -1}));
    EXPECT_EQ(clone->Path(), "Holder/Spark");
}

TEST_F(TemplateTest, PositionAndRotationAreWorldValuesEvenWithAParent) {
    Object* parent = Object::Create("Holder");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetEulerAngles({0, 90, 0});
    parent->transform().SetLocalScale({2, 2, 2});
    const glm::quat rotation = EulerToQuat({0, 0, 45});
    // The cast gives both list entries the type Object*, without which the loop's list would not
    // compile.
    for (Object* p : {static_cast<Object*>(nullptr), parent}) {
        SCOPED_TRACE(p ? "with a parent" : "without a parent");
        Object* clone = Instantiate(*spark_, {4, 5, 6}, rotation, p);
        EXPECT_EQ(clone->Parent(), p);
        // Taken as a local value under this parent, (4, 5, 6) would be doubled, turned and shifted
        // to (22, 10, -8), so the check tells the two readings apart.
        EXPECT_TRUE(Near(clone->transform().Position(), {4, 5, 6}));
        EXPECT_TRUE(SameRotation(clone->transform().Rotation(), rotation));
    }
}

TEST_F(TemplateTest, CopyOfALiveObjectIsItsTemplatesBuildWithTheSourcesActiveFlag) {
    for (bool active : {true, false}) {
        SCOPED_TRACE(active ? "active model" : "inactive model");
        Object* model = Instantiate(*spark_);
        model->GetComponent<Hits>()->count = 5;
        model->transform().SetLocalPosition({9, 9, 9});
        model->SetActive(active);
        // Drops the model's own hook lines, so the counts below belong to the copy.
        log_.Clear();

        Object* copy = Instantiate(*model);
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy, model);
        EXPECT_EQ(copy->ActiveSelf(), active);
        // The copy comes from running the factory again, not from duplicating components, so the
        // model's 5 is not carried over.
        EXPECT_EQ(copy->GetComponent<Hits>()->count, 0)
            << "run-time fields start at their constructor values";
        EXPECT_TRUE(Near(copy->transform().LocalPosition(), {9, 9, 9})) << "the model's current pose";
        EXPECT_NE(copy->transform().Find("Glow"), nullptr);
        EXPECT_EQ(log_.Count("Spark.create"), active ? 1u : 0u)
            << "an inactive copy is created at activation";
        if (!active) {
            // The hooks held back by the inactive flag now run in the usual order.
            copy->SetActive(true);
            EXPECT_THAT(log_.Lines(),
                        ElementsAre("Spark.create", "Spark.enable", "Glow.create", "Glow.enable"));
        }
    }
}

TEST_F(TemplateTest, CopyWithPoseAndParentUsesWorldValues) {
    Object* model = Instantiate(*spark_);
    Object* parent = Object::Create("Holder");
    parent->transform().SetPosition({0, 10, 0});
    // glm::quat takes w first, so this is the identity rotation. The copy has to end up at local y
    // -9 to reach world y 1 under a parent at y 10.
    Object* copy = Instantiate(*model, {1, 1, 1}, glm::quat(1, 0, 0, 0), parent);
    EXPECT_EQ(copy->Parent(), parent);
    EXPECT_TRUE(Near(copy->transform().Position(), {1, 1, 1}));
    EXPECT_TRUE(SameRotation(copy->transform().Rotation(), glm::quat(1, 0, 0, 0)));
}

TEST_F(TemplateTest, UnderAnInactiveParentHooksWaitForActivation) {
    Object* shelf = Object::Create("Shelf");
    shelf->SetActive(false);
    Object* clone = Instantiate(*spark_, shelf);
    // The clone's own flag stays true; only the shelf above it keeps it inactive in the hierarchy,
    // so activating the shelf is enough to run the hooks.
    EXPECT_TRUE(clone->ActiveSelf());
    EXPECT_FALSE(clone->ActiveInHierarchy());
    EXPECT_EQ(log_.Count("Spark.create"), 0u);
    shelf->SetActive(true);
    EXPECT_THAT(log_.Lines(), ElementsAre("Spark.create", "Spark.enable", "Glow.create", "Glow.enable"));
}

TEST_F(TemplateTest, InstantiateInsideOnCreateOrASceneBuild) {
    Object* made = nullptr;
    MakeProbe("Spawner", nullptr, [&](Probe& p) {
        p.On("create", [&] {
            made = Instantiate(*spark_);
            log_.Add("spawned");
        });
    });
    // Inside a hook the new object's create and enable run at once, before Instantiate returns.
    // The spawner's own enable comes only after its create hook has finished.
    EXPECT_THAT(log_.Lines(), ElementsAre("Spawner.create", "Spark.create", "Spark.enable", "Glow.create",
                                          "Glow.enable", "spawned", "Spawner.enable"));
    ASSERT_NE(made, nullptr);

    log_.Clear();
    // In a scene build the opposite holds: hooks wait until the builder has returned, so "builder
    // done" is logged first.
    SceneList::Add("Level", [&] {
        Instantiate(*spark_);
        log_.Add("builder done");
    });
    ASSERT_TRUE(rt_.Start("Level"));
    EXPECT_THAT(log_.Matching("Spa"), ElementsAre("Spark.create", "Spark.enable")) << "made in the build";
    EXPECT_EQ(log_.Lines().front(), "builder done");
}

TEST_F(TemplateTest, BadTemplatesAndUnbuiltModelsGiveNone) {
    EXPECT_EQ(Templates::Find("fx/Missing"), nullptr);
    // The exception must not leave Instantiate; the caller gets null and the log names the
    // template's path.
    const Template& broken =
        Templates::Register("fx/Broken", []() -> Object* { throw std::runtime_error("bad"); });
    EXPECT_EQ(Instantiate(broken), nullptr);
    EXPECT_TRUE(capture_.Contains(LogLevel::Error, "fx/Broken"));
    // The cast gives the lambda the return type Object*; a bare nullptr would make it
    // std::nullptr_t.
    const Template& empty = Templates::Register("fx/Empty", [] { return static_cast<Object*>(nullptr); });
    EXPECT_EQ(Instantiate(empty), nullptr);

    // Made without a template, so there is no factory to build a copy from.
    Object* handMade = Object::Create("HandMade");
    EXPECT_EQ(Instantiate(*handMade), nullptr);
    EXPECT_TRUE(capture_.Contains(LogLevel::Error, "HandMade"));
}

TEST_F(TemplateTest, ReRegisteringAPathKeepsLiveOriginsWorking) {
    Object* model = Instantiate(*spark_);
    const Template& again = Templates::Register("fx/Spark", [] {
        Object* root = Object::Create("Spark2");
        Object::Create("Fresh", root);
        return root;
    });
    // Registering a path again swaps the factory but keeps the Template at the same address. Live
    // objects hold that address as their origin, and spark_ in this fixture relies on it too.
    EXPECT_EQ(&again, spark_);
    EXPECT_NE(Instantiate(*model)->transform().Find("Fresh"), nullptr) << "the new factory builds the copy";
}

TEST_F(TemplateTest, CopyOfALiveObjectTakesWhatWasSetOnTheModelAfterItsBuild) {
    struct Case {
        const char* name;
        bool underParent;
    };
    // Both parents must give the same world pose, although the local values needed for it differ.
    for (Case c : {Case{"as a root", false}, Case{"under a parent", true}}) {
        SCOPED_TRACE(c.name);
        Object* holder = Object::Create("Holder");
        holder->transform().SetPosition({0, 10, 0});
        holder->transform().SetLocalScale({2, 2, 2});
        Object* model = Instantiate(*spark_, holder);
        model->SetName("Pooled");
        model->SetTag("Pickup");
        model->SetLayer(5);
        // Under a holder at y 10 with scale 2, this local position is (8, 10, 0) in the world, and
        // the local scale set below becomes (1, 2, 2). A root copy has to take those world values
        // as its own.
        model->transform().SetLocalPosition({4, 0, 0});
        model->transform().SetLocalEulerAngles({0, 0, 30});
        model->transform().SetLocalScale({0.5f, 1, 1});
        // Set last, so the copy must also take over an inactive flag that the factory did not give
        // it.
        model->SetActive(false);

        Object* copy = Instantiate(*model, c.underParent ? holder : nullptr);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->Name(), "Pooled");
        EXPECT_EQ(copy->Tag(), "Pickup");
        EXPECT_EQ(copy->Layer(), 5);
        EXPECT_FALSE(copy->ActiveSelf());
        EXPECT_TRUE(Near(copy->transform().Position(), model->transform().Position()));
        EXPECT_TRUE(SameRotation(copy->transform().Rotation(), model->transform().Rotation()));
        EXPECT_TRUE(Near(copy->transform().LossyScale(), model->transform().LossyScale()));
        EXPECT_NE(copy->transform().Find("Glow"), nullptr);
        DestroyImmediate(copy);
        DestroyImmediate(holder);
    }
}

// Glow was made by Spark's factory but is not the root of that build, so no template stands for it
// alone. The error gives the full path, "Spark/Glow", to show which part was meant.
TEST_F(TemplateTest, APartOfABuildIsNoModel) {
    Object* spark = Instantiate(*spark_);
    Object* glow = &spark->transform().Find("Glow")->object();
    EXPECT_EQ(Instantiate(*glow, {0, 0, 0}, glm::quat(1, 0, 0, 0)), nullptr);
    EXPECT_TRUE(capture_.Contains(LogLevel::Error, "Spark/Glow"));
}

}  // namespace
}  // namespace engine
