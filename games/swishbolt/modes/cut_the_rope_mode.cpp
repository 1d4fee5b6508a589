/*
 * Hangs a ball under a turning pivot, cuts it loose on a tap and hangs another after a basket.
 * CreateBall resets the pivot, makes the ball its child and starts a first turn, whose end starts
 * the endless pendulum. OnUpdate remembers the ball's position frame by frame, and ReleaseBall
 * turns the last step into the direction of flight. The type of the ball's body tells the two
 * phases apart: kinematic while it hangs, dynamic once released.
 */
#include "games/swishbolt/modes/cut_the_rope_mode.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/physics2d/body2d.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "games/swishbolt/challenges/challenge_manager.h"
#include "games/swishbolt/rules/ball.h"
#include "games/swishbolt/rules/hoop.h"
#include "games/swishbolt/screens/ui_manager.h"
#include "games/swishbolt/sound/sound_ids.h"

namespace swishbolt {

// Dividing by the length leaves the direction alone, so a slow swing throws as hard as a fast one:
// a motion of (0.03, 0.04, 0) has length 0.05 and gives (6, 8). A ball that has hardly moved gets
// no impulse, which also keeps the division away from zero.
glm::vec2 CutTheRopeMode::ReleaseImpulse(const glm::vec3& motion) {
    glm::vec2 m{motion.x, motion.y};
    float length = glm::length(glm::vec3(motion));
    if (length <= kMinMotion) return {0, 0};
    return m / length * kReleaseImpulse;
}

void CutTheRopeMode::ResetRun() {
    InitShotRun(references.help.get());
}

void CutTheRopeMode::GameStart() {
    if (!BeginRun()) return;
    CreateBall();
    CreateHoop();
}

// pendulumTween_ holds the endless swing but not the first turn that leads into it; that one is
// reached through the pivot's transform.
void CutTheRopeMode::StopSwing() {
    pendulumTween_.Kill();
    if (engine::Object* pivot = references.ballStartPosition.get()) engine::Tweens::Kill(&pivot->transform());
}

void CutTheRopeMode::CreateBall() {
    if (isGameOver_) return;
    engine::Object* pivot = references.ballStartPosition.get();
    if (!pivot) {
        engine::Log::Error("CutTheRopeMode: no pivot; no ball hung");
        return;
    }
    // The old swing has to end before the pivot is set upright, or it would turn the pivot again.
    // With the pivot upright, the ball hangs straight below it: a pivot at y 5 puts the ball at y
    // 2.
    StopSwing();
    engine::Transform& p = pivot->transform();
    p.SetRotation(glm::quat(1, 0, 0, 0));
    Ball* ball = MakeBall(p.Position() + glm::vec3(0, -kRopeLength, 0), p.Rotation(), pivot);
    if (!ball) return;
    // A kinematic body ignores gravity, so the ball follows its parent, the pivot, instead of
    // falling.
    if (engine::Body2D* body = ball->references.rigid2d.get()) body->SetType(engine::BodyType2D::Kinematic);
    ball->UpdateBallDirection(direction_);
    for (engine::Object* rope : {references.ropeUp.get(), references.ropeDown.get()}) {
        if (!rope) continue;
        // The cut of the last release may still be shrinking this piece; left running, it would
        // undo the full scale set next.
        engine::Tweens::Kill(&rope->transform());
        rope->transform().SetLocalScale(kRopeScale);
    }
    AttachNetCollider(ball);
    // Gives a tap in the first frame a position of this ball to measure from, not one left by the
    // ball before.
    previousBallPosition_ = ball->transform().Position();
    engine::Ref<CutTheRopeMode> self(this);
    // A half swing from the middle out to -50 degrees. The ease slows to rest there, which is
    // where the pendulum takes over.
    engine::TransformTweens::Rotate(p, {0, 0, -kSwingDegrees}, kFirstTurnSeconds)
        .SetEase(engine::Ease::OutSine)
        .OnComplete([self] {
            if (CutTheRopeMode* mode = self.get()) mode->StartPendulum();
        });
}

void CutTheRopeMode::StartPendulum() {
    engine::Object* pivot = references.ballStartPosition.get();
    if (!pivot || isGameOver_) return;
    engine::Transform& p = pivot->transform();
    // One round takes 2 s, from -50 degrees to 50 and back, and ends where it began, so the repeat
    // shows no jump.
    engine::Sequence swing = engine::Tweens::NewSequence();
    swing
        .Append(engine::TransformTweens::Rotate(p, {0, 0, kSwingDegrees}, kHalfSwingSeconds)
                    .SetEase(engine::Ease::InOutSine))
        .Append(engine::TransformTweens::Rotate(p, {0, 0, -kSwingDegrees}, kHalfSwingSeconds)
                    .SetEase(engine::Ease::InOutSine))
        .SetLoops(-1)
        .SetTarget(&p)
        .SetLink(*pivot);
    pendulumTween_ = swing;
}

void CutTheRopeMode::OnUpdate() {
    Ball* ball = currentBall_.get();
    if (ball && hasGameStarted_ && !isGameOver_ && TappedThisFrame()) ReleaseBall();
    // Stored after the tap is handled: stored before it, the position would equal the current one
    // and the release would have no motion to go by.
    if (Ball* b = currentBall_.get()) previousBallPosition_ = b->transform().Position();
}

void CutTheRopeMode::ReleaseBall() {
    Ball* ball = currentBall_.get();
    if (!ball) return;
    engine::Body2D* body = ball->references.rigid2d.get();
    // A dynamic body means that this ball is already in flight, so further taps do nothing.
    if (!body || body->Type() == engine::BodyType2D::Dynamic) return;
    StopSwing();
    glm::vec3 motion = ball->transform().Position() - previousBallPosition_;
    // The ball must leave the pivot, which is turned upright for the next ball and would carry
    // this one with it.
    ball->transform().SetParent(nullptr, true);
    body->SetType(engine::BodyType2D::Dynamic);
    // Clears whatever velocity the body has, so the impulse alone sets the start of the flight.
    body->SetVelocity({0, 0});
    body->AddForce(ReleaseImpulse(motion), engine::ForceMode2D::Impulse);
    for (engine::Object* rope : {references.ropeUp.get(), references.ropeDown.get()}) {
        if (!rope) continue;
        engine::Transform& t = rope->transform();
        // Shrinks the height alone and keeps the width. The tween targets the piece's transform,
        // which is how CreateBall finds it to stop it.
        engine::Tweens::To<float>([&t] { return t.LocalScale().y; },
                                  [&t](const float& y) {
                                      glm::vec3 s = t.LocalScale();
                                      t.SetLocalScale({s.x, y, s.z});
                                  },
                                  0.0f, kRopeCutSeconds)
            .SetTarget(&t)
            .SetLink(*rope);
    }
    if (engine::Object* help = references.help.get()) help->SetActive(false);
    PlaySfx(Sfx::Throw);
}

void CutTheRopeMode::OnScoring(Ball* ball, Hoop* hoop, bool swish) {
    Ball* inPlay = currentBall_.get();
    if (isGameOver_ || !inPlay || !hoop) return;
    if (ball && ball->IsBurning()) hoop->Burn();
    // Flips the side first, so the ball hung after this basket is turned toward the new side.
    TurnAfterBasket(hoop);
    if (swish) {
        hoop->Swish();
        // A swish is worth the same one point; it only shows it later, 0.3 s after the basket.
        After(kNextHoopDelay, [this] {
            if (UIManager* ui = Screens()) ui->ShowScorePlus(kScorePlusPosition, 1);
        });
        PlaySfx(Sfx::Swish);
    } else {
        if (UIManager* ui = Screens()) ui->ShowScorePlus(kScorePlusPosition, 1);
        PlaySfx(Sfx::Basket);
    }
    SetScore(score_ + 1);
    Credit(1);
    RetireScoredBall(inPlay, [this] { CreateBall(); });
}

void CutTheRopeMode::OnTouchGround(Ball* ball) {
    // A ball that has been replaced as the current one can touch the ground at no cost.
    if (!ball || ball != currentBall_.get()) return;
    LoseBall(ball);
}

void CutTheRopeMode::GameOverOrContinue() {
    OfferContinueOrEnd();
}

void CutTheRopeMode::OnDeclineRewardedVideo() {
    if (ChallengeManager* manager = ChallengeManager::Instance()) manager->ChallengeOver();
}

void CutTheRopeMode::OnAcceptRewardedVideo() {
    ContinueWithNewShot([this] {
        CreateBall();
        CreateHoop();
    });
}

void CutTheRopeMode::GameOver() {
    EndRun();
}

void CutTheRopeMode::GameExit() {
    QuitRun();
}

void CutTheRopeMode::DestroyMode() {
    // The pendulum repeats with no end of its own, so it is stopped before the mode leaves the
    // scene.
    StopSwing();
    LeaveScene(true);
}

void CutTheRopeMode::CreateHoop() {
    Hoop* hoop = TakeHoop();
    if (!hoop) return;
    hoop->ResetHoop();
    // The hoop stops anywhere from 1.5 to 4.5 out from the middle; on the left the bounds are
    // negated and swapped to keep the smaller one first.
    float x = direction_ == DIRECTION_LEFT ? engine::Random::Range(-kHoopInX, -kInnerX)
                                           : engine::Random::Range(kInnerX, kHoopInX);
    SlideHoopIn(hoop, engine::Random::Range(kMinY, kMaxY), x);
}

}  // namespace swishbolt
