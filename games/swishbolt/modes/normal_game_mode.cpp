#include "games/swishbolt/modes/normal_game_mode.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "engine/render/cloth/cloth_sphere_collider.h"
#include "engine/resources/templates.h"
#include "engine/time/time.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "games/swishbolt/effects/swish_effects.h"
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

constexpr float kSlideInSeconds = 0.5f;
constexpr float kRemoveNetDelay = 0.7f;
constexpr float kRemoveSlideDelay = 0.5f;
constexpr float kRemoveSlideSeconds = 0.5f;
constexpr float kRemoveRestSeconds = 2.0f;
constexpr float kQuickNetDelay = 0.2f;
constexpr float kQuickSlideSeconds = 0.3f;
constexpr float kQuickRestSeconds = 0.2f;

UIManager* Ui() {
    return UIManager::Instance();
}

BallParameters* CurrentSkin() {
    InventoryManager* inventory = InventoryManager::Instance();
    return inventory ? inventory->CurrentBallParameters() : nullptr;
}

}  // namespace

void NormalGameMode::DetachNetCollider() {
    HoopsManager* hoops = HoopsManager::Instance();
    if (!hoops) return;
    if (engine::ClothSphereCollider* sphere = hoops->HoopNetCollider())
        sphere->transform().SetParent(nullptr);
}

void NormalGameMode::DestroyBall() {
    if (Ball* ball = currentBall_.get()) {
        DetachNetCollider();
        engine::Tweens::Kill(ball);
        engine::Destroy(&ball->object());
    }
    currentBall_.reset();
}

void NormalGameMode::InitMode() {
    DetachNetCollider();
    DestroyBall();
    perfectChain_ = 0;
    if (UIManager* ui = Ui()) ui->SetChainPerfect(0);
    multiplier_ = 0;
    timerSpeedMultiplier_ = 1;
    lastPointTime_ = -1;
    SetTimer(timerStart);
    SetScore(0);
    SetDirection(DIRECTION_RIGHT);
    maxSwishCombo_ = swishCombo_ = totalSwish_ = totalHoop_ = 0;
    hasGameStarted_ = isGameOver_ = isOvertime_ = isAskingRewardedVideo_ = false;
    hoopRequestPending_ = false;
    scoreRequiredForTimer_ = 0;
    bestScore_ = engine::Prefs::GetInt(GameManager::kBestKey, 0);
    if (UIManager* ui = Ui()) ui->SetBestScore(bestScore_);
}

void NormalGameMode::MakeBall() {
    BallParameters* skin = CurrentSkin();
    engine::Object* start = references.ballStartPosition.get();
    if (!skin || !skin->BallTemplate) {
        engine::Log::Error("NormalGameMode: the selected skin has no ball template");
        return;
    }
    glm::vec3 at = start ? start->transform().Position() : glm::vec3(0.0f);
    glm::quat turn = start ? start->transform().Rotation() : glm::quat(1, 0, 0, 0);
    engine::Object* o = engine::Instantiate(*skin->BallTemplate, at, turn);
    Ball* ball = o ? o->GetComponent<Ball>() : nullptr;
    if (!ball) {
        engine::Log::Error("NormalGameMode: the ball template of skin '" + skin->Id + "' made no Ball");
        if (o) engine::Destroy(o);
        return;
    }
    currentBall_ = ball;
    ball->UpdateBallDirection(direction_);
    if (HoopsManager* hoops = HoopsManager::Instance())
        if (engine::ClothSphereCollider* sphere = hoops->HoopNetCollider()) {
            sphere->transform().SetParent(&ball->transform(), false);
            sphere->transform().SetLocalPosition(glm::vec3(0.0f));
        }
}

void NormalGameMode::ScheduleThrow() {
    Delay(kThrowDelay, this, *this, [this] {
        if (Ball* ball = currentBall_.get()) ball->FirstImpulse(references.firstImpulseForce);
        CreateHoop();
    });
}

void NormalGameMode::GameStart() {
    if (hasGameStarted_) return;
    startTime_ = engine::Time::TimeSinceStartup();
    hasGameStarted_ = true;
    if (UIManager* ui = Ui()) ui->GameStart();
    MakeBall();
    ScheduleThrow();
}

void NormalGameMode::OnUpdate() {
    if (hoopRequestPending_) {
        hoopRequestPending_ = false;
        CreateHoop();
    }
    UpdateTimer();
    if (timer_ > 0 && engine::Input::PointerDown() && currentBall_ && hasGameStarted_) {
        GameManager* manager = GameManager::Instance();
        if (!manager || !manager->IsPointerOverUIObject(engine::Input::PointerPosition()))
            currentBall_->AddImpulse(references.impulseForce);
    }
}

void NormalGameMode::UpdateTimer() {
    if (hasGameStarted_ && score_ > scoreRequiredForTimer_)
        SetTimer(timer_ - engine::Time::DeltaTime() * timerSpeedMultiplier_);
}

