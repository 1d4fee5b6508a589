// Lookups: components on self, parents and children; objects by name, tag and type.

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "support/core_fixture.h"

namespace engine {
namespace {

using test::CoreTest;
using ::testing::ElementsAre;

// The id records which component a lookup returned, so tests can compare names instead of
// pointers.
class Marker : public Component {
public:
    explicit Marker(std::string id) : id(std::move(id)) {}
    std::string id;
};
// Derives from Marker, so a lookup for Marker finds both types, while a lookup for OtherMarker
// passes over plain Markers.
class OtherMarker : public Marker {
public:
    using Marker::Marker;
};

// A lookup that finds nothing becomes "none", so a miss shows up as a readable mismatch and not as
// a null dereference.
std::string IdOf(const Marker* m) {
    return m ? m->id : "none";
}

class LookupTest : public CoreTest {
protected:
    // Root{A{A1}, B, C{C1}} with a Marker on every object, named like it.
    void SetUp() override {
        // The order of these calls matters: creation order and sibling order are both asserted by
        // the tests below.
        root_ = Make("Root", nullptr);
        a_ = Make("A", root_);
        a1_ = Make("A1", a_);
        b_ = Make("B", root_);
        c_ = Make("C", root_);
        c1_ = Make("C1", c_);
    }
    Object* Make(const std::string& name, Object* parent) {
        Object* o = Object::Create(name, parent);
        o->AddComponent<Marker>(name);
        return o;
    }
    Object *root_, *a_, *a1_, *b_, *c_, *c1_;
};

TEST_F(LookupTest, InParentStartsAtTheObjectItself) {
    EXPECT_EQ(IdOf(a1_->GetComponentInParent<Marker>()), "A1");
    // Only the component goes; A1 itself stays, so the search has to move up to A.
    DestroyImmediate(a1_->GetComponent<Marker>());
    EXPECT_EQ(IdOf(a1_->GetComponentInParent<Marker>()), "A");
    a_->SetActive(false);
    EXPECT_EQ(IdOf(a1_->GetComponentInParent<Marker>()), "Root") << "inactive objects are skipped";
    EXPECT_EQ(IdOf(a1_->GetComponentInParent<Marker>(true)), "A");
    // No OtherMarker has been added anywhere, and a plain Marker must not pass for the derived
    // type.
    EXPECT_EQ(root_->GetComponentInParent<OtherMarker>(), nullptr);
}

TEST_F(LookupTest, InChildrenGoesDepthFirstInSiblingOrder) {
    auto ids = [](const std::vector<Marker*>& list) {
        std::vector<std::string> out;
        for (Marker* m : list) out.push_back(m->id);
        return out;
    };
    EXPECT_EQ(IdOf(root_->GetComponentInChildren<Marker>()), "Root") << "starts at the object";
    // This is a second component on A1, so a list of Markers shows "A1 other" right after "A1".
    a1_->AddComponent<OtherMarker>("A1 other");
    c1_->AddComponent<OtherMarker>("C1 other");
    EXPECT_EQ(IdOf(root_->GetComponentInChildren<OtherMarker>()), "A1 other");
    EXPECT_THAT(ids(root_->GetComponentsInChildren<Marker>()),
                ElementsAre("Root", "A", "A1", "A1 other", "B", "C", "C1", "C1 other"));

    // The children of Root now run C, A, B, so the depth-first walk meets C1 before A1.
    c_->transform().SetAsFirstSibling();
    EXPECT_EQ(IdOf(root_->GetComponentInChildren<OtherMarker>()), "C1 other");
    // Switching off C hides its whole subtree: C1 was not switched off itself, yet its two markers
    // leave the results too.
    c_->SetActive(false);
    EXPECT_EQ(IdOf(root_->GetComponentInChildren<OtherMarker>()), "A1 other");
    EXPECT_EQ(IdOf(root_->GetComponentInChildren<OtherMarker>(true)), "C1 other");
    EXPECT_THAT(ids(root_->GetComponentsInChildren<Marker>()),
                ElementsAre("Root", "A", "A1", "A1 other", "B"));
    // The starting object gets no exception: C still carries a Marker, but it is inactive, so the
    // search gives null.
    EXPECT_EQ(c_->GetComponentInChildren<Marker>(), nullptr);
}

TEST_F(LookupTest, ComponentsOnSelfInOrderOfAdding) {
    // The derived component is added second, so asking for Marker still gives "A", while asking
    // for OtherMarker must step past it.
    a_->AddComponent<OtherMarker>("A other");
    EXPECT_EQ(IdOf(a_->GetComponent<Marker>()), "A");
    EXPECT_EQ(IdOf(a_->GetComponent<OtherMarker>()), "A other");
    EXPECT_EQ(a_->GetComponents<Marker>().size(), 2u);
    EXPECT_EQ(b_->GetComponent<OtherMarker>(), nullptr);
}

TEST_F(LookupTest, FindObjectByNameSkipsInactiveAndSeesSurvivors) {
    SceneList::Add("Level", [] { Object::Create("Board"); });
    ASSERT_TRUE(rt_.Start("Level"));
    Object* keeper = Object::Create("Keeper");
    Object* inner = Object::Create("Inner", keeper);
    // Only the root is marked, and its child Inner stays with it.
    DontDestroyOnLoad(keeper);
    EXPECT_EQ(FindObject("Board")->Name(), "Board");
    EXPECT_EQ(FindObject("Inner"), inner);
    EXPECT_EQ(FindObject("A1"), a1_) << "objects made before the first scene live on as survivors";
    EXPECT_EQ(FindObject("Nobody"), nullptr);
    // A1 is inactive only through its parent, which is enough to hide it from both the plain name
    // and the path lookup.
    a_->SetActive(false);
    EXPECT_EQ(FindObject("A1"), nullptr);
    EXPECT_EQ(FindObject("Root/A/A1"), nullptr);
    EXPECT_EQ(FindObject("Root/C/C1"), c1_);
    // No frame runs between this call and the lookup, so the object must be hidden as soon as its
    // destruction is requested.
    Destroy(b_);
    EXPECT_EQ(FindObject("B"), nullptr) << "an object on its way out is not found";
}

TEST_F(LookupTest, FindObjectByTag) {
    b_->SetTag("Player");
    c1_->SetTag("Player");
    // B precedes C1 in creation order as well as in the hierarchy, so these expectations hold
    // under either order.
    EXPECT_EQ(FindWithTag("Player"), b_);
    EXPECT_THAT(FindObjectsWithTag("Player"), ElementsAre(b_, c1_));
    EXPECT_TRUE(c1_->CompareTag("Player"));
    EXPECT_EQ(a_->Tag(), "Untagged");
    EXPECT_EQ(FindWithTag("Enemy"), nullptr);
}

TEST_F(LookupTest, FindObjectOfTypeGivesTheFirstActiveMatchInCreationOrder) {
    Object* later = Object::Create("Later");
    later->AddComponent<OtherMarker>("later");
    later->transform().SetAsFirstSibling();  // hierarchy order must not matter
    // Component order decides, not object order: B is older than Later, but its OtherMarker is
    // added after the one on Later.
    b_->AddComponent<OtherMarker>("B other");
    EXPECT_EQ(IdOf(FindObjectOfType<OtherMarker>()), "later");
    later->SetActive(false);
    EXPECT_EQ(IdOf(FindObjectOfType<OtherMarker>()), "B other");
    EXPECT_EQ(IdOf(FindObjectOfType<OtherMarker>(true)), "later");
    // There are eight Markers, six from SetUp and two OtherMarkers; the one plain OtherMarker on
    // inactive Later is left out, which gives seven.
    EXPECT_EQ(FindObjectsOfType<Marker>().size(), 7u);
    EXPECT_EQ(FindObjectsOfType<Marker>(true).size(), 8u);
    EXPECT_EQ(IdOf(FindObjectOfType<Marker>()), "Root");
    // The only OtherMarker left sits on inactive Later, so the default search finds nothing.
    DestroyImmediate(b_);
    EXPECT_EQ(FindObjectOfType<OtherMarker>(), nullptr);
}

TEST_F(LookupTest, AllComponentsListsLiveOnesInCreationOrder) {
    std::vector<std::string> ids;
    // A component that is not a Marker would fail the cast and appear as "none", so the list also
    // proves that nothing else is returned.
    for (Component* c : AllComponents()) ids.push_back(IdOf(dynamic_cast<Marker*>(c)));
    EXPECT_THAT(ids, ElementsAre("Root", "A", "A1", "B", "C", "C1"));
    // C takes its child C1 along at once, which leaves 6 - 2 = 4 components without a frame having
    // run.
    DestroyImmediate(c_);
    EXPECT_EQ(AllComponents().size(), 4u);
}

}  // namespace
}  // namespace engine
