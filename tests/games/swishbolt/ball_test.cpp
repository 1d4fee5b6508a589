/*
 * Checks how a ball turns its contacts into points, and how it throws, burns and draws itself.
 * Most scoring tests call the trigger and collision hooks directly and set the velocity just
 * before, so no physics step can alter the conditions; one test drops a ball through a real hoop
 * to confirm that the engine raises the same events. A basket needs the mouth entered and then
 * left, and the ball's direction and earlier panel contact at those moments decide what it is
 * worth. The last two suites pick a special skin before the game starts and check its fire
 * effects.
 */
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/physics2d/body2d.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/collision2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/templates.h"
#include "games/swishbolt/effects/ball_skin.h"
#include "games/swishbolt/effects/sparks.h"
#include "games/swishbolt/modes/normal_game_mode.h"
#include "games/swishbolt/rules/ball.h"
#include "games/swishbolt/rules/game_manager.h"
#include "games/swishbolt/rules/hoop.h"
#include "games/swishbolt/rules/inventory_manager.h"
#include "games/swishbolt/scene/skins.h"
#include "games/swishbolt/screens/ui_manager.h"
#include "swishbolt_fixture.h"

namespace swishbolt::test {
namespace {

// A ball of the default skin away from the run, with colliders tagged like a hoop's, whose contact
// hooks are raised by hand so that times and velocities are exact.
class BallTest : public SwishboltTest {
protected:
    // The hoop's colliders are looked up once here by tag. The body is made dynamic because a
    // velocity set by hand has to count as the ball's real motion before any throw.
    BallTest() {
        StartGame();
        ball_ = Mode().CurrentBall();
        body_ = ball_->references.rigid2d.get();
        body_->SetType(engine::BodyType2D::Dynamic);
        hoop_ = Mode().CurrentHoop();
        enter_ = Tagged(hoop_, Hoop::kEnterTag);
        zone_ = Tagged(hoop_, Hoop::kZoneTag);
        panel_ = Tagged(hoop_, Hoop::kPanelTag);
    }

    // Returns the first live collider with the tag, or null when the hoop has none.
    static engine::Collider2D* Tagged(Hoop* hoop, const std::string& tag) {
        for (auto& c : hoop->Colliders())
            if (c && c->object().Tag() == tag) return c.get();
        return nullptr;
    }
    // Only the sign matters to scoring: negative y is falling, positive is rising.
    void Falling(bool falling) { body_->SetVelocity({0, falling ? -4.0f : 4.0f}); }
    // Raises the contact as if the ball had struck the panel, without moving the ball.
    void HitPanel() {
        engine::Collision2D hit;
        hit.other = panel_;
        hit.own = nullptr;
        ball_->OnCollisionEnter2D(hit);
    }
    int Score() const { return Mode().Score(); }