void NormalGameMode::SetTimer(float t) {
    if (t <= 0 && timer_ > 0) {
        if (UIManager* ui = Ui()) {
            ui->ShowTimeOut(true);
            if (multiplier_ < kMaxMultiplier) ui->Vignette(true);
        }
        if (hasGameStarted_) PlaySfx(Sfx::TimeOut);
    }
    timer_ = std::clamp(t, 0.0f, timerStart);
    if (UIManager* ui = Ui()) ui->SetTimer(timer_, timerStart);
}

void NormalGameMode::SetScore(int s) {
    score_ = s;
    if (UIManager* ui = Ui()) ui->SetScore(s);
}

void NormalGameMode::OnScoring(Ball* ball, Hoop* hoop, bool swish) {
    if (isGameOver_ || !ball || !hoop) return;
    if (ball->IsBurning()) hoop->Burn();
    ChangeDirection();
    nextHoopTween_.Kill();
    nextHoopTween_ = Delay(kNextHoopDelay, this, *this, [this] { CreateHoop(); });
    RemoveHoop(hoop, true);

    BallParameters* skin = CurrentSkin();
    UIManager* ui = Ui();
    if (swish) {
        ShowSwish(*ball, *hoop, std::clamp(multiplier_ + 1, 0, kMaxMultiplier), kMaxMultiplier, skin, ui);
        ++perfectChain_;
    } else {
        multiplier_ = 0;
        perfectChain_ = 0;
        ball->StopBurn();
        ball->StopSoftBurn();
    }
    if (ui) ui->SetChainPerfect(perfectChain_);
    if (std::clamp(multiplier_ + 1, 0, kMaxMultiplier) < kMaxMultiplier &&
        timer_ < std::numeric_limits<float>::min())
        if (ui) ui->Vignette(false);

    glm::vec3 ballAt = ball->transform().Position();
    if (swish) {
        ++swishCombo_;
        ++totalSwish_;
        maxSwishCombo_ = std::max(maxSwishCombo_, swishCombo_);
        int old = multiplier_;
        multiplier_ = std::clamp(old + 1, 0, kMaxMultiplier);
        bool caughtFire = old == 2 && multiplier_ == kMaxMultiplier;
        if (ui) ui->ShowPerfect(ballAt, multiplier_, caughtFire);
        int value = MultiplierPoints(multiplier_);
        Delay(kNextHoopDelay, this, *this, [value] {
            if (UIManager* u = Ui()) u->ShowScorePlus(kScorePlusPosition, value);
        });
        PlaySfx(caughtFire ? Sfx::Fire : Sfx::Swish, 1.0f, 1.0f + 0.08f * static_cast<float>(multiplier_));
    } else {
        if (ui) ui->ShowScorePlus(kScorePlusPosition, MultiplierPoints(multiplier_));
        swishCombo_ = 0;
        PlaySfx(Sfx::Basket);
    }
    SetScore(score_ + MultiplierPoints(multiplier_));
    lastPointTime_ = engine::Time::TimeSinceStartup();
    SetTimer(timerStart);
    timerSpeedMultiplier_ = std::clamp(timerSpeedMultiplier_ + timerSpeedIncrease, 0.0f, kMaxTimerSpeed);
    if (ui) ui->ShowTimeOut(false);
    ++totalHoop_;
}

void NormalGameMode::ChangeDirection() {
    SetDirection(direction_ == DIRECTION_LEFT ? DIRECTION_RIGHT : DIRECTION_LEFT);
}

void NormalGameMode::SetDirection(int d) {
    direction_ = d;
    if (Walls* walls = references.walls.get()) walls->EnableWalls(d == DIRECTION_LEFT, d != DIRECTION_LEFT);
    if (Ball* ball = currentBall_.get()) ball->UpdateBallDirection(d);
}

void NormalGameMode::CreateHoop() {
    HoopsManager* hoops = HoopsManager::Instance();
    if (!hoops) return;
    bool left = direction_ == DIRECTION_LEFT;
    Hoop* hoop = left ? hoops->GetNextLeft() : hoops->GetNextRight();
    if (!hoop) {
        engine::Log::Warning(std::string("NormalGameMode: no free hoop on the ") + (left ? "left" : "right") +
                             "; trying again next frame");
        hoopRequestPending_ = true;
        return;
    }
    // A hoop freed while it was still leaving must not finish that exit now that it is back in play.
    engine::Tweens::Kill(hoop);
    engine::Tweens::Kill(&hoop->transform());
    hoop->object().SetActive(true);
    hoop->ResetHoop();
    float side = left ? -1.0f : 1.0f;
    hoop->transform().SetPosition({side * kHoopStartX, engine::Random::Range(0.0f, kHoopMaxY), 0});
    hoop->SetHoopCollider(hoops->HoopNetCollider());
    engine::TransformTweens::MoveX(hoop->transform(), side * kHoopInX, kSlideInSeconds)
        .SetEase(engine::Ease::OutBack);
    currentHoop_ = hoop;
    hoop->EnableColliders(true);
}

