/*
 * Exercises the helpers that build, find, copy and strip components, along with an owning
 * reference and two logging components. Small empty component classes stand in for real ones, with
 * one derived from another to show where type matching accepts subclasses. The copy and destroy
 * tests share a model instantiated from a template, while the others build their objects inside
 * the test. Destruction is observed either at once or after a step of the runtime, depending on
 * the call.
 */
#include "toolkit/editorkit/component_builder_utility.h"

#include <gtest/gtest.h>

#include "engine/resources/templates.h"
#include "engine/ui/rect_transform.h"
#include "support/core_fixture.h"
#include "toolkit/editorkit/debug_when_enabled_or_disabled.h"
#include "toolkit/editorkit/reference_one_owner_object.h"

namespace EditorKit {
namespace {

class Lamp : public engine::Component {};
// Lets a test tell a match on the exact type from a match on a base: a RedLamp counts as a Lamp,
// but a Lamp is not a RedLamp.
class RedLamp : public Lamp {};
class Switch : public engine::Component {};

class ComponentBuilderTest : public engine::test::CoreTest {};

TEST_F(ComponentBuilderTest, ABuiltObjectIsNamedAfterItsComponentAndSitsAtItsParentsOrigin) {
    Lamp* lamp = ComponentBuilderUtility::BuildComponent<Lamp>();
    EXPECT_EQ(lamp->object().Name(), "Lamp") << "the class name without its namespace";
    EXPECT_EQ(lamp->object().Parent(), nullptr);

    engine::Object* shelf = engine::Object::Create("Shelf");
    shelf->transform().SetPosition({4, 0, 0});
    shelf->transform().SetLocalScale({2, 2, 2});
    // Both optional arguments are given here; the calls around it leave out the name, the parent
    // or both.
    Switch* onShelf = ComponentBuilderUtility::BuildComponent<Switch>("Wall switch", lamp);
    EXPECT_EQ(onShelf->object().Parent(), &lamp->object()) << "a component parent stands for its object";
    Lamp* second = ComponentBuilderUtility::BuildComponent<Lamp>(shelf);
    EXPECT_EQ(second->object().Parent(), shelf);
    // The local placement is reset under the parent, so the world position is the shelf's own and
    // the shelf's scale of 2 still applies to the child.
    EXPECT_EQ(second->transform().LocalPosition(), glm::vec3(0.0f));
    EXPECT_EQ(second->transform().LocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(second->transform().Position(), glm::vec3(4, 0, 0));
    // The overload taking a runtime type returns a base component, enough to reach the object.
    EXPECT_EQ(ComponentBuilderUtility::BuildComponent(ComponentType::Of<Switch>(), "Typed")->object().Name(),
              "Typed");
}

TEST_F(ComponentBuilderTest, BuildIfMissingFindsAnActiveOneFirst) {
    Lamp* first = ComponentBuilderUtility::BuildComponentIfDoesntExist<Lamp>();
    Lamp* again = ComponentBuilderUtility::BuildComponentIfDoesntExist<Lamp>("Other");
    EXPECT_EQ(again, first);
    EXPECT_EQ(engine::FindObject("Other"), nullptr) << "only one object is made";

    // Deactivating the object hides its lamp from the search without destroying it, so the pointer
    // stays usable for the comparison below.
    first->object().SetActive(false);
    Lamp* fresh = ComponentBuilderUtility::BuildComponentIfDoesntExist<Lamp>();
    EXPECT_NE(fresh, first) << "an inactive one is not found";

    RedLamp* red = ComponentBuilderUtility::BuildComponent<RedLamp>();
    // Both plain lamps are inactive now, which leaves the red one as the sole active candidate.
    fresh->object().SetActive(false);
    EXPECT_EQ(ComponentBuilderUtility::BuildComponentIfDoesntExist<Lamp>(), red) << "a derived one counts";
}

TEST_F(ComponentBuilderTest, BuildAtSamePlaceCopiesTheLocalPlacement) {
    engine::Object* parent = engine::Object::Create("Parent");
    parent->transform().SetPosition({10, 0, 0});
    engine::Object* place = engine::Object::Create("Place", parent);
    place->transform().SetLocalPosition({1, 2, 3});
    place->transform().SetLocalEulerAngles({0, 0, 45});
    place->transform().SetLocalScale({2, 1, 1});
    // The place is passed as a component; the new object becomes a sibling of its object, not a
    // child.
    Lamp* lamp = ComponentBuilderUtility::BuildAtSamePlace<Lamp>(place->AddComponent<Switch>());
    EXPECT_EQ(lamp->object().Parent(), parent);
    // Local values are copied under the same parent. With the parent at x = 10, the lamp stands at
    // world x = 11.
    EXPECT_EQ(lamp->transform().LocalPosition(), glm::vec3(1, 2, 3));
    EXPECT_NEAR(lamp->transform().LocalEulerAngles().z, 45, 1e-3f);
    EXPECT_EQ(lamp->transform().LocalScale(), glm::vec3(2, 1, 1));
}

TEST_F(ComponentBuilderTest, GetOrAddAddsOnlyWhenMissing) {
    engine::Object* o = engine::Object::Create("Thing");
    Switch* added = ComponentBuilderUtility::GetOrAddComponent<Switch>(o);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(ComponentBuilderUtility::GetOrAddComponent<Switch>(o), added);
    EXPECT_EQ(ComponentBuilderUtility::GetOrAddComponent<Switch>(added), added) << "through a component";
    EXPECT_EQ(o->GetComponents<Switch>().size(), 1u);
    // A bare nullptr would fit both pointer overloads, so the casts pick one each. Either way a
    // null target gives null back and nothing is added.
    EXPECT_EQ(ComponentBuilderUtility::GetOrAddComponent<Switch>(static_cast<engine::Object*>(nullptr)), nullptr);
    EXPECT_EQ(ComponentBuilderUtility::GetOrAddComponent<Switch>(static_cast<engine::Component*>(nullptr)), nullptr);
}

// Gives each test a fresh model with four components, two of which are lamps by type, and one
// child. The counts of 4 in the tests below depend on this list.
class ComponentCopyTest : public ComponentBuilderTest {
protected:
    ComponentCopyTest() {
        const engine::Template& t = engine::Templates::Register("Tests/Fixture", [] {
            engine::Object* root = engine::Object::Create("Fixture");
            root->AddComponent<engine::ui::RectTransform>();
            root->AddComponent<RedLamp>();
            root->AddComponent<Lamp>();
            root->AddComponent<Switch>();
            // The child is created without a parent and attached afterwards, so the template has
            // to carry a hierarchy as well as components.
            engine::Object::Create("Bulb")->transform().SetParent(&root->transform());
            return root;
        });
        model_ = engine::Instantiate(t);
    }
    engine::Object* model_ = nullptr;
};

TEST_F(ComponentCopyTest, ACopyKeepsItsTransformTheListedTypesAndTheirDerivedOnes) {
    engine::Object* copy = ComponentBuilderUtility::CopyComponents<Lamp>("Lamps only", model_);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name(), "Lamps only");
    // Both the RedLamp and the Lamp survive, since asking for the base type also keeps its
    // subclasses.
    EXPECT_EQ(copy->GetComponents<Lamp>().size(), 2u);
    EXPECT_EQ(copy->GetComponent<Switch>(), nullptr);
    // The rectangle stays although it is not in the type list, as it holds the object's placement.
    EXPECT_NE(copy->GetComponent<engine::ui::RectTransform>(), nullptr);
    EXPECT_EQ(copy->transform().ChildCount(), 1) << "children come along";
    EXPECT_EQ(model_->GetComponents<engine::Component>().size(), 4u) << "the model keeps everything";

    // An object created directly and holding no lamp gives null instead of an empty copy.
    EXPECT_EQ(ComponentBuilderUtility::CopyComponents<Lamp>("None", engine::Object::Create("Plain")), nullptr);
}

TEST_F(ComponentCopyTest, DestroyingByTypeKeepsTransformsAndCanWaitForTheFrameEnd) {
    // The third argument turns the list from types to destroy into types to keep, and the fourth
    // destroys at once instead of at the end of the frame.
    ComponentBuilderUtility::DestroyComponents(model_, {}, false, true);
    EXPECT_EQ(model_->GetComponents<engine::Component>().size(), 4u) << "an empty list destroys nothing";

    ComponentBuilderUtility::DestroyComponents(model_, {ComponentType::Of<RedLamp>()}, false, false);
    EXPECT_EQ(model_->GetComponents<RedLamp>().size(), 1u) << "not before the frame's end";
    rt_.Step(0.02f);
    EXPECT_EQ(model_->GetComponents<RedLamp>().size(), 0u);
    EXPECT_EQ(model_->GetComponents<Lamp>().size(), 1u) << "a base of a listed type is not matched";

    // The same empty list now means that nothing is to be kept: of the rectangle, the Lamp and the
    // Switch, just the rectangle is left.
    ComponentBuilderUtility::DestroyComponents(model_, {}, true, true);
    EXPECT_EQ(model_->GetComponents<engine::Component>().size(), 1u) << "keeping none leaves the rectangle";
}

TEST_F(ComponentBuilderTest, AnOwningReferenceDestroysWhatItHoldsWhenItGoes) {
    engine::Object* held = engine::Object::Create("Held");
    engine::Object* owner = engine::Object::Create("Owner");
    {
        auto reference = Reference_OneOwner_Object::Create(held, owner, false);
        EXPECT_EQ(reference->Reference(), held);
        EXPECT_EQ(reference->Owner(), owner);
    }
    EXPECT_EQ(engine::FindObject("Held"), held) << "a reference that does not own leaves it";
    Switch* part = held->AddComponent<Switch>();
    // Resetting the holder destroys the referenced component alone. Its object lives on and is
    // used again below.
    Reference_OneOwner_Object::Create(part, owner, true).reset();
    EXPECT_EQ(held->GetComponent<Switch>(), nullptr);
    auto owning = Reference_OneOwner_Object::Create(held, owner, true);
    engine::DestroyImmediate(held);
    owning.reset();  // the reference is gone already: nothing to do
    // An owner is optional; a null one does not stop the reference from destroying its object.
    owning = Reference_OneOwner_Object::Create(owner, nullptr, true);
    owning.reset();
    EXPECT_EQ(engine::FindObject("Owner"), nullptr);
}

TEST_F(ComponentBuilderTest, SwitchingAnObjectOnAndOffIsLogged) {
    engine::Object* o = engine::Object::Create("Lamp post");
    o->AddComponent<Debug_WhenEnabled>();
    o->AddComponent<Debug_WhenDisabled>();
    o->SetActive(false);
    o->SetActive(true);
    // Adding the first component to an active object logs an enable, switching off logs a disable
    // and switching on logs another enable, which makes three.
    EXPECT_EQ(capture_.Count(engine::LogLevel::Info), 3u);
    EXPECT_TRUE(capture_.Contains("On Enable : Lamp post (EditorKit::Debug_WhenEnabled)"));
    EXPECT_TRUE(capture_.Contains("On Disable : Lamp post (EditorKit::Debug_WhenDisabled)"));
}

}  // namespace
}  // namespace EditorKit
