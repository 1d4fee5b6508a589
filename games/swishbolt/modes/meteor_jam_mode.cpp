/*
 * Runs shots of two taps each, with gameState_ as the step the current ball has reached.
 * CreateBall hangs a ball and sets Wait; the first tap moves it to Jump, the second to Shoot,
 * where further taps do nothing. A basket flips the side, brings a new hoop and retires the ball,
 * and the callback given there makes the next one, which starts again at Wait.
 */
#include "games/swishbolt/modes/meteor_jam_mode.h"

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/physics2d/body2d.h"
#include "games/swishbolt/challenges/challenge_manager.h"
#include "games/swishbolt/rules/ball.h"
#include "games/swishbolt/rules/hoop.h"
#include "games/swishbolt/screens/ui_manager.h"
#include "games/swishbolt/sound/sound_ids.h"

namespace swishbolt {

void MeteorJamMode::ResetRun() {
    InitShotRun(references.help.get());
}

void MeteorJamMode::GameStart() {
    if (!BeginRun()) return;
    CreateBall();
    CreateHoop();
}

void MeteorJamMode::CreateBall() {
    if (isGameOver_) return;
    // The start point is on the side opposite the hoop: with the hoop on the left, the ball starts
    // on the right.
    engine::Object* start = direction_ == DIRECTION_LEFT ? references.ballStartRightPosition.get()
                                                         : references.ballStartLeftPosition.get();
    Ball* ball = MakeBallAt(start);
    if (!ball) return;
    // Kinematic, so gravity leaves the ball hanging at its start point.
    if (engine::Body2D* body = ball->references.rigid2d.get()) body->SetType(engine::BodyType2D::Kinematic);
    ball->UpdateBallDirection(direction_);
    AttachNetCollider(ball);
    gameState_ = GameState::Wait;
}

void MeteorJamMode::OnUpdate() {
    Ball* ball = currentBall_.get();
    if (!ball || isGameOver_ || !TappedThisFrame()) return;
    // One tap moves the shot on by one step, so the jump and the dive can't come from the same
    // tap.
    switch (gameState_) {
        case GameState::Wait:
            ball->AddImpulse(references.firstImpulseForce);
            gameState_ = GameState::Jump;
            break;
        case GameState::Jump:
            ball->AddImpulse(references.impulseForce);
            ball->StartBurn();
            if (engine::Object* help = references.help.get()) help->SetActive(false);
            gameState_ = GameState::Shoot;
            PlaySfx(Sfx::Fire);
            break;
        case GameState::Shoot:
            break;
    }
}

// Neither the ball nor the swish counts here: the hoop burns and the basket is worth one point
// whatever they are.
void MeteorJamMode::OnScoring(Ball*, Hoop* hoop, bool) {
    if (isGameOver_ || !hoop) return;
    hoop->Burn();
    TurnAfterBasket(hoop);
    if (UIManager* ui = Screens()) ui->ShowScorePlus(kScorePlusPosition, 1);
    PlaySfx(Sfx::Swish);
    SetScore(score_ + 1);
    Credit(1);
    // Comes after TurnAfterBasket, since the next ball picks its start point by the flipped side.
    if (Ball* scored = currentBall_.get()) RetireScoredBall(scored, [this] { CreateBall(); });
}

void MeteorJamMode::OnTouchGround(Ball* ball) {
    // Ground contact costs the run only after the second tap; a ball that drops during its jump
    // stays in play and can still take that tap.
    if (!ball || ball != currentBall_.get() || gameState_ != GameState::Shoot) return;
    LoseBall(ball);
}

void MeteorJamMode::GameOverOrContinue() {
    OfferContinueOrEnd();
}

void MeteorJamMode::OnDeclineRewardedVideo() {
    if (ChallengeManager* manager = ChallengeManager::Instance()) manager->ChallengeOver();
}

void MeteorJamMode::OnAcceptRewardedVideo() {
    ContinueWithNewShot([this] {
        CreateBall();
        CreateHoop();
    });
}

void MeteorJamMode::GameOver() {
    // A second call would otherwise end the same run twice.
    if (isGameOver_) return;
    EndRun();
}

void MeteorJamMode::GameExit() {
    QuitRun();
}

void MeteorJamMode::DestroyMode() {
    LeaveScene(true);
}

// Takes the height range from the caller, while x is fixed at 4.5 on the side of play. With no
// hoop to take, nothing slides in.
void MeteorJamMode::SlideHoopFrom(float minY, float maxY) {
    Hoop* hoop = TakeHoop();
    if (!hoop) return;
    hoop->ResetHoop();
    float side = direction_ == DIRECTION_LEFT ? -1.0f : 1.0f;
    SlideHoopIn(hoop, engine::Random::Range(minY, maxY), side * kHoopInX);
}

void MeteorJamMode::CreateHoop() {
    SlideHoopFrom(kMinY, kMaxY);
}

}  // namespace swishbolt