void NormalGameMode::RemoveHoop(Hoop* hoop, bool delay) {
    if (!hoop) return;
    float target = hoop->transform().Position().x < 0 ? -kHoopOutX : kHoopOutX;
    hoop->DisableBorderCollider();
    engine::Ref<Hoop> ref(hoop);
    Delay(delay ? kRemoveNetDelay : kQuickNetDelay, hoop, *hoop, [ref] {
        if (Hoop* h = ref.get()) h->RemoveHoopCollider();
    });
    float rest = delay ? kRemoveRestSeconds : kQuickRestSeconds;
    engine::Tween slide = engine::TransformTweens::MoveX(hoop->transform(), target,
                                                         delay ? kRemoveSlideSeconds : kQuickSlideSeconds);
    if (delay) slide.SetDelay(kRemoveSlideDelay);
    slide.OnComplete([ref, rest] {
        Hoop* h = ref.get();
        if (!h) return;
        h->EnableColliders(false);
        h->RemoveHoopCollider();
        h->StopBurn();
        Delay(rest, h, *h, [ref] {
            if (Hoop* back = ref.get()) {
                back->SetIsHoopActive(false);
                back->object().SetActive(false);
            }
        });
    });
}

void NormalGameMode::OnTouchGround(Ball*) {
    if (isGameOver_ || timer_ > 0) return;
    if (isOvertime_) {
        if (GameManager* manager = GameManager::Instance()) manager->GameOver();
        return;
    }
    if (isAskingRewardedVideo_) return;
    isAskingRewardedVideo_ = true;
    if (!AdManager::HasRewardedVideoReady()) return;
    if (Ball* ball = currentBall_.get()) {
        ball->StopBurn();
        ball->StopSoftBurn();
    }
    DestroyBall();
    RemoveHoop(currentHoop_.get(), true);
    if (UIManager* ui = Ui()) ui->ShowRewardedVideoPrompt();
}

void NormalGameMode::OnAcceptRewardedVideo() {
    MakeBall();
    ScheduleThrow();
    isOvertime_ = true;
    timerSpeedMultiplier_ = std::clamp(timerSpeedMultiplier_ * 0.5f, 1.0f, kMaxTimerSpeed);
    scoreRequiredForTimer_ = score_;
    SetTimer(timerStart);
    if (UIManager* ui = Ui()) ui->ShowTimeOut(false);
}

void NormalGameMode::OnDeclineRewardedVideo() {
    if (GameManager* manager = GameManager::Instance()) manager->GameOver();
}

void NormalGameMode::GameOver() {
    if (isGameOver_) return;
    isGameOver_ = true;
    if (HoopsManager* hoops = HoopsManager::Instance()) hoops->ResetPool();
    UIManager* ui = Ui();
    if (ui) ui->ShowTimeOut(false);
    if (Ball* ball = currentBall_.get()) {
        ball->StopBurn();
        ball->StopSoftBurn();
    }
    if (Hoop* hoop = currentHoop_.get()) RemoveHoop(hoop, true);
    hasGameStarted_ = false;
    if (ui) ui->SetChainPerfect(0);
    if (InventoryManager* inventory = InventoryManager::Instance()) inventory->AddGameWithCurrentSkin();
    if (score_ > bestScore_) {
        bestScore_ = score_;
        engine::Prefs::SetInt(GameManager::kBestKey, score_);
    }
    if (ui) ui->SetBestScore(bestScore_);
    PlaySfx(Sfx::GameOver);
    if (ui) {
        if (!isOvertime_ && AdManager::HasRewardedVideoReady())
            ui->GameQuit();
        else
            ui->GameOver();
    }
    if (GameManager* manager = GameManager::Instance()) manager->EndDefaultGame();
}

void NormalGameMode::GameExit() {
    if (isGameOver_) return;
    hasGameStarted_ = false;
    isGameOver_ = true;
    UIManager* ui = Ui();
    if (ui) ui->InitBurn();
    if (HoopsManager* hoops = HoopsManager::Instance()) hoops->ResetPool();
    if (Hoop* hoop = currentHoop_.get()) {
        engine::Tweens::Kill(hoop);
        engine::Tweens::Kill(&hoop->transform());
        RemoveHoop(hoop, false);
    }
    nextHoopTween_.Kill();
    if (Ball* ball = currentBall_.get()) {
        ball->StopBurn();
        ball->StopSoftBurn();
    }
    Delay(kQuitDelay, this, *this, [] {
        if (UIManager* u = Ui()) u->GameQuit();
    });
}

void NormalGameMode::DestroyMode() {
    // Nothing of this run may fire once the mode is gone, not even when the screens complete every tween.
    engine::Tweens::Kill(this);
    nextHoopTween_.Kill();
    hoopRequestPending_ = false;
    DestroyBall();
    object().SetActive(false);
}

}  // namespace swishbolt
