/*
 * Runs the court for the game modes: it makes and destroys the ball, brings hoops in and out of
 * the pool, and keeps score, direction and the net collider. A basket flips the direction,
 * schedules a hoop for the new side and sends the old one out, in that order. Hoops and balls can
 * vanish while tweens run, so delayed steps hold references and check them first. InitMode must
 * run first, since it looks up the managers; a missing one is tolerated.
 */
#include "games/swishbolt/modes/court_mode.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/cloth/cloth_sphere_collider.h"
#include "engine/resources/templates.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "games/swishbolt/effects/swish_effects.h"
#include "games/swishbolt/rules/ball.h"
#include "games/swishbolt/rules/game_manager.h"
#include "games/swishbolt/rules/hoop.h"
#include "games/swishbolt/rules/hoops_manager.h"
#include "games/swishbolt/rules/walls.h"
#include "games/swishbolt/scene/ball_parameters.h"
#include "games/swishbolt/screens/ui_manager.h"
#include "games/swishbolt/sound/sound_ids.h"
#include "games/swishbolt/util/delay.h"

namespace swishbolt {
namespace {

struct ExitTimes {
    float netDelay;    // until the net lets the ball go
    float slideDelay;  // until the slide starts
    float slideSeconds;
    float restSeconds;  // out of sight before going back to the pool
};

constexpr ExitTimes kAfterBasketExit{0.7f, 0.5f, 0.5f, 2.0f};
constexpr ExitTimes kQuickExit{0.2f, 0.0f, 0.3f, 0.2f};

}  // namespace

int CourtMode::MultiplierPoints(int multiplier) {
    // Each step doubles the points: multiplier 0 gives 1, 1 gives 2 and 3 gives 8.
    return 1 << multiplier;
}

float CourtMode::DrainAfterBasket(float speed) {
    return std::clamp(speed + kTimerSpeedIncrease, 0.0f, kMaxTimerSpeed);
}

float CourtMode::DrainAfterContinue(float speed) {
    // Halves the drain but never below 1, so a speed of 1.6 becomes 1 and not 0.8.
    return std::clamp(speed * 0.5f, 1.0f, kMaxTimerSpeed);
}

void CourtMode::InitMode() {
    screens_ = UIManager::Instance();
    hoops_ = HoopsManager::Instance();
    manager_ = GameManager::Instance();
    std::string missing;
    if (!screens_) missing += " UIManager";
    if (!hoops_) missing += " HoopsManager";
    if (!manager_) missing += " GameManager";
    if (!missing.empty())
        engine::Log::Warning("Court: the scene has no" + missing + "; this run plays without it");
    // Comes last, because resetting already uses the screens, walls and hoops found above.
    ResetRun();
}

engine::ClothSphereCollider* CourtMode::NetCollider() const {
    HoopsManager* hoops = Hoops();
    return hoops ? hoops->HoopNetCollider() : nullptr;
}

bool CourtMode::TappedThisFrame() const {
    if (!engine::Input::PointerDown()) return false;
    GameManager* manager = Manager();
    // Without a GameManager nothing can tell whether the press hit a button, so every press counts
    // as a tap on the court.
    return !manager || !manager->IsPointerOverUIObject(engine::Input::PointerPosition());
}

void CourtMode::SetScore(int s) {
    score_ = s;
    if (UIManager* ui = Screens()) ui->SetScore(s);
}

engine::Tween CourtMode::After(float seconds, std::function<void()> callback) {
    return Delay(seconds, this, *this, std::move(callback));
}

void CourtMode::ScheduleNextHoop() {
    // At most one hoop is pending: scheduling again restarts the wait instead of adding a second
    // hoop.
    nextHoopTween_.Kill();
    nextHoopTween_ = After(kNextHoopDelay, [this] { CreateHoop(); });
}

void CourtMode::CancelNextHoop() {
    nextHoopTween_.Kill();
}

void CourtMode::ChangeDirection() {
    SetDirection(direction_ == DIRECTION_LEFT ? DIRECTION_RIGHT : DIRECTION_LEFT);
}

void CourtMode::SetDirection(int d) {
    direction_ = d;
    ApplySide(d, d);
}

void CourtMode::ApplySide(int wallSide, int pushSide) {
    // Exactly one of the two walls is enabled, the left one for DIRECTION_LEFT.
    if (Walls* walls = ModeWalls())
        walls->EnableWalls(wallSide == DIRECTION_LEFT, wallSide != DIRECTION_LEFT);
    if (Ball* ball = currentBall_.get()) ball->UpdateBallDirection(pushSide);
}

Ball* CourtMode::MakeBall(const glm::vec3& position, const glm::quat& rotation, engine::Object* parent) {
    const BallParameters* skin = BallSkin();
    if (!skin || !skin->BallTemplate) {
        engine::Log::Error("Court: the ball of this run has no template; no ball made");
        return nullptr;
    }
    engine::Object* o = engine::Instantiate(*skin->BallTemplate, position, rotation);
    Ball* ball = o ? o->GetComponent<Ball>() : nullptr;
    if (!ball) {
        engine::Log::Error("Court: the ball template of '" + skin->Id + "' made no Ball");
        // The clone is already in the scene, so it is removed before giving up.
        if (o) engine::Destroy(o);
        return nullptr;
    }
    if (parent) o->transform().SetParent(&parent->transform(), true);
    // An earlier ball is only forgotten here, not destroyed; the caller has to deal with it first.
    currentBall_ = ball;
    return ball;
}

Ball* CourtMode::MakeBallAt(const engine::Object* start) {
    glm::vec3 at = start ? start->transform().Position() : glm::vec3(0.0f);
    glm::quat turn = start ? start->transform().Rotation() : glm::quat(1, 0, 0, 0);
    return MakeBall(at, turn);
}

void CourtMode::AttachNetCollider(Ball* ball) {
    engine::ClothSphereCollider* sphere = ball ? NetCollider() : nullptr;
    if (!sphere) return;
    engine::Transform& t = sphere->transform();
    t.SetParent(&ball->transform(), false);
    // Centred on the ball at local scale 1, the sphere takes on the ball's own position and size.
    t.SetLocalPosition(glm::vec3(0.0f));
    t.SetLocalScale(glm::vec3(1.0f));
}

void CourtMode::DetachNetCollider() {
    if (engine::ClothSphereCollider* sphere = NetCollider()) {
        sphere->transform().SetParent(nullptr);
        // Resets the scale so that nothing of the ball's size stays with the free collider.
        sphere->transform().SetLocalScale(glm::vec3(1.0f));
    }
}

void CourtMode::DestroyBall(Ball* ball) {
    if (!ball) return;
    engine::ClothSphereCollider* sphere = NetCollider();
    // A collider still hanging on the ball would be destroyed with it, and later balls would have
    // none. One that has moved to another ball is left alone.
    if (sphere && sphere->transform().IsChildOf(&ball->transform())) DetachNetCollider();
    // Tweens on the ball and on its transform have separate targets, so both are killed before the
    // object goes.
    engine::Tweens::Kill(ball);
    engine::Tweens::Kill(&ball->transform());
    engine::Destroy(&ball->object());
}

void CourtMode::DestroyCurrentBall() {
    DestroyBall(currentBall_.get());
    currentBall_.reset();
}

void CourtMode::StopBurns(Ball* ball) {
    if (!ball) return;
    ball->StopBurn();
    ball->StopSoftBurn();
}

Hoop* CourtMode::NextFreeHoop() {
    HoopsManager* hoops = Hoops();
    if (!hoops) return nullptr;
    bool left = direction_ == DIRECTION_LEFT;
    Hoop* hoop = left ? hoops->GetNextLeft() : hoops->GetNextRight();
    if (!hoop) {
        engine::Log::Warning(std::string("Court: no free hoop on the ") + (left ? "left" : "right") +
                             "; trying again next frame");
        return nullptr;
    }
    // A hoop freed while it was still leaving must not finish that exit now that it is back in play.
    engine::Tweens::Kill(hoop);
    engine::Tweens::Kill(&hoop->transform());
    // The end of SlideHoopOut switched the object off, and a hoop may still carry the turn of its
    // last use.
    hoop->object().SetActive(true);
    hoop->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    return hoop;
}

// The hoop must not be null. It starts beyond its side at x -kHoopStartX or kHoopStartX and
// becomes the current hoop before it has slid in.
void CourtMode::PlaceHoop(Hoop* hoop, float startY) {
    float side = direction_ == DIRECTION_LEFT ? -1.0f : 1.0f;
    hoop->transform().SetPosition({side * kHoopStartX, startY, 0});
    hoop->SetHoopCollider(NetCollider());
    currentHoop_ = hoop;
    hoop->EnableColliders(true);
}

engine::Tween CourtMode::SlideHoopIn(Hoop* hoop, float startY, float targetX) {
    PlaceHoop(hoop, startY);
    engine::Tween slide = engine::TransformTweens::MoveX(hoop->transform(), targetX, kSlideInSeconds);
    // OutBack overshoots the target a little and then settles on it. The slide is returned so that
    // callers can add what follows.
    slide.SetEase(engine::Ease::OutBack);
    return slide;
}

void CourtMode::RemoveHoop(Hoop* hoop) {
    SlideHoopOut(hoop);
}

void CourtMode::SlideHoopOut(Hoop* hoop, HoopExit exit, std::function<void()> onSlidOut) {
    if (!hoop) return;
    const ExitTimes& times = exit == HoopExit::Quick ? kQuickExit : kAfterBasketExit;
    // The exit side comes from where the hoop stands, not from the direction of play, which a
    // basket has already flipped. A hoop at exactly x 0 leaves to the right.
    float target = hoop->transform().Position().x < 0 ? -kHoopOutX : kHoopOutX;
    hoop->DisableBorderCollider();
    engine::Ref<Hoop> ref(hoop);
    // This delay belongs to the hoop, not to the mode, so it outlasts the mode and ends when
    // NextFreeHoop takes the hoop back into play.
    Delay(times.netDelay, hoop, *hoop, [ref] {
        if (Hoop* h = ref.get()) h->RemoveHoopCollider();
    });
    engine::Tween slide = engine::TransformTweens::MoveX(hoop->transform(), target, times.slideSeconds);
    if (times.slideDelay > 0) slide.SetDelay(times.slideDelay);
    float rest = times.restSeconds;
    slide.OnComplete([ref, rest, onSlidOut = std::move(onSlidOut)] {
        Hoop* h = ref.get();
        if (!h) return;
        h->EnableColliders(false);
        h->RemoveHoopCollider();
        h->StopBurn();
        // Runs when the hoop is out of sight but before the rest, so a mode can undo its own
        // changes before the hoop is reused.
        if (onSlidOut) onSlidOut();
        Delay(rest, h, *h, [ref] {
            if (Hoop* back = ref.get()) {
                // Only now does the hoop count as free, so the pool cannot hand it out while it is
                // leaving or resting.
                back->SetIsHoopActive(false);
                back->object().SetActive(false);
            }
        });
    });
}

void CourtMode::TurnAfterBasket(Hoop* hoop) {
    // The direction changes first, since the scheduled CreateHoop picks its side from it.
    ChangeDirection();
    ScheduleNextHoop();
    RemoveHoop(hoop);
}

void CourtMode::StartBasket(Ball* ball, Hoop* hoop) {
    // Has to be read before ScoreWithMultiplier stops the burn of a ball that did not swish.
    if (ball->IsBurning()) hoop->Burn();
    TurnAfterBasket(hoop);
}

void CourtMode::ShowPointsLater(int value) {
    After(kNextHoopDelay, [this, value] {
        if (UIManager* ui = Screens()) ui->ShowScorePlus(kScorePlusPosition, value);
    });
}

int CourtMode::ScoreWithMultiplier(Ball* ball, Hoop* hoop, bool swish) {
    StartBasket(ball, hoop);
    UIManager* ui = Screens();
    // The multiplier this basket would reach, held at the cap. It is stored only for a swish,
    // after the old value has been compared below.
    int next = std::min(multiplier_ + 1, kMaxMultiplier);
    if (swish) {
        ShowSwish(*ball, *hoop, next, kMaxMultiplier, BallSkin(), ui);
        ++perfectChain_;
    } else {
        // A basket that is no swish falls back to multiplier 0 and so is worth 1 point.
        multiplier_ = 0;
        perfectChain_ = 0;
        StopBurns(ball);
    }
    if (ui) ui->SetChainPerfect(perfectChain_);
    // After time is up a basket lifts the vignette, except for a swish at the top multiplier.
    if (TimeIsUp() && !(swish && next == kMaxMultiplier) && ui) ui->Vignette(false);
    if (swish) {
        // True only for the swish that reaches the cap. Further swishes start from the cap, so
        // they do not count as catching fire again.
        bool caughtFire = multiplier_ == kMaxMultiplier - 1 && next == kMaxMultiplier;
        multiplier_ = next;
        if (ui) ui->ShowPerfect(ball->transform().Position(), multiplier_, caughtFire);
        // The number appears only after kNextHoopDelay, leaving room for the swish display; a
        // plain basket shows its point at once.
        ShowPointsLater(MultiplierPoints(multiplier_));
        // The last argument rises by 0.08 per step, so it is 1.16 at multiplier 2.
        PlaySfx(caughtFire ? Sfx::Fire : Sfx::Swish, 1.0f, 1.0f + 0.08f * static_cast<float>(multiplier_));
    } else {
        if (ui) ui->ShowScorePlus(kScorePlusPosition, MultiplierPoints(multiplier_));
        PlaySfx(Sfx::Basket);
    }
    // Two swishes in a row from multiplier 0 add 2 and then 4, if the cap allows it. The same
    // amount is returned, so a mode can credit it to the challenge.
    SetScore(score_ + MultiplierPoints(multiplier_));
    return MultiplierPoints(multiplier_);
}

}  // namespace swishbolt
