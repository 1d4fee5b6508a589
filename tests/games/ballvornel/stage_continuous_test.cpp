// The endless column: which shape follows which across level ends, the single goal shape at the end of
// the chain, the landing report and the sky's fade into a new level's colours.

#include "games/ballvornel/stage/stage_continuous.h"

#include <tuple>
#include <vector>

#include "ballvornel_fixture.h"
#include "engine/core/object.h"
#include "engine/physics3d/body.h"
#include "engine/render/material.h"
#include "engine/render/render_settings.h"
#include "games/ballvornel/ball/player_control.h"
#include "games/ballvornel/content/material_bank.h"
#include "games/ballvornel/level/stage_builder.h"
#include "games/ballvornel/play/game_content.h"
#include "games/ballvornel/stage/stage.h"
#include "games/ballvornel/stage/stage_shape.h"

namespace ballvornel::test {
namespace {

using Transition = StageContinuous::State;

// The base fixture supplies the running game; this class swaps its stage for one placed and
// numbered by the test. A test then reads the stage's own state and the landings collected in
// lands_.
class StageContinuousTest : public BallVornelTest {
protected:
    // In play with a free ball, and without the game's own stage to judge it.
    StageContinuousTest() {
        // StartPlay comes first, because the next line needs a current stage to destroy. The step
        // afterwards runs before any test body makes its own stage.
        StartPlay();
        engine::Destroy(&CurrentStage()->object());
        Step();
    }
    // Far to the side of the game's own stage, so the two never meet.
    StageContinuous& Make(int level, int index) {
        engine::Object* o = engine::Object::Create("stage");
        o->transform().SetPosition({300, 0, 0});
        auto* stage = o->AddComponent<StageContinuous>();
        // The callback writes into this fixture through the captured this, so it must not be
        // called after the fixture is gone.
        stage->Setup(level, index, nullptr, [this](int l, int i, int n) { lands_.push_back({l, i, n}); });
        stage->SetPlayer(&Content().playerControl->object());
        return *stage;
    }
    engine::Body& Ball() const { return *Content().playerControl->object().GetComponent<engine::Body>(); }
    // Position and velocity are both set, so nothing of the ball's earlier travel carries over.
    // From 0.3 above the goal at 5 per second the ball needs roughly 0.06 s to reach it.
    void DropInto(StageShape& shape) {
        Ball().SetPosition(shape.GetGoalPosition() + glm::vec3(0, 0.3f, 0));
        Ball().SetVelocity({0, -5, 0});
    }
    // The state is checked before each step, so a stage already in the wanted state is not stepped
    // at all. Running into the limit is silent; the caller has to check what was reached.
    void StepUntil(StageContinuous& stage, Transition state, int limit = 240) {
        for (int i = 0; i < limit && stage.TransitionState() != state; ++i) Step();
    }

