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

constexpr float kRemoveSlideDelay = 0.5f;
constexpr float kRemoveSlideSeconds = 0.5f;
constexpr float kRemoveNetDelay = 0.7f;
constexpr float kRemoveRestSeconds = 2.0f;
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

UIManager* ChallengeModeBase::Screens() {
    return UIManager::Instance();
}

bool ChallengeModeBase::TappedThisFrame() {
    if (!engine::Input::PointerDown()) return false;
    GameManager* manager = GameManager::Instance();
    return !manager || !manager->IsPointerOverUIObject(engine::Input::PointerPosition());
}

std::shared_ptr<BallParameters> ChallengeModeBase::ChooseBall(bool useSpecialBall) {
    InventoryManager* inventory = InventoryManager::Instance();
    if (!inventory) return nullptr;
    SwishboltChallenge* challenge = Challenge();
    if (useSpecialBall && challenge && !challenge->specialBallId.empty()) {
        if (auto special = SkinById(*inventory, challenge->specialBallId)) return special;
        engine::Log::Warning("Challenge " + challenge->challengeId + ": no ball '" +
                             challenge->specialBallId + "'; the selected skin is used");
    }
    BallParameters* selected = inventory->CurrentBallParameters();
    for (const auto& p : inventory->references.ballParameters)
        if (p.get() == selected) return p;
    return nullptr;
}

void ChallengeModeBase::Credit(int points) {
    if (SwishboltChallenge* challenge = Challenge()) challenge->AddPoints(points);
}

void ChallengeModeBase::SetScore(int s) {
    score_ = s;
    if (UIManager* ui = Screens()) ui->SetScore(s);
}

engine::Tween ChallengeModeBase::After(float seconds, std::function<void()> callback) {
    return Delay(seconds, this, *this, std::move(callback));
}

void ChallengeModeBase::ScheduleNextHoop() {
    nextHoopTween_.Kill();
    nextHoopTween_ = After(kNextHoopDelay, [this] { CreateHoop(); });
}

void ChallengeModeBase::ChangeDirection() {
    SetDirection(direction_ == DIRECTION_LEFT ? DIRECTION_RIGHT : DIRECTION_LEFT);
}

void ChallengeModeBase::SetDirection(int d) {
    direction_ = d;
    ApplySide(d, d);
}

void ChallengeModeBase::ApplySide(int wallSide, int pushSide) {
    if (Walls* walls = ModeWalls())
        walls->EnableWalls(wallSide == DIRECTION_LEFT, wallSide != DIRECTION_LEFT);
    if (Ball* ball = currentBall_.get()) ball->UpdateBallDirection(pushSide);
}

void ChallengeModeBase::ShowTimerBar(bool shown) {
    if (UIManager* ui = Screens())
        if (engine::Object* bar = ui->references.timerBarContainer.get()) bar->SetActive(shown);
}

Ball* ChallengeModeBase::MakeBall(const glm::vec3& position, const glm::quat& rotation,
                                  engine::Object* parent) {
    const BallParameters* skin = currentBallParameters_.get();
    if (!skin || !skin->BallTemplate) {
        engine::Log::Error("Challenge mode: the ball of this run has no template; no ball made");
        return nullptr;
    }
    engine::Object* o = engine::Instantiate(*skin->BallTemplate, position, rotation);
    Ball* ball = o ? o->GetComponent<Ball>() : nullptr;
    if (!ball) {
        engine::Log::Error("Challenge mode: the ball template of '" + skin->Id + "' made no Ball");
        if (o) engine::Destroy(o);
        return nullptr;
    }
    if (parent) o->transform().SetParent(&parent->transform(), true);
    currentBall_ = ball;
    return ball;
}

void ChallengeModeBase::AttachNetCollider(Ball* ball) {
    HoopsManager* hoops = HoopsManager::Instance();
    engine::ClothSphereCollider* sphere = hoops && ball ? hoops->HoopNetCollider() : nullptr;
    if (!sphere) return;
    engine::Transform& t = sphere->transform();
    t.SetParent(&ball->transform(), false);
    t.SetLocalPosition(glm::vec3(0.0f));
    t.SetLocalScale(glm::vec3(1.0f));
}

