/*
 * Runs the parts of a challenge that its modes share: choosing the ball, retiring balls, riding
 * hoops, the continue and the end. The flags isGameOver_, isOvertime_ and isAskingRewardedVideo_
 * decide which of these steps may still happen. A retired ball stops being the current ball at
 * once but is remembered until it is destroyed, so leaving the scene can still remove it. Delayed
 * steps belong to the mode, and killing the mode's tweens drops them all.
 */
#include "games/swishbolt/modes/challenge_mode_base.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/cloth/cloth_sphere_collider.h"
#include "engine/resources/templates.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "games/swishbolt/challenges/challenge_manager.h"
#include "games/swishbolt/modes/vertical_loop.h"
#include "games/swishbolt/rules/ball.h"
#include "games/swishbolt/rules/game_manager.h"
#include "games/swishbolt/rules/hoop.h"
#include "games/swishbolt/rules/hoops_manager.h"
#include "games/swishbolt/rules/inventory_manager.h"
#include "games/swishbolt/rules/walls.h"
#include "games/swishbolt/scene/ball_parameters.h"
#include "games/swishbolt/screens/ui_manager.h"
#include "games/swishbolt/services/ad_manager.h"
#include "games/swishbolt/sound/sound_ids.h"
#include "games/swishbolt/util/delay.h"