    std::vector<std::tuple<int, int, int>> lands_;
};

TEST_F(StageContinuousTest, TheNextShapeRunsOnWithinALevelAndThenToTheNextLevelsFirst) {
    // Level 5 of the shipped texts has three shapes.
    ASSERT_EQ(StageBuilder::CachedStageInfo(5)->shapeList.size(), 3u);
    struct Case {
        int level, index, nextLevel, nextIndex;
    };
    // Index 2 is the last of level 5's three shapes, so 5/2 moves on to 6/0, while 5/0 and 5/1
    // stay in the level. The last row crosses into level 999.
    for (const Case& c : {Case{5, 0, 5, 1}, Case{5, 1, 5, 2}, Case{5, 2, 6, 0}, Case{998, 9, 999, 0}}) {
        ShapeIndex next = StageContinuous::GetNextShapeIndex(c.level, c.index);
        EXPECT_EQ(next.level, c.nextLevel) << c.level << "/" << c.index;
        EXPECT_EQ(next.index, c.nextIndex) << c.level << "/" << c.index;
    }
    EXPECT_TRUE(StageContinuous::IsFinalShape(999, 3));
    // Index 4 is not final although it lies beyond 3, so the rule is a match on one index and not
    // "3 or later". The next line shows that the level counts too.
    EXPECT_FALSE(StageContinuous::IsFinalShape(999, 4));
    EXPECT_FALSE(StageContinuous::IsFinalShape(998, 3));
}

TEST_F(StageContinuousTest, TheLastShapeOfALevelIsOpenAndTheNextIsBuiltInactive) {
    StageContinuous& stage = Make(5, 2);
    ASSERT_NE(stage.CurrentShape(), nullptr);
    ASSERT_NE(stage.NextShape(), nullptr);
    // Being last in its level does not make a shape the goal: the ball has to fall through it into
    // level 6, whose first shape is already built and waits inactive.
    EXPECT_FALSE(stage.CurrentShape()->IsGoalShape());
    EXPECT_TRUE(stage.CurrentShape()->object().ActiveSelf());
    EXPECT_FALSE(stage.NextShape()->object().ActiveSelf());
    EXPECT_EQ(stage.GetShapeNum(), 3);
    EXPECT_EQ(stage.GetMaterial(), StageBuilder::GetMaterialType(5));
}

TEST_F(StageContinuousTest, AMissingShapeLineIsLoggedAndBuildsNothing) {
    StageContinuous& stage = Make(5, 0);
    // Level 5 ends at index 2, so index 7 has no line. The caller gets null and must be ready for
    // it.
    EXPECT_EQ(stage.CreateShape(5, 7), nullptr);
    EXPECT_TRUE(capture_.Contains("ShapeInfo not found. level=5, index=7"));
}

TEST_F(StageContinuousTest, LandingOnANewLevelReportsItAndFadesTheSkyIntoItsColours) {
    StageContinuous& stage = Make(5, 2);
    std::shared_ptr<engine::Material> shared =
        StageContinuous::GetSkyboxResource(StageBuilder::GetMaterialType(5));
    // The colour is copied before the fade begins. Compared again at the end, it shows whether the
    // fade wrote to the shared material or to the stage's own.
    engine::Color sharedTop = shared->GetColor("_Color2");
    DropInto(*stage.CurrentShape());
    StepUntil(stage, Transition::FallToShape);
    ASSERT_EQ(stage.TransitionState(), Transition::FallToShape);
    // The current index already names the new level while the ball is still falling towards it;
    // the fade runs during that fall, before the landing is reported.
    EXPECT_EQ(stage.CurrentShapeIndex().level, 6);
    EXPECT_TRUE(stage.IsFading());
    StepUntil(stage, Transition::Idle);
    ASSERT_EQ(stage.TransitionState(), Transition::Idle);
    // One landing gives one report. The assertion also guards the read of lands_[0] below.
    ASSERT_EQ(lands_.size(), 1u);
    EXPECT_EQ(lands_[0], std::make_tuple(6, 0, 3));
    RunSeconds(0.5f);
    EXPECT_FALSE(stage.IsFading());
    std::shared_ptr<engine::Material> target =
        StageContinuous::GetSkyboxResource(StageBuilder::GetMaterialType(6));
    // The colours are compared exactly, so the fade has to finish on the target's values and not
    // merely near them.
    EXPECT_EQ(stage.GetSkybox()->GetColor("_Color2"), target->GetColor("_Color2"));
    EXPECT_EQ(stage.GetSkybox()->GetColor("_Color1"), target->GetColor("_Color1"));
    EXPECT_EQ(shared->GetColor("_Color2"), sharedTop) << "the shared sky is never written";
}

TEST_F(StageContinuousTest, TheFinalShapeHasNoNextAndItsGoalEndsTheChain) {
    StageContinuous& stage = Make(999, 3);
    ASSERT_NE(stage.CurrentShape(), nullptr);
    // At the end of the chain a null next shape is the regular result, so code that uses
    // NextShape() has to allow for it.
    EXPECT_EQ(stage.NextShape(), nullptr);
    EXPECT_TRUE(stage.CurrentShape()->IsGoalShape());
    EXPECT_EQ(stage.GetGoalPosition(), stage.CurrentShape()->GetGoalPosition());
    DropInto(*stage.CurrentShape());
    StepUntil(stage, Transition::Goal);
    EXPECT_TRUE(stage.DetectedTouchingGoal());
}

}  // namespace
}  // namespace ballvornel::test
