/*
 * Moves the ball by giving it a fresh velocity on each push and judges baskets from trigger
 * events. A basket needs the ball to be falling both when it enters a hoop's enter trigger and
 * when it leaves it, and the hoop must differ from the last one scored. The time since the first
 * panel contact decides whether it was a swish, and the game manager gets the verdict. Looks are
 * left to the BallSkin, while isBurning_ here decides which fire calls reach it.
 */
#include "games/swishbolt/rules/ball.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/physics2d/body2d.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/collision2d.h"
#include "engine/render/trail_renderer.h"
#include "engine/time/time.h"
#include "games/swishbolt/effects/ball_skin.h"
#include "games/swishbolt/rules/game_manager.h"
#include "games/swishbolt/rules/hoop.h"
#include "games/swishbolt/rules/hoops_manager.h"
#include "games/swishbolt/rules/wall_kinds.h"
#include "games/swishbolt/sound/sound_ids.h"
#include "games/swishbolt/util/delay.h"

namespace swishbolt {
namespace {

constexpr float kTouchSeconds = 0.2f;
constexpr float kNetPauseSeconds = 0.1f;
constexpr float kMaxTorque = 50;
constexpr float kShadowNear = 1.5f;
constexpr float kShadowFar = 0.7f;
constexpr float kShadowRange = 10;

// A whole number in [a, b) or, when b is below a, in (b, a]: both orders of the host's integer range.
int RangeEitherWay(int a, int b) {
    if (b >= a) return engine::Random::Range(a, b);
    // The upper bound is exclusive, so both ends shift by one: a = 0 and b = -50 become Range(-49,
    // 1), which gives -49 to 0.
    return engine::Random::Range(b + 1, a + 1);
}

}  // namespace

void Ball::OnCreate() {
    skin_ = object().GetComponent<BallSkin>();
    if (BallSkin* skin = skin_.get()) skin->InitSkin();
}

void Ball::OnStart() {
    if (engine::Body2D* body = references.rigid2d.get()) {
        // A kinematic body is not pulled down by gravity, so the ball hangs at its start point
        // until the first Throw makes it dynamic.
        body->SetType(engine::BodyType2D::Kinematic);
        body->SetVelocity({0, 0});
        body->SetAngularVelocity(0);
    }
}

void Ball::Throw(glm::vec2 force) {
    engine::Body2D* body = references.rigid2d.get();
    if (!body) return;
    if (body->Type() == engine::BodyType2D::Kinematic) body->SetType(engine::BodyType2D::Dynamic);
    body->AddTorque(static_cast<float>(RangeEitherWay(0, static_cast<int>(-kMaxTorque) * direction_)));
    // Wipes the old motion before the impulse, so a push gives the same launch whether the ball
    // was rising or dropping fast.
    body->SetVelocity({0, 0});
    body->AddForce({force.x * static_cast<float>(direction_), force.y}, engine::ForceMode2D::Impulse);
}

void Ball::FirstImpulse(glm::vec2 force) {
    Throw(references.overrideGameForce ? references.overrideFirstImpulse : force);
    PlaySfx(Sfx::Throw, 0.8f, 0.9f);
}

void Ball::AddImpulse(glm::vec2 force) {
    Throw(references.overrideGameForce ? references.overrideImpulse : force);
    PlaySfx(Sfx::Throw, 0.7f, engine::Random::Range(0.95f, 1.1f));
    if (isBurning_) return;
    BallSkin* skin = skin_.get();
    if (!skin) return;
    skin->Touch();
    // Drops the pending stop of an earlier tap. With taps at 0 and 0.15 s the effect ends at 0.35
    // s; without this the first delay would cut it off at 0.2 s.
    touchTween_.Kill();
    touchTween_ = Delay(kTouchSeconds, this, *this, [this] {
        if (BallSkin* s = skin_.get()) s->StopTouch();
    });
}

void Ball::OnUpdate() {
    PlaceShadow();
}

void Ball::PlaceShadow() {
    engine::Object* shadow = references.shadow.get();
    if (!shadow) return;
    glm::vec3 p = transform().Position();
    engine::Transform& t = shadow->transform();
    t.SetPosition({p.x, kShadowY, p.z});
    t.SetRotation(glm::quat(1, 0, 0, 0));
    // The shadow sits straight below the ball, so this distance is the ball's height above it. At
    // 5 units k is 0.5 and the scale 1.1; from 10 units on it stays at 0.7.
    float k = std::clamp(glm::length(p - t.Position()) / kShadowRange, 0.0f, 1.0f);
    float s = kShadowNear + (kShadowFar - kShadowNear) * k;
    // The local scale is what is set: the ball itself is never scaled.
    t.SetLocalScale(glm::vec3(s, s, s));
}

bool Ball::IsFalling() const {
    engine::Body2D* body = references.rigid2d.get();
    return body && body->Velocity().y < 0;
}

void Ball::OnTriggerEnter2D(engine::Collider2D& other) {
    const std::string& tag = other.object().Tag();
    if (tag == Hoop::kEnterTag) {
        // A ball coming up through the hoop from below is not marked as entered, so it cannot
        // score on the way out.
        if (IsFalling()) hasEnteredHoop_ = true;
    } else if (tag == Hoop::kZoneTag) {
        // Crossing the zone's edge, in or out, forgets earlier panel contacts, so each approach is
        // judged afresh.
        hasCollisionOccured_ = false;
        firstCollisionTime_ = 0;
    }
}

void Ball::OnCollisionEnter2D(const engine::Collision2D& collision) {
    const std::string& tag = collision.OtherTag();
    float speed = glm::length(collision.relativeVelocity);
    if (tag == Hoop::kPanelTag) {
        // Only the first contact is timed. Later ones do not move the time forward, so a ball that
        // keeps hitting the panel runs out of the swish delay.
        if (!hasCollisionOccured_) {
            hasCollisionOccured_ = true;
            firstCollisionTime_ = engine::Time::TimeSinceStartup();
        }
    }
    if (tag == Hoop::kPanelTag || tag == Hoop::kRimTag) {
        // Dividing by 8 makes a hit at speed 4 pass 0.5, and anything below 1.6 is raised to 0.2.
        PlaySfx(Sfx::Rim, std::clamp(speed / 8.0f, 0.2f, 1.0f));
    } else if (collision.OtherObject().GetComponent<WallGround>() && speed > 1.5f) {
        PlaySfx(Sfx::Bounce, std::clamp(speed / 10.0f, 0.2f, 0.9f));
    }
}

void Ball::OnTriggerExit2D(engine::Collider2D& other) {
    const std::string& tag = other.object().Tag();
    if (tag == Hoop::kZoneTag) {
        hasCollisionOccured_ = false;
        return;
    }
    if (tag != Hoop::kEnterTag) return;
    // Still falling on the way out means the ball went through; one that dipped in and bounced
    // back up does not count.
    if (hasEnteredHoop_ && IsFalling()) {
        Hoop* hoop = other.object().GetComponentInParent<Hoop>(true);
        if (!hoop) {
            engine::Log::Warning("Ball: the HoopEnter trigger '" + other.object().Path() +
                                 "' has no Hoop above it; ignored");
        } else if (hoop != lastHoop_.get()) {
            float now = engine::Time::TimeSinceStartup();
            // A swish is a basket made soon after the first panel contact or without one, for
            // which the time is still 0. With a delay of 0.5 s, a contact 0.3 s earlier passes and
            // one 0.8 s earlier does not.
            bool swish = (now - firstCollisionTime_) < references.perfectShotDelay ||
                         firstCollisionTime_ < std::numeric_limits<float>::min();
            if (GameManager* manager = GameManager::Instance()) manager->OnBallEnterHoop(this, hoop, swish);
            // isBurning_ is read after the manager's call, so a fire lit by this very basket
            // already gets the swish effect.
            if (swish && isBurning_)
                if (BallSkin* skin = skin_.get()) skin->OnSwish();
            lastHoop_ = hoop;
        }
    }
    // Cleared on every exit from the trigger, scored or not, so the next basket needs a new entry
    // from above.
    hasEnteredHoop_ = false;
}

void Ball::UpdateBallDirection(int d) {
    direction_ = d;
    if (BallSkin* skin = skin_.get()) skin->ShowDirection(d);
}

void Ball::SoftBurn() {
    if (BallSkin* skin = skin_.get()) skin->SoftBurn();
}

void Ball::StopSoftBurn() {
    if (BallSkin* skin = skin_.get()) skin->StopSoftBurn();
}

void Ball::StartBurn() {
    // A ball already on fire is left alone, so repeated calls do not restart the effect.
    if (isBurning_) return;
    isBurning_ = true;
    if (BallSkin* skin = skin_.get()) skin->StartBurn();
}

void Ball::StopBurn() {
    if (!isBurning_) return;
    isBurning_ = false;
    if (BallSkin* skin = skin_.get()) skin->StopBurn();
}

void Ball::PauseBurn() {
    if (!isBurning_) return;
    // Only the effect pauses; isBurning_ stays true. A StopBurn during the pause therefore turns
    // the later UnpauseBurn into a no-op.
    if (BallSkin* skin = skin_.get()) skin->PauseBurnEffect();
}

void Ball::UnpauseBurn() {
    if (!isBurning_) return;
    if (BallSkin* skin = skin_.get()) skin->UnpauseBurnEffect();
}

void Ball::TeleportTo(const glm::vec3& position) {
    if (engine::Body2D* body = references.rigid2d.get())
        body->SetPosition({position.x, position.y});
    else
        transform().SetPosition(position);
    // A trail drawn across the whole screen would give the jump away.
    if (auto* trail = object().GetComponentInChildren<engine::TrailRenderer>()) trail->Clear();
    // The state before the jump is remembered, so the delayed call resumes only a fire that was
    // paused here.
    bool wasBurning = isBurning_;
    if (wasBurning) PauseBurn();
    // The net's collision is off for 0.1 s around the jump, then the delayed call turns it on
    // again.
    if (HoopsManager* hoops = HoopsManager::Instance()) hoops->SetNetCollision(false);
    Delay(kNetPauseSeconds, this, *this, [this, wasBurning] {
        if (HoopsManager* hoops = HoopsManager::Instance()) hoops->SetNetCollision(true);
        if (wasBurning) UnpauseBurn();
    });
}

}  // namespace swishbolt