namespace swishbolt {
namespace {

constexpr float kReleaseWait = 0.5f;
constexpr float kReleaseShrink = 0.2f;

std::shared_ptr<BallParameters> SkinById(const InventoryManager& inventory, const std::string& id) {
    for (const auto& p : inventory.references.ballParameters)
        if (p && p->Id == id) return p;
    return nullptr;
}

}  // namespace

SwishboltChallenge* ChallengeModeBase::Challenge() {
    ChallengeManager* manager = ChallengeManager::Instance();
    return manager ? manager->CurrentChallenge() : nullptr;
}

std::shared_ptr<BallParameters> ChallengeModeBase::ChooseBall(bool useSpecialBall) {
    InventoryManager* inventory = InventoryManager::Instance();
    if (!inventory) return nullptr;
    SwishboltChallenge* challenge = Challenge();
    if (useSpecialBall && challenge && !challenge->specialBallId.empty()) {
        // An unknown id is logged and falls through to the player's selected skin, so a wrong id
        // does not stop the run.
        if (auto special = SkinById(*inventory, challenge->specialBallId)) return special;
        engine::Log::Warning("Challenge " + challenge->challengeId + ": no ball '" +
                             challenge->specialBallId + "'; the selected skin is used");
    }
    // The inventory hands out a plain pointer; the loop finds the shared pointer that owns the
    // same record, so the run can hold on to it.
    BallParameters* selected = inventory->CurrentBallParameters();
    for (const auto& p : inventory->references.ballParameters)
        if (p.get() == selected) return p;
    return nullptr;
}

void ChallengeModeBase::Credit(int points) {
    if (SwishboltChallenge* challenge = Challenge()) challenge->AddPoints(points);
}

void ChallengeModeBase::ShowTimerBar(bool shown) {
    if (UIManager* ui = Screens())
        if (engine::Object* bar = ui->references.timerBarContainer.get()) bar->SetActive(shown);
}

void ChallengeModeBase::RetireBall(Ball* ball, std::function<void()> then) {
    if (!ball) return;
    engine::Ref<Ball> ref(ball);
    // Balls already destroyed are dropped here, which keeps the list from growing over a long run.
    std::erase_if(releasedBalls_, [](const engine::Ref<Ball>& b) { return !b; });
    releasedBalls_.push_back(ref);
    After(kReleaseWait, [this, ref, then = std::move(then)] {
        Ball* b = ref.get();
        if (!b) return;
        // The mode is the target of the shrink, so LeaveScene stops it together with the delays.
        engine::TransformTweens::Scale(b->transform(), 0.0f, kReleaseShrink)
            .SetTarget(this)
            .OnComplete([this, ref, then] {
                // The follow-up runs while the old ball still exists. It may hand the net collider
                // to a new ball, and DestroyBall then leaves it there, because it only frees a
                // collider attached to the ball it destroys.
                if (then) then();
                DestroyBall(ref.get());
            });
    });
}

Hoop* ChallengeModeBase::TakeHoop() {
    if (isGameOver_) return nullptr;
    Hoop* hoop = NextFreeHoop();
    // The retry goes through CreateHoop, so the mode's own override runs again in full. Without a
    // HoopsManager no hoop could ever come, so nothing is retried.
    if (!hoop && Hoops()) After(0, [this] { CreateHoop(); });
    return hoop;
}

void ChallengeModeBase::SlideInRidingHoop(float startMinY, float startMaxY, float lowY, float highY,
                                          engine::Tween* ride) {
    Hoop* hoop = TakeHoop();
    if (!hoop) return;
    hoop->ResetHoop();
    hoop->DisableJointPhysics();
    float side = direction_ == DIRECTION_LEFT ? -1.0f : 1.0f;
    // The hoop can be replaced, or the mode destroyed, before the slide completes. The mode is
    // checked first because ride points into it.
    engine::Ref<ChallengeModeBase> self(this);
    engine::Ref<Hoop> ref(hoop);
    SlideHoopIn(hoop, engine::Random::Range(startMinY, startMaxY), side * kHoopInX)
        .OnComplete([self, ref, ride, lowY, highY] {
            ChallengeModeBase* mode = self.get();
            Hoop* h = ref.get();
            if (!mode || !h || mode->isGameOver_ || mode->currentHoop_.get() != h) return;
            *ride = StartVerticalLoop(h->transform(), lowY, highY);
        });
}

void ChallengeModeBase::StopRiding(Hoop* hoop, engine::Tween& ride) {
    ride.Kill();
    // This takes every tween on the hoop's transform, so it has to come before a slide-out is
    // started.
    if (hoop) engine::Tweens::Kill(&hoop->transform());
}

engine::Transform* ChallengeModeBase::CameraTransform() const {
    UIManager* ui = Screens();
    engine::Camera* camera = ui ? ui->references.mainCamera.get() : nullptr;
    if (!camera) camera = engine::Camera::Main();
    return camera ? &camera->transform() : nullptr;
}

bool ChallengeModeBase::BeginRun() {
    // The screens hear of the start once per run; later calls return false until the flag is
    // cleared again.
    if (hasGameStarted_) return false;
    hasGameStarted_ = true;
    if (UIManager* ui = Screens()) ui->GameStart();
    return true;
}

void ChallengeModeBase::InitShotRun(engine::Object* help) {
    DetachNetCollider();
    DestroyCurrentBall();
    if (UIManager* ui = Screens()) ui->SetChainPerfect(0);
    ShowTimerBar(false);
    SetScore(0);
    SetDirection(DIRECTION_RIGHT);
    hasGameStarted_ = isGameOver_ = false;
    currentBallParameters_ = ChooseBall(false);
    if (help) help->SetActive(true);
}

void ChallengeModeBase::RetireScoredBall(Ball* ball, std::function<void()> nextBall) {
    StopBurns(ball);
    // The ball in play is forgotten at once, so a change of direction no longer pushes this one.
    // The net collider stays with it until it has shrunk away.
    currentBall_.reset();
    RetireBall(ball, [this, nextBall = std::move(nextBall)] {
        DetachNetCollider();
        nextBall();
    });
}

void ChallengeModeBase::LoseBall(Ball* ball) {
    StopBurns(ball);
    currentBall_.reset();
    // Unlike after a basket, the net collider is freed at once; the offer or the end follows 0.7 s
    // later, when the ball has shrunk.
    DetachNetCollider();
    RetireBall(ball, [this] { GameOverOrContinue(); });
}

void ChallengeModeBase::ContinueWithNewShot(std::function<void()> respawn) {
    if (isGameOver_) return;
    if (Ball* ball = currentBall_.get()) {
        StopBurns(ball);
        DestroyCurrentBall();
    }
    if (Hoop* hoop = currentHoop_.get()) RemoveHoop(hoop);
    currentHoop_.reset();
    After(kLaunchDelay, std::move(respawn));
    // From now on OfferContinueOrEnd skips the offer and ends the challenge.
    isOvertime_ = true;
    if (UIManager* ui = Screens()) ui->ShowTimeOut(false);
    PlaySfx(Sfx::Continue);
}

void ChallengeModeBase::OfferContinueOrEnd() {
    if (isGameOver_) return;
    if (!isOvertime_) {
        if (isAskingRewardedVideo_) return;
        // Set even when no video is ready, in which case the challenge ends right away. While it
        // is set and the continue is unused, further calls return here, so repeated ground
        // contacts neither ask twice nor end the run behind the prompt.
        isAskingRewardedVideo_ = true;
        if (AdManager::HasRewardedVideoReady()) {
            DetachNetCollider();
            if (Hoop* hoop = currentHoop_.get()) RemoveHoop(hoop);
            currentHoop_.reset();
            if (UIManager* ui = Screens()) ui->ShowRewardedVideoPrompt();
            return;
        }
    }
    if (ChallengeManager* manager = ChallengeManager::Instance()) manager->ChallengeOver();
}

void ChallengeModeBase::EndRun() {
    if (isGameOver_) return;
    hasGameStarted_ = false;
    // Set before the cleanup, so that TakeHoop gives out no more hoops and a second call does
    // nothing.
    isGameOver_ = true;
    CancelNextHoop();
    if (HoopsManager* hoops = Hoops()) hoops->ResetPool();
    if (Hoop* hoop = currentHoop_.get()) RemoveHoop(hoop);
    StopBurns(currentBall_.get());
    SwishboltChallenge* challenge = Challenge();
    // Without a running challenge the result counts as a failure.
    bool success = challenge && challenge->IsValid();
    if (!success) PlaySfx(Sfx::GameOver);
    if (UIManager* ui = Screens()) {
        ui->ShowTimeOut(false);
        ui->Vignette(true);
        ui->SetChainPerfect(0);
        ui->ChallengeEnd(success);
    }
}

void ChallengeModeBase::QuitRun() {
    if (isGameOver_) return;
    hasGameStarted_ = false;
    isGameOver_ = true;
    CancelNextHoop();
    if (UIManager* ui = Screens()) ui->InitBurn();
    if (HoopsManager* hoops = Hoops()) hoops->ResetPool();
    if (Hoop* hoop = currentHoop_.get()) {
        // A slide-in or ride still under way would compete with the slide-out for the hoop's
        // position.
        engine::Tweens::Kill(hoop);
        engine::Tweens::Kill(&hoop->transform());
        RemoveHoop(hoop);
    }
    StopBurns(currentBall_.get());
    // The mode has to live until this fires: LeaveScene kills the delay, and GameQuit would then
    // not be called.
    After(kQuitDelay, [this] {
        if (UIManager* ui = Screens()) ui->GameQuit();
    });
}

void ChallengeModeBase::LeaveScene(bool showTimerBar) {
    // Nothing of this run may fire once the mode is gone, not even when the screens complete every tween.
    engine::Tweens::Kill(this);
    CancelNextHoop();
    if (showTimerBar) ShowTimerBar(true);
    StopBurns(currentBall_.get());
    DestroyCurrentBall();
    // Their shrink was killed above, so these balls would otherwise stay in the scene.
    for (engine::Ref<Ball>& released : releasedBalls_) DestroyBall(released.get());
    releasedBalls_.clear();
    engine::Destroy(&object());
}

}  // namespace swishbolt
