/*
 * Runs a hoop through its life: taken from the pool it is a faint ghost with a random shape and
 * its colliders off, then Activate makes it solid and live, and Pass fades it out until it goes
 * back to the pool. Challenge courses overwrite the random shape through SetFromAbstract before
 * the hoop is activated. Passing a hoop also activates the one linked after it, so the links must
 * be set in course order. Sliding hoops add a track to this and turn round at its ends.
 */
#pragma once
// Template bodies of Hoop<T> and MovingHoop<T>; included by hoop.h only.

#include <cmath>

#include "engine/core/transform.h"
#include "engine/time/time.h"
#include "games/skyhoop/challenges/challenge.h"
#include "games/skyhoop/course/hoop_effects.h"
#include "games/skyhoop/state/app.h"
#include "games/skyhoop/state/parameters.h"

namespace skyhoop {

template <class T>
void Hoop<T>::OnNewGame(Challenge* challenge) {
    currentChallenge = challenge;
}

// Undoes what the last use left behind: a running fade, the dissolve, the link to the next hoop
// and the grown net. SetRandom is virtual, so a sliding hoop also gets its slider set up here.
template <class T>
void Hoop<T>::OnEnabled() {
    this->StopAllRoutines();
    SetDissolve(0);
    next = nullptr;
    live = false;
    SetRingAlpha(kGhostAlpha);
    SetRingShown(true);
    SetRandom();
    if (net) {
        glm::vec3 s = net->transform().LocalScale();
        net->transform().SetLocalScale({s.x, 0.5f, s.z});
    }
}

template <class T>
void Hoop<T>::OnDisabled() {
    SetRingShown(false);
    SetCollidersOn(false);
    live = false;
}

template <class T>
void Hoop<T>::Activate() {
    SetRingAlpha(1);
    SetCollidersOn(true);
    live = true;
}

template <class T>
void Hoop<T>::Pass(int swish) {
    // The colliders go off first, so the fading ring no longer meets the ball.
    SetCollidersOn(false);
    live = false;
    this->StartRoutine(FadeOut(swish > 3));
    if (IHoop* following = next.get()) following->Activate();
    if (Challenge* c = currentChallenge.get(); c && source) c->TriggerAbstractHoop(*source);
    PlaySwishEffects(swish, net ? net->transform().Position() : this->transform().Position(),
                     swishParticles.get());
}

// Uses the front sprite's alpha as the fade's progress. It falls by 2 a second, so a solid ring is
// gone in about half a second: at a step of 0.02 s it loses 0.04 each time. The hoop is disabled
// on the step after alpha reaches 0, or at once if there is no front sprite.
template <class T>
bool Hoop<T>::FadeStep(bool burn) {
    if (FrontAlpha() <= 0) {
        Disable();
        return false;
    }
    float dt = engine::Time::DeltaTime();
    float a = std::clamp(FrontAlpha() - 2 * dt, 0.0f, 1.0f);
    SetRingAlpha(a);
    if (burn) SetDissolve(1 - a);
    if (net) net->transform().SetLocalScale(net->transform().LocalScale() + glm::vec3(dt));
    return true;
}

template <class T>
engine::Routine Hoop<T>::FadeOut(bool burn) {
    while (FadeStep(burn)) co_await engine::WaitFrame();
}

template <class T>
void Hoop<T>::SetRandom() {
    float k = std::min(Parameters::SampleParameter(Parameters::kHoopAngle), 1.0f);
    float tilt = HoopAngle(k, engine::Random::Value());
    if (hoop) hoop->transform().SetEulerAngles({0, 0, tilt});
    SetWidth(Parameters::SampleParameter(Parameters::kHoopWidth));
    if (trigger) trigger->transform().SetLocalPosition({kTriggerDistance, 0, 0});
}

template <class T>
void Hoop<T>::SetFromAbstract(const AbstractHoop& a) {
    source = a;
    if (hoop) hoop->transform().SetEulerAngles({0, 0, a.angle});
    SetWidth(a.width);
    if (trigger)
        trigger->transform().SetLocalPosition({a.fromRight ? -kTriggerDistance : kTriggerDistance, 0, 0});
}

template <class T>
void MovingHoop<T>::OnUpdate() {
    if (App::GetState() == App::State::Pause || !this->hoop) return;
    MoveHoop(factor);
    float p = GetMovingParameter();
    // Turns only when moving outwards past the end. With bound 2 and the ring at 2.03, factor 1
    // becomes -1; if the next frame still finds it at 2.01, the negative factor keeps it from
    // flipping back.
    if ((factor > 0 && p > bound) || (factor <= 0 && p < -bound)) factor = -factor;
}

template <class T>
void MovingHoop<T>::OnEnabled() {
    Hoop<T>::OnEnabled();
    if (line) line->SetEnabled(true);
}

template <class T>
void MovingHoop<T>::OnDisabled() {
    Hoop<T>::OnDisabled();
    if (line) {
        line->SetEnabled(false);
        // The fade has dimmed the track, so its half alpha is put back for the next use.
        line->SetColor(line->GetColor().WithAlpha(0.5f));
    }
}

template <class T>
engine::Routine MovingHoop<T>::FadeOut(bool burn) {
    while (this->FadeStep(burn)) {
        if (line) line->SetColor(line->GetColor().WithAlpha(this->FrontAlpha()));
        co_await engine::WaitFrame();
    }
}

template <class T>
void MovingHoop<T>::SetUpSlider(bool fromChallenge, const AbstractHoop* a) {
    if (!this->hoop || !slider) return;
    // Hands the ring's tilt to the slider and then zeroes the ring's own, so the ring slides along
    // the tilted axis. The tilt must be read before it is cleared.
    slider->transform().SetRotation(this->hoop->transform().Rotation());
    this->hoop->transform().SetLocalEulerAngles({0, 0, 0});
    bound = fromChallenge ? a->bound : 2;
    if (line) {
        glm::vec3 s = line->transform().LocalScale();
        // The track reaches half a unit past both turning points: bound 2 gives a length of 5.
        line->transform().SetLocalScale({s.x, 2 * bound + 1, s.z});
    }
    float alpha = line ? line->transform().EulerAngles().z : 0;
    // Keeps the side trigger clear of the track's sideways reach. With bound 2, a line at 90
    // degrees reaches 2.5 and puts the trigger at 5.5; one at 0 degrees uses the minimum of 2 and
    // gives 5.
    float side = 3 + std::max(2.0f, (bound + 0.5f) * std::abs(std::sin(glm::radians(alpha))));
    if (fromChallenge && a->fromRight) side = -side;
    if (this->trigger) this->trigger->transform().SetLocalPosition({side, 0, 0});
    float speed = fromChallenge ? a->speed : Parameters::SampleParameter(Parameters::kMovingHoopSpeed);
    // Any direction other than "random", "up" or "right" starts the ring the negative way.
    if (!fromChallenge || a->startDirection == "random")
        factor = engine::Random::Value() <= 0.5f ? -speed : speed;
    else if (a->startDirection == "up" || a->startDirection == "right")
        factor = speed;
    else
        factor = -speed;
    float rate = 2 * engine::Random::Value() - 1;
    // A start position below -999 counts as not given and keeps the random rate. The rate is a
    // share of bound: 0.5 with bound 2 starts the ring at 1.
    if (fromChallenge && a->startPosition >= -999) rate = a->startPosition;
    SetStartPosition(rate);
}

template <class T>
void MovingHoop<T>::SetRandom() {
    Hoop<T>::SetRandom();
    SetUpSlider(false, nullptr);
}

// The base call must come first: it sets the ring's tilt, which SetUpSlider then moves to the
// slider.
template <class T>
void MovingHoop<T>::SetFromAbstract(const AbstractHoop& a) {
    Hoop<T>::SetFromAbstract(a);
    SetUpSlider(true, &a);
}

}  // namespace skyhoop
