/*
 * Checks that enabling the component under test switches an animator on: the one beside it when
 * none is set, else the one assigned to its field. Both tests switch the animator off first, so
 * finding it on proves the component acted.
 */
#include "toolkit/activationkit/activate_animator_when_enabled.h"

#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "support/core_fixture.h"

namespace ActivationKit {
namespace {

class ActivateAnimatorTest : public engine::test::CoreTest {};

TEST_F(ActivateAnimatorTest, EachEnableSwitchesOnItsObjectsAnimatorFoundOnce) {
    engine::Object* o = engine::Object::Create("Popup");
    auto* animator = o->AddComponent<engine::Animator>();
    animator->SetEnabled(false);
    auto* activate = o->AddComponent<ActivateAnimatorWhenEnabled>();
    EXPECT_TRUE(animator->Enabled());
    EXPECT_EQ(activate->animator.get(), animator);
    // Both go off again, so the next enable is a real change from off to on.
    activate->SetEnabled(false);
    animator->SetEnabled(false);
    activate->SetEnabled(true);
    EXPECT_TRUE(animator->Enabled());
}

TEST_F(ActivateAnimatorTest, TheAnimatorTheSceneSetWins) {
    engine::Object* other = engine::Object::Create("Other");
    auto* set = other->AddComponent<engine::Animator>();
    set->SetEnabled(false);
    engine::Object* o = engine::Object::Create("Popup");
    o->SetActive(false);
    auto* own = o->AddComponent<engine::Animator>();
    own->SetEnabled(false);
    // The object is still inactive, so the reference is in place before the first enable looks for
    // an animator.
    o->AddComponent<ActivateAnimatorWhenEnabled>()->animator = set;
    o->SetActive(true);
    EXPECT_TRUE(set->Enabled());
    EXPECT_FALSE(own->Enabled());
}

}  // namespace
}  // namespace ActivationKit