    // These pointers own nothing and refer to the current run, so a test that restarts the game
    // has to fetch them again.
    Ball* ball_;
    engine::Body2D* body_;
    Hoop* hoop_;
    engine::Collider2D* enter_;
    engine::Collider2D* zone_;
    engine::Collider2D* panel_;
};

// With no panel contact during the visit the basket is a swish, worth 2 instead of 1.
TEST_F(BallTest, ThroughTheMouthFallingWithoutTouchingThePanelIsASwish) {
    ball_->OnTriggerEnter2D(*zone_);
    Falling(true);
    ball_->OnTriggerEnter2D(*enter_);
    ball_->OnTriggerExit2D(*enter_);
    EXPECT_EQ(Score(), 2);
    EXPECT_EQ(ball_->LastHoop(), hoop_);
}

// A basket still counts as a swish if the ball leaves the mouth soon enough after its first panel
// contact. The limit lies between the two cases, 0.283 s and 0.317 s.
TEST_F(BallTest, SwishWindowAroundThePanelContact) {
    struct Case {
        int frames;  // from the first panel contact to leaving the mouth
        bool swish;
    };
    // Frames of 1/60 s: 17 is 0.283 s, 19 is 0.317 s.
    for (Case c : {Case{17, true}, Case{19, false}}) {
        SCOPED_TRACE(c.frames);
        // Restarting puts score and multiplier back to zero, so both cases can expect absolute
        // values.
        Ui().CALLBACK_BUTTON_RestartGame();
        Step();
        StartGame();
        ball_ = Mode().CurrentBall();
        body_ = ball_->references.rigid2d.get();
        hoop_ = Mode().CurrentHoop();
        enter_ = Tagged(hoop_, Hoop::kEnterTag);
        zone_ = Tagged(hoop_, Hoop::kZoneTag);
        panel_ = Tagged(hoop_, Hoop::kPanelTag);
        // Parked out of reach of every collider while the frames pass.
        body_->SetType(engine::BodyType2D::Kinematic);
        body_->SetPosition({0, -3});
        body_->SetVelocity({0, 0});
        Step(2);  // contacts the jump ends are raised before the visit starts

        ball_->OnTriggerEnter2D(*zone_);
        HitPanel();
        // The second contact comes five frames before the end: 12 + 5 frames in the first case, 14
        // + 5 in the second. If it restarted the clock, the 19-frame case would measure only 5
        // frames and wrongly pass as a swish.
        Step(c.frames - 5);
        HitPanel();  // a later contact in the same visit moves nothing
        Step(5);
        // No frame runs from here to the exit, so gravity cannot change the velocity the hooks
        // read.
        body_->SetType(engine::BodyType2D::Dynamic);
        Falling(true);
        ball_->OnTriggerEnter2D(*enter_);
        ball_->OnTriggerExit2D(*enter_);
        // A swish raises the multiplier to 1 and scores 2; a touched basket leaves it at 0 and
        // scores 1.
        EXPECT_EQ(Mode().Multiplier(), c.swish ? 1 : 0);
        EXPECT_EQ(Score(), c.swish ? 2 : 1);
    }
}

// The contact belongs to one visit to the zone. Were it kept, it would be a second old at the
// mouth, far past the swish window, and the basket would not raise the multiplier.
TEST_F(BallTest, LeavingTheZoneForgetsThePanelContact) {
    ball_->OnTriggerEnter2D(*zone_);
    HitPanel();
    ball_->OnTriggerExit2D(*zone_);
    EXPECT_FALSE(ball_->HasCollisionOccured());
    ball_->OnTriggerEnter2D(*zone_);
    RunSeconds(1);
    Falling(true);
    ball_->OnTriggerEnter2D(*enter_);
    ball_->OnTriggerExit2D(*enter_);
    EXPECT_EQ(Mode().Multiplier(), 1);
}

// The upward pass must not mark the hoop as used, or the real basket on the way down would be
// refused.
TEST_F(BallTest, UpThroughTheMouthAndBackDownScoresOnce) {
    Falling(false);
    ball_->OnTriggerEnter2D(*enter_);
    ball_->OnTriggerExit2D(*enter_);
    EXPECT_EQ(Score(), 0) << "going up scores nothing";
    Falling(true);
    ball_->OnTriggerEnter2D(*enter_);
    ball_->OnTriggerExit2D(*enter_);
    EXPECT_EQ(Score(), 2);
}

// Falling at the exit is not enough; the ball must already be falling when it enters the mouth.
TEST_F(BallTest, EnteringRisingAndLeavingFallingDoesNotScore) {
    Falling(false);
    ball_->OnTriggerEnter2D(*enter_);
    Falling(true);
    ball_->OnTriggerExit2D(*enter_);
    EXPECT_EQ(Score(), 0);
}

// The second pass is a complete falling one, so only the memory of the last hoop scored keeps the
// score at 2.
TEST_F(BallTest, TheSameHoopNeverScoresTwiceInARow) {
    for (int i = 0; i < 2; ++i) {
        Falling(true);
        ball_->OnTriggerEnter2D(*enter_);
        ball_->OnTriggerExit2D(*enter_);
    }
    EXPECT_EQ(Score(), 2);
}

// The stray trigger has the mouth's tag but no Hoop on it or its parents, so the ball has to warn
// and carry on without scoring.
TEST_F(BallTest, AMouthWithNoHoopAboveItIsLoggedAndIgnored) {
    engine::Object* stray = engine::Object::Create("Stray");
    stray->SetTag(Hoop::kEnterTag);
    auto* trigger = stray->AddComponent<engine::BoxCollider2D>();
    trigger->SetTrigger(true);
    Falling(true);
    ball_->OnTriggerEnter2D(*trigger);
    ball_->OnTriggerExit2D(*trigger);
    EXPECT_EQ(Score(), 0);
    EXPECT_TRUE(capture_.Contains(engine::LogLevel::Warning, "has no Hoop above it"));
}

TEST_F(BallTest, ARealDropThroughTheHoopIsASwish) {
    // Drop the ball onto the centre of the mouth and let the physics do the rest.
    glm::vec3 mouth = enter_->transform().Position();
    body_->SetPosition({mouth.x, mouth.y + 1.2f});
    body_->SetVelocity({0, -2});
    // The loop stops at the first point, with 90 frames, or 1.5 s, as the limit if the ball never
    // scores.
    for (int i = 0; i < 90 && Score() == 0; ++i) Step();
    EXPECT_EQ(Score(), 2);
    EXPECT_EQ(Mode().Multiplier(), 1);
}

// The old velocity is cleared before the impulse and x is turned to the side of play. From (-7,
// -9), an impulse of (2, 8) towards -1 gives (-2, 8); added to the old motion it would give (-9,
// -1).
TEST_F(BallTest, EveryThrowStartsFromRestTowardsTheSideOfPlay) {
    body_->SetVelocity({-7, -9});
    ball_->UpdateBallDirection(-1);
    ball_->AddImpulse({2, 8});
    EXPECT_NEAR(body_->Velocity().x, -2, 1e-4f);
    EXPECT_NEAR(body_->Velocity().y, 8, 1e-4f);
    ball_->UpdateBallDirection(1);
    ball_->AddImpulse({2, 8});
    EXPECT_NEAR(body_->Velocity().x, 2, 1e-4f);
}

// The ball's own (1, 3) wins over the (2, 8) passed in, so the upward speed is 3.
TEST_F(BallTest, OverriddenForcesReplaceTheModesImpulse) {
    ball_->references.overrideGameForce = true;
    ball_->references.overrideImpulse = {1, 3};
    ball_->UpdateBallDirection(1);
    ball_->AddImpulse({2, 8});
    EXPECT_NEAR(body_->Velocity().y, 3, 1e-4f);
}

// The puff is started by the impulse itself. The 0.25 s wait takes the test past its 0.2 s life,
// so the final check cannot be seeing the first puff.
TEST_F(BallTest, ATapPuffsUnlessTheBallIsOnFire) {
    Sparks* puff = ball_->Skin()->references.touchParticle.get();
    ball_->AddImpulse({2, 8});
    EXPECT_TRUE(puff->IsPlaying());
    RunSeconds(0.25f);
    EXPECT_FALSE(puff->IsPlaying()) << "the puff ends 0.2 s after the tap";
    ball_->StartBurn();
    ball_->AddImpulse({2, 8});
    EXPECT_FALSE(puff->IsPlaying());
}

// The sprite is remembered before the fire starts, as putting it out must restore that same one
// and not merely some unlit sprite.
TEST_F(BallTest, FireSwapsTheSpriteAndPutsItBack) {
    engine::SpriteRenderer* r = ball_->Skin()->references.spriteRenderer.get();
    auto normal = r->GetSprite();
    ball_->StartBurn();
    EXPECT_TRUE(ball_->IsBurning());
    EXPECT_NE(r->GetSprite(), normal);
    EXPECT_TRUE(ball_->Skin()->references.burnParticles->IsPlaying());
    ball_->StopBurn();
    EXPECT_EQ(r->GetSprite(), normal);
    EXPECT_FALSE(ball_->Skin()->references.burnParticles->IsPlaying());
}

// The shadow follows the ball's x but keeps its own height. Its scale is 1.5 with the ball at
// floor level and 0.7 with the ball 10 units higher. The kinematic body at rest keeps gravity from
// shifting the ball between the steps.
TEST_F(BallTest, TheShadowStaysOnTheFloorAndShrinksAsTheBallClimbs) {
    body_->SetType(engine::BodyType2D::Kinematic);
    body_->SetVelocity({0, 0});
    body_->SetPosition({1, Ball::kShadowY});
    Step();
    engine::Transform& shadow = ball_->references.shadow->transform();
    EXPECT_NEAR(shadow.Position().x, 1, 1e-4f);
    EXPECT_NEAR(shadow.LocalScale().x, 1.5f, 1e-3f);
    body_->SetPosition({1, Ball::kShadowY + 10});
    Step();
    EXPECT_NEAR(shadow.Position().y, Ball::kShadowY, 1e-4f);
    EXPECT_NEAR(shadow.LocalScale().x, 0.7f, 1e-3f);
}

// Direction -1 flips the sprite and 1 shows it as drawn.
TEST_F(BallTest, TheSpriteMirrorsWithTheDirection) {
    engine::SpriteRenderer* r = ball_->Skin()->references.spriteRenderer.get();
    ball_->UpdateBallDirection(-1);
    EXPECT_TRUE(r->FlipX());
    ball_->UpdateBallDirection(1);
    EXPECT_FALSE(r->FlipX());
}

// Derives from the plain fixture because BallTest starts the game in its constructor, too early
// for a skin to be chosen first.
class RainbowTest : public SwishboltTest {};

TEST_F(RainbowTest, PuttingTheFireOutRestoresAWhiteSprite) {
    // The skin has to be selected before the game starts, since the ball gets its skin when it is
    // made.
    Inventory().SelectTemporarySkin("RAINBOW");
    StartGame();
    Ball* ball = Mode().CurrentBall();
    auto* skin = dynamic_cast<BallSkinRainbow*>(ball->Skin());
    ASSERT_TRUE(skin);
    engine::SpriteRenderer* r = skin->references.spriteRenderer.get();
    ball->StartBurn();
    // The fire tints the sprite over time, so some frames must pass before the colour differs from
    // white.
    RunSeconds(0.25f);
    EXPECT_NE(r->GetColor(), engine::Color::White());
    ball->StopBurn();
    EXPECT_EQ(r->GetColor(), engine::Color::White());
}

class LightningTest : public SwishboltTest {};

// The bolt is an object of its own, not part of the ball, so it has to remove itself. It appears
// at y = 0 and is gone within a second.
TEST_F(LightningTest, ABurningSwishStrikesABoltThatRemovesItself) {
    Inventory().SelectTemporarySkin("LIGHTNING");
    StartGame();
    Ball* ball = Mode().CurrentBall();
    ASSERT_TRUE(dynamic_cast<BallSkinLightning*>(ball->Skin()));
    ball->StartBurn();
    ball->Skin()->OnSwish();
    Step();
    engine::Object* bolt = engine::FindObject("Lightning");
    ASSERT_TRUE(bolt);
    EXPECT_NEAR(bolt->transform().Position().y, 0, 1e-4f);
    RunSeconds(1);
    EXPECT_FALSE(engine::FindObject("Lightning"));
}

}  // namespace
}  // namespace swishbolt::test