void ChallengeModeBase::DetachNetCollider() {
    HoopsManager* hoops = HoopsManager::Instance();
    if (!hoops) return;
    if (engine::ClothSphereCollider* sphere = hoops->HoopNetCollider()) {
        sphere->transform().SetParent(nullptr);
        sphere->transform().SetLocalScale(glm::vec3(1.0f));
    }
}

void ChallengeModeBase::DestroyBall(Ball* ball) {
    if (!ball) return;
    HoopsManager* hoops = HoopsManager::Instance();
    engine::ClothSphereCollider* sphere = hoops ? hoops->HoopNetCollider() : nullptr;
    if (sphere && sphere->transform().IsChildOf(&ball->transform())) DetachNetCollider();
    engine::Tweens::Kill(ball);
    engine::Tweens::Kill(&ball->transform());
    engine::Destroy(&ball->object());
}

void ChallengeModeBase::DestroyCurrentBall() {
    DestroyBall(currentBall_.get());
    currentBall_.reset();
}

void ChallengeModeBase::StopBurns(Ball* ball) {
    if (!ball) return;
    ball->StopBurn();
    ball->StopSoftBurn();
}

void ChallengeModeBase::RetireBall(Ball* ball, std::function<void()> then) {
    if (!ball) return;
    engine::Ref<Ball> ref(ball);
    std::erase_if(releasedBalls_, [](const engine::Ref<Ball>& b) { return !b; });
    releasedBalls_.push_back(ref);
    After(kReleaseWait, [this, ref, then = std::move(then)] {
        Ball* b = ref.get();
        if (!b) return;
        engine::TransformTweens::Scale(b->transform(), 0.0f, kReleaseShrink)
            .SetTarget(this)
            .OnComplete([this, ref, then] {
                if (then) then();
                DestroyBall(ref.get());
            });
    });
}

Hoop* ChallengeModeBase::TakeHoop() {
    if (isGameOver_) return nullptr;
    HoopsManager* hoops = HoopsManager::Instance();
    if (!hoops) return nullptr;
    bool left = direction_ == DIRECTION_LEFT;
    Hoop* hoop = left ? hoops->GetNextLeft() : hoops->GetNextRight();
    if (!hoop) {
        engine::Log::Warning(std::string("Challenge mode: no free hoop on the ") + (left ? "left" : "right") +
                             "; trying again next frame");
        After(0, [this] { CreateHoop(); });
        return nullptr;
    }
    // A hoop freed while it was still leaving must not finish that exit now that it is back in play.
    engine::Tweens::Kill(hoop);
    engine::Tweens::Kill(&hoop->transform());
    hoop->object().SetActive(true);
    hoop->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    return hoop;
}

void ChallengeModeBase::PlaceHoop(Hoop* hoop, float startY) {
    float side = direction_ == DIRECTION_LEFT ? -1.0f : 1.0f;
    hoop->transform().SetPosition({side * kHoopStartX, startY, 0});
    if (HoopsManager* hoops = HoopsManager::Instance()) hoop->SetHoopCollider(hoops->HoopNetCollider());
    currentHoop_ = hoop;
    hoop->EnableColliders(true);
}

engine::Tween ChallengeModeBase::SlideHoopIn(Hoop* hoop, float startY, float targetX) {
    PlaceHoop(hoop, startY);
    engine::Tween slide = engine::TransformTweens::MoveX(hoop->transform(), targetX, kSlideInSeconds);
    slide.SetEase(engine::Ease::OutBack);
    return slide;
}

void ChallengeModeBase::SlideInRidingHoop(float startMinY, float startMaxY, float lowY, float highY,
                                          engine::Tween* ride) {
    Hoop* hoop = TakeHoop();
    if (!hoop) return;
    hoop->ResetHoop();
    hoop->DisableJointPhysics();
    float side = direction_ == DIRECTION_LEFT ? -1.0f : 1.0f;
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
    if (hoop) engine::Tweens::Kill(&hoop->transform());
}

