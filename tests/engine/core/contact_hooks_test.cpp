// A type's contact hooks are found from what it overrides, and an object carries those of the
// components on it, so a physics world can pass over the contacts of objects that hear none.

#include <gtest/gtest.h>

#include "engine/core/contact_hooks.h"
#include "engine/core/object.h"
#include "support/core_fixture.h"

namespace engine {
namespace {

using test::CoreTest;

class Quiet : public Component {
public:
    void OnUpdate() override {}  // other hooks are no contact hooks
};
class Bumps : public Component {
public:
    void OnCollisionStay(const Collision&) override {}
};
class Senses : public Component {
public:
    void OnTriggerExit(Collider&) override {}
};
class Bumps2D : public Component {
public:
    void OnCollisionEnter2D(const Collision2D&) override {}
};
class InheritsBumps : public Bumps {};

constexpr ContactHookSet kCollision3D = ContactHookBit(ContactHook::Collision3D);
constexpr ContactHookSet kTrigger3D = ContactHookBit(ContactHook::Trigger3D);

TEST(ContactHooksOfTest, NamesTheKindsATypeOverridesItselfOrThroughABase) {
    struct Case {
        const char* type;
        ContactHookSet found;
        ContactHookSet expected;
    };
    for (const Case& c : {
             Case{"Component", ContactHooksOf<Component>(), 0},
             Case{"Quiet", ContactHooksOf<Quiet>(), 0},
             Case{"Bumps", ContactHooksOf<Bumps>(), kCollision3D},
             Case{"Senses", ContactHooksOf<Senses>(), kTrigger3D},
             Case{"Bumps2D", ContactHooksOf<Bumps2D>(), ContactHookBit(ContactHook::Collision2D)},
             Case{"InheritsBumps", ContactHooksOf<InheritsBumps>(), kCollision3D},
         }) {
        EXPECT_EQ(c.found, c.expected) << c.type;
    }
}

TEST_F(CoreTest, AnObjectCarriesTheContactHooksOfTheComponentsOnIt) {
    Object* o = Object::Create("Ball");
    o->AddComponent<Quiet>();
    EXPECT_EQ(o->ContactHooks(), 0);
    auto* bumps = o->AddComponent<Bumps>();
    auto* senses = o->AddComponent<Senses>();
    EXPECT_EQ(o->ContactHooks(), kCollision3D | kTrigger3D);
    DestroyImmediate(bumps);
    EXPECT_EQ(o->ContactHooks(), kTrigger3D);
    Destroy(senses);
    rt_.RunFrames(1, 0.02f);
    EXPECT_EQ(o->ContactHooks(), 0);
}

}  // namespace
}  // namespace engine
