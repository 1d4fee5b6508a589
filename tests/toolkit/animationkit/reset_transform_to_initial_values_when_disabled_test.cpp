/*
 * Checks that disabling the component puts back the local position, rotation and scale the object
 * had when the component was created, and that this works repeatedly.
 */
#include "toolkit/animationkit/reset_transform_to_initial_values_when_disabled.h"

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "support/core_fixture.h"

namespace AnimationKit {
namespace {

class ResetTransformTest : public engine::test::CoreTest {};

TEST_F(ResetTransformTest, EachDisableRestoresTheLocalPoseOfCreation) {
    engine::Object* parent = engine::Object::Create("Panel");
    // The offset makes local and world positions differ: local x = 1 is world x = 6, so mixing up
    // the two spaces would show.
    parent->transform().SetPosition({5, 0, 0});
    engine::Object* o = engine::Object::Create("Badge", parent);
    o->transform().SetLocalPosition({1, 2, 3});
    o->transform().SetLocalScale({2, 2, 2});
    // Added after the pose is set, because this is the pose it remembers.
    auto* reset = o->AddComponent<ResetTransformToInitialValuesWhenDisabled>();
    for (int i = 0; i < 2; ++i) {
        o->transform().SetLocalPosition({9, 9, 9});
        o->transform().SetLocalRotation(glm::quat(glm::vec3(0, 1, 0)));
        o->transform().SetLocalScale({0, 0, 0});
        reset->SetEnabled(false);
        EXPECT_EQ(o->transform().LocalPosition(), glm::vec3(1, 2, 3));
        EXPECT_EQ(o->transform().LocalRotation(), glm::quat(1, 0, 0, 0));
        EXPECT_EQ(o->transform().LocalScale(), glm::vec3(2, 2, 2));
        reset->SetEnabled(true);
    }
}

}  // namespace
}  // namespace AnimationKit