engine::Transform* ChallengeModeBase::CameraTransform() {
    UIManager* ui = Screens();
    engine::Camera* camera = ui ? ui->references.mainCamera.get() : nullptr;
    if (!camera) camera = engine::Camera::Main();
    return camera ? &camera->transform() : nullptr;
}

void ChallengeModeBase::RemoveHoop(Hoop* hoop) {
    RemoveHoopAway(hoop);
}

void ChallengeModeBase::RemoveHoopAway(Hoop* hoop, std::function<void()> onSlidOut) {
    if (!hoop) return;
    float target = hoop->transform().Position().x < 0 ? -kHoopOutX : kHoopOutX;
    hoop->DisableBorderCollider();
    engine::Ref<Hoop> ref(hoop);
    Delay(kRemoveNetDelay, hoop, *hoop, [ref] {
        if (Hoop* h = ref.get()) h->RemoveHoopCollider();
    });
    engine::Tween slide = engine::TransformTweens::MoveX(hoop->transform(), target, kRemoveSlideSeconds);
    slide.SetDelay(kRemoveSlideDelay);
    slide.OnComplete([ref, onSlidOut = std::move(onSlidOut)] {
        Hoop* h = ref.get();
        if (!h) return;
        h->EnableColliders(false);
        h->RemoveHoopCollider();
        h->StopBurn();
        if (onSlidOut) onSlidOut();
        Delay(kRemoveRestSeconds, h, *h, [ref] {
            if (Hoop* back = ref.get()) {
                back->SetIsHoopActive(false);
                back->object().SetActive(false);
            }
        });
    });
}

bool ChallengeModeBase::BeginRun() {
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

void ChallengeModeBase::TurnAfterBasket(Hoop* hoop) {
    ChangeDirection();
    ScheduleNextHoop();
    RemoveHoop(hoop);
}

void ChallengeModeBase::RetireScoredBall(Ball* ball, std::function<void()> nextBall) {
    StopBurns(ball);
    currentBall_.reset();
    RetireBall(ball, [this, nextBall = std::move(nextBall)] {
        DetachNetCollider();
        nextBall();
    });
}

void ChallengeModeBase::LoseBall(Ball* ball) {
    StopBurns(ball);
    currentBall_.reset();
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
    isOvertime_ = true;
    if (UIManager* ui = Screens()) ui->ShowTimeOut(false);
    PlaySfx(Sfx::Continue);
}

void ChallengeModeBase::OfferContinueOrEnd() {
    if (isGameOver_) return;
    if (!isOvertime_) {
        if (isAskingRewardedVideo_) return;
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
    isGameOver_ = true;
    nextHoopTween_.Kill();
    if (HoopsManager* hoops = HoopsManager::Instance()) hoops->ResetPool();
    if (Hoop* hoop = currentHoop_.get()) RemoveHoop(hoop);
    StopBurns(currentBall_.get());
    SwishboltChallenge* challenge = Challenge();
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
    nextHoopTween_.Kill();
    if (UIManager* ui = Screens()) ui->InitBurn();
    if (HoopsManager* hoops = HoopsManager::Instance()) hoops->ResetPool();
    if (Hoop* hoop = currentHoop_.get()) {
        engine::Tweens::Kill(hoop);
        engine::Tweens::Kill(&hoop->transform());
        RemoveHoop(hoop);
    }
    StopBurns(currentBall_.get());
    After(kQuitDelay, [] {
        if (UIManager* ui = Screens()) ui->GameQuit();
    });
}

void ChallengeModeBase::LeaveScene(bool showTimerBar) {
    // Nothing of this run may fire once the mode is gone, not even when the screens complete every tween.
    engine::Tweens::Kill(this);
    nextHoopTween_.Kill();
    if (showTimerBar) ShowTimerBar(true);
    StopBurns(currentBall_.get());
    DestroyCurrentBall();
    for (engine::Ref<Ball>& released : releasedBalls_) DestroyBall(released.get());
    releasedBalls_.clear();
    engine::Destroy(&object());
}

}  // namespace swishbolt
