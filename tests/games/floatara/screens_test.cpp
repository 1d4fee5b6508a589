// The shield drag, the stored keys, the tall-screen fit and the menu screen.

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/physics2d/body2d.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/time/time.h"
#include "engine/tree/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "floatara_fixture.h"
#include "games/floatara/play/floatara_game_controller.h"
#include "games/floatara/play/score_controller.h"
#include "games/floatara/play/touch_controller.h"
#include "games/floatara/rules/prefs_manager.h"
#include "games/floatara/screens/iphone_x_scaler.h"
#include "games/floatara/screens/menu_controller.h"
#include "games/floatara/screens/music_toggle.h"

namespace floatara::test {
namespace {

using engine::Object;

// Builds a camera and a shield, and lets the tests give touches in world units. The tests then
// read the controller's offset and target and the body's velocity.
class ShieldTest : public FloataraWorldTest {
protected:
    ShieldTest() {
        Object* cam = Object::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform().SetPosition({0, 0, -10});
        camera_ = cam->AddComponent<engine::Camera>();
        camera_->SetOrthographic(true);
        camera_->SetOrthographicSize(800.0f / 450.0f * 3.75f);
        engine::World::Current().BeginBatch();
        shield_ = Object::Create("Shield");
        shield_->transform().SetPosition({0, -0.5f, 0});
        body_ = shield_->AddComponent<engine::Body2D>();
        // Without gravity the shield moves only by the speeds the touch controller sets, so a
        // target that does not change leaves it at rest.
        body_->SetGravityScale(0);
        touch_ = shield_->AddComponent<TouchController>();
        engine::World::Current().EndBatch();
        // The drag step runs only while this static flag is true, so it is set before any test
        // body starts.
        FloataraGameController::running = true;
    }
    // The point is taken on the plane z = 0, where the shield lies, and turned into screen
    // coordinates because that is what the input queue takes.
    glm::vec2 Screen(glm::vec2 world) const {
        glm::vec3 s = camera_->WorldToScreenPoint({world.x, world.y, 0});
        return {s.x, s.y};
    }
    // The event is queued before the step, so the frame has handled it by the time this returns
    // and the tests can read the result at once.
    void Touch(engine::TouchAction action, glm::vec2 world) {
        glm::vec2 s = Screen(world);
        engine::Input::PushTouch(0, action, s.x, s.y);
        Step();
    }
    engine::Camera* camera_ = nullptr;
    Object* shield_ = nullptr;
    engine::Body2D* body_ = nullptr;
    TouchController* touch_ = nullptr;
};

// The offset is the shield minus the finger at the first touch: 0 - 1 = -1. The target is the
// finger plus that offset, so it starts at 1 - 1 = 0 and goes to -1 - 1 = -2 after the move.
TEST_F(ShieldTest, TheFingerGrabsTheShieldWhereItTouches) {
    Touch(engine::TouchAction::Down, {1, -0.5f});
    EXPECT_NEAR(touch_->offset.x, -1, 1e-3f);
    EXPECT_NEAR(touch_->offset.y, 0, 1e-3f);
    EXPECT_NEAR(touch_->newpos.x, 0, 1e-3f) << "the shield does not jump to the finger";
    Touch(engine::TouchAction::Move, {-1, -0.5f});
    EXPECT_NEAR(touch_->newpos.x, -2, 1e-3f) << "two units left, one unit left of the finger";
    // The shield closes only a share of the gap in each frame, so it needs many frames to arrive
    // and is checked with a wider tolerance than the target.
    for (int i = 0; i < 60; ++i) Step();
    EXPECT_NEAR(shield_->transform().Position().x, -2, 0.05f);
    EXPECT_NEAR(shield_->transform().Position().y, -0.5f, 0.05f);
}

TEST_F(ShieldTest, EachFrameSendsTheShieldEightyPercentOfTheGap) {
    // Touching the shield at its centre makes the offset zero, so each target below is the
    // finger's own position.
    Touch(engine::TouchAction::Down, {0, -0.5f});
    for (glm::vec2 to : {glm::vec2(2, 1.5f), glm::vec2(-1, 0), glm::vec2(-1.2f, 3)}) {
        Touch(engine::TouchAction::Move, to);
        // The speed is set after this frame's steps, from where they left the shield.
        glm::vec2 gap = glm::vec2(touch_->newpos) - glm::vec2(shield_->transform().Position());
        // Dividing by the frame time turns a share of the distance into a speed. With a share of
        // 0.8, a gap of 2 in a frame of 0.02 seconds gives 80 units a second.
        glm::vec2 expected = gap * TouchController::kFollow / engine::Time::DeltaTime();
        EXPECT_NEAR(body_->Velocity().x, expected.x, 1e-2f);
        EXPECT_NEAR(body_->Velocity().y, expected.y, 1e-2f);
    }
}

// The grab at 0.5 gives an offset of -0.5 in x and 0 in y, so the move to (1.5, 0.5) sets the
// target to (1, 0.5). After the lift the shield still travels there.
TEST_F(ShieldTest, LiftingTheFingerLeavesTheTargetWhereItWas) {
    Touch(engine::TouchAction::Down, {0.5f, -0.5f});
    Touch(engine::TouchAction::Move, {1.5f, 0.5f});
    Touch(engine::TouchAction::Up, {1.5f, 0.5f});
    for (int i = 0; i < 90; ++i) Step();
    EXPECT_NEAR(touch_->newpos.x, 1, 1e-3f);
    EXPECT_NEAR(shield_->transform().Position().x, 1, 0.05f);
    EXPECT_NEAR(shield_->transform().Position().y, 0.5f, 0.05f);
}

TEST_F(ShieldTest, NoDragWhileNotRunningOrWithoutFrameTime) {
    FloataraGameController::running = false;
    Touch(engine::TouchAction::Down, {2, 2});
    EXPECT_EQ(touch_->offset, glm::vec3(0)) << "the drag step only runs in play";
    FloataraGameController::running = true;
    // A time scale of zero makes the frame time zero, and dividing the gap by it would give an
    // infinite or undefined speed.
    engine::Time::SetTimeScale(0);
    // The speed is not zero, so the check below also notices a frame that stops the shield instead
    // of leaving it alone.
    body_->SetVelocity({3, 3});
    Touch(engine::TouchAction::Move, {1, 1});
    EXPECT_EQ(body_->Velocity(), glm::vec2(3, 3)) << "a frame without time sets no speed";
    EXPECT_TRUE(std::isfinite(touch_->newpos.x));
}

TEST(StoredKeysTest, KeysDefaultsAndTheBestOnlyGrows) {
    // The store in memory starts empty, so the defaults can be checked and no saved records on the
    // machine are touched.
    engine::Prefs::Use(engine::PrefStore::InMemory());
    EXPECT_EQ(PrefsManager::getBest(), 0);
    EXPECT_EQ(PrefsManager::getAttempt(), 0);
    EXPECT_FALSE(PrefsManager::getMusic()) << "a first launch has music off";
    PrefsManager::checkBest(12);
    PrefsManager::checkBest(9);
    EXPECT_EQ(engine::Prefs::GetInt("best"), 12);
    PrefsManager::increaseAttempt();
    PrefsManager::increaseAttempt();
    EXPECT_EQ(engine::Prefs::GetInt("attempt"), 2);
    PrefsManager::setMusic(true);
    EXPECT_EQ(engine::Prefs::GetInt("music"), 1);
    engine::Prefs::SetInt("music", 2);
    EXPECT_FALSE(PrefsManager::getMusic()) << "only 1 means on";
    // The hoop-shooting game writes the same key.
    engine::Prefs::SetInt("best", 40);
    // The 40 was written past PrefsManager, so checkBest has to compare with the stored value. A
    // remembered 12 would let 30 overwrite it.
    PrefsManager::checkBest(30);
    EXPECT_EQ(PrefsManager::getBest(), 40);
}

TEST_F(FloataraWorldTest, TheTallScreenFitScalesTheGroupBelowTheReferenceAspect) {
    struct Case {
        int width, height;
        float scale;
        bool moved;
    };
    // The reference aspect is 750 by 1334, about 0.5622. A window of 900 by 1950 is about 0.4615,
    // and 0.4615 / 0.5622 gives 0.8209. Wider windows stay at 1 and are not enlarged.
    const Case cases[] = {
        {900, 1950, 0.8209f, true}, {900, 1600, 1, false}, {750, 1334, 1, false}, {1200, 1600, 1, false}};
    for (const Case& c : cases) {
        engine::Screen::SetWindowSize(c.width, c.height);
        // The scale is static and would carry over from the row before, so it is reset for each
        // window.
        IphoneXScaler::scale = 1;
        engine::World::Current().BeginBatch();
        Object* group = Object::Create("UIGroup");
        Object* top = Object::Create("TopContainer", group);
        top->transform().SetLocalPosition({0, 500, 0});
        Object* other = Object::Create("Panel", group);
        group->AddComponent<IphoneXScaler>();
        // The children must exist before the batch ends, because the fit has been applied by then:
        // the checks follow without a step.
        engine::World::Current().EndBatch();
        EXPECT_NEAR(IphoneXScaler::scale, c.scale, 1e-3f) << c.width << "x" << c.height;
        // On a tall screen TopContainer also moves down by 70, from 500 to 430.
        EXPECT_NEAR(top->transform().LocalPosition().y, c.moved ? 430 : 500, 1e-3f)
            << c.width << "x" << c.height;
        // The scale is set on the group's children one by one, so it is read from their own local
        // scale.
        EXPECT_NEAR(other->transform().LocalScale().x, c.scale, 1e-3f);
        EXPECT_NEAR(top->transform().LocalScale().y, c.scale, 1e-3f);
        engine::Destroy(group);
        Step();
    }
}

TEST_F(FloataraWorldTest, TheMenuScreenShowsTheRecordsAndItsPlayOffersAContinueAgain) {
    engine::Prefs::SetInt("attempt", 4);
    engine::Prefs::SetInt("best", 17);
    ScoreController::score = 8.5f;
    // A speed left over from play, which the menu has to put back to 1.
    engine::Time::SetTimeScale(1.2f);
    engine::World::Current().BeginBatch();
    Object* menu = Object::Create("Menu");
    auto* controller = menu->AddComponent<MenuController>();
    auto text = [&](const char* name) {
        Object* o = Object::Create(name, menu);
        o->AddComponent<engine::ui::Text>();
        return o;
    };
    // The text slots are filled inside the batch because the controller writes to them by the time
    // it ends. The expected texts are read without a step.
    controller->attemptText = text("Attempt");
    controller->bestText = text("Best");
    controller->scoreText = text("Score");
    Object* music = Object::Create("Music", menu);
    controller->musicButton = music;
    auto* image = music->AddComponent<engine::ui::Image>();
    engine::World::Current().EndBatch();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), 0.01f);
    EXPECT_EQ(controller->attemptText->GetComponent<engine::ui::Text>()->GetText(), "ATTEMPT 4");
    EXPECT_EQ(controller->bestText->GetComponent<engine::ui::Text>()->GetText(), "17");
    // The score of 8.5 is shown rounded, with the half going up to 9.
    EXPECT_EQ(controller->scoreText->GetComponent<engine::ui::Text>()->GetText(), "9");
    EXPECT_FLOAT_EQ(image->GetColor().a, kMusicOffAlpha);
    // Both values start out different from what openGame must leave, so the checks cannot pass on
    // old state.
    FloataraGameController::rewarded = false;
    FloataraGameController::level = 3;
    controller->openGame();
    EXPECT_TRUE(FloataraGameController::rewarded);
    EXPECT_EQ(FloataraGameController::level, -1);
}

}  // namespace
}  // namespace floatara::test
