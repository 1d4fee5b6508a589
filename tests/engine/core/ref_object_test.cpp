// The object behind a handle, and showing or hiding it through handles that may read none.

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/ref_object.h"
#include "support/core_fixture.h"

namespace engine {
namespace {

using test::CoreTest;
using test::Probe;

class RefObjectTest : public CoreTest {};

TEST_F(RefObjectTest, AHandleToAnObjectOrToItsComponentSwitchesThatObject) {
    Probe* probe = MakeProbe("Shown");
    // One handle holds the object and the other its component, so both must lead to the same
    // object.
    Ref<Object> object(&probe->object());
    Ref<Probe> component(probe);
    EXPECT_EQ(ObjectOf(object), &probe->object());
    EXPECT_EQ(ObjectOf(component), &probe->object());

    // Hiding goes through one handle and showing through the other, which proves that they switch
    // the same flag.
    SetActive(component, false);
    EXPECT_FALSE(probe->object().ActiveSelf());
    SetActive(object, true);
    EXPECT_TRUE(probe->object().ActiveSelf());
}

TEST_F(RefObjectTest, HandlesThatReadNoneAreLeftAlone) {
    Probe* probe = MakeProbe("Gone");
    Ref<Object> object(&probe->object());
    Ref<Probe> component(probe);
    Destroy(&probe->object());
    // Destroy is deferred, so a frame must pass before the handles read none.
    rt_.Step(0.25f);
    ASSERT_FALSE(object);
    EXPECT_EQ(ObjectOf(object), nullptr);
    EXPECT_EQ(ObjectOf(component), nullptr);
    // These calls have no result to check; the test passes if they return without a throw or a
    // crash. The last one uses a handle that never had a target.
    SetActive(object, true);
    SetActive(component, false);
    SetActive(Ref<Probe>(), true);
}

}  // namespace
}  // namespace engine
