/*
 * Plays transform tweens through the real frame loop and checks that they land, stop with the time
 * scale, die with their object and can be found by target. A test makes a Runtime first, then
 * creates an object, starts tweens on its transform and steps frames.
 */
#include "engine/tween/transform_tweens.h"

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/runtime/runtime.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"

namespace {

using engine::Object;
using engine::TransformTweens;

TEST(TransformTweens, MoveReachesItsEndThroughTheFrameLoop) {
    engine::Runtime rt;
    Object* o = Object::Create("Mover");
    TransformTweens::Move(o->transform(), {3, 4, 0}, 0.5f);
    TransformTweens::Scale(o->transform(), 2.0f, 0.5f);
    // 40 frames at 1/60 s are about 0.67 s, so both 0.5 s tweens are past their end and exact
    // equality can be checked.
    rt.RunFrames(40, 1.0f / 60);
    EXPECT_EQ(o->transform().Position(), glm::vec3(3, 4, 0));
    EXPECT_EQ(o->transform().LocalScale(), glm::vec3(2));
}

TEST(TransformTweens, TimeScaleZeroFreezesAMove) {
    engine::Runtime rt;
    Object* o = Object::Create("Mover");
    TransformTweens::LocalMoveX(o->transform(), 5, 1.0f);
    rt.RunFrames(10, 1.0f / 60);
    float x = o->transform().LocalPosition().x;
    EXPECT_GT(x, 0);
    engine::Time::SetTimeScale(0);
    rt.RunFrames(30, 1.0f / 60);
    EXPECT_EQ(o->transform().LocalPosition().x, x);
}

TEST(TransformTweens, DestroyedObjectKillsItsTweens) {
    engine::Runtime rt;
    Object* o = Object::Create("Mover");
    bool killed = false;
    TransformTweens::Move(o->transform(), {1, 0, 0}, 1.0f).OnKill([&] { killed = true; });
    rt.Step(1.0f / 60);
    engine::Destroy(o);
    rt.RunFrames(5, 1.0f / 60);  // the transform's memory is gone; the tween must not touch it
    EXPECT_TRUE(killed);
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
}

TEST(TransformTweens, KillByTransformTarget) {
    engine::Runtime rt;
    Object* o = Object::Create("Mover");
    TransformTweens::MoveY(o->transform(), 2, 1.0f);
    TransformTweens::ShakePosition(o->transform(), 1.0f, 0.5f);
    EXPECT_TRUE(engine::Tweens::IsTweening(&o->transform()));
    // Both tweens were started on the same transform, which serves as their target, so one Kill by
    // its address counts 2.
    EXPECT_EQ(engine::Tweens::Kill(&o->transform()), 2);
}

}  // namespace
