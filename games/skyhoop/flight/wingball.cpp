/*
 * Flies the ball and turns its contacts into game events. Flaps set the body's velocity, triggers
 * report passed hoops, losses and the finish through Neuron, and collisions handle sound and rim
 * touches. The two halves meet in lastHoopCollided: a rim touch stores the hoop there, and leaving
 * its trigger reads it to tell a clean pass from a touched one. The game event handlers freeze,
 * place and release the ball between runs, and the current challenge, if there is one, replaces
 * the sampled speed parameters.
 */
#include "games/skyhoop/flight/wingball.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/physics2d/body2d.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/collision2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/time/time.h"
#include "games/skyhoop/challenges/challenge.h"
#include "games/skyhoop/course/finish_line.h"
#include "games/skyhoop/course/hoop_spawner.h"
#include "games/skyhoop/data/stats.h"
#include "games/skyhoop/flight/wingball_animation.h"
#include "games/skyhoop/state/app.h"
#include "games/skyhoop/state/parameters.h"

namespace skyhoop {
namespace {

float HostTime() {
    return engine::Time::TimeSinceStartup();
}

float Sign(float v) {
    return v >= 0 ? 1.0f : -1.0f;
}

bool Playing() {
    return App::GetState() == App::State::Playing;
}

// Without a finish line the loss can be continued; with one, the line decides.
GameOverType LossType() {
    FinishLine* line = FinishLine::i();
    return line ? line->GetGameOverType() : GameOverType::CanContinue;
}

}  // namespace

// A hoop's collider and its trigger can be different child objects, so hoops are compared by their
// topmost parent.
engine::Object& TopLevel(engine::Object& object) {
    engine::Object* o = &object;
    while (o->Parent()) o = o->Parent();
    return *o;
}

void Wingball::OnCreate() {
    Singleton<Wingball>::OnCreate();
    body = object().GetComponent<engine::Body2D>();
    RegisterMethod("OnPause", [this] { OnPause(); });
    Freeze();
}

// A missing body counts as frozen, so code that has passed this test may use body without a null
// check.
bool Wingball::Frozen() const {
    return !body || body->Type() != engine::BodyType2D::Dynamic;
}

// Also stops OnUpdate, and with it the gravity switching and the self-flapping.
void Wingball::Freeze() {
    if (body) body->SetType(engine::BodyType2D::Static);
    updating = false;
}

void Wingball::Release() {
    if (body) body->SetType(engine::BodyType2D::Dynamic);
    updating = true;
}

float Wingball::ForwardSpeed() const {
    if (Challenge* c = currentChallenge.get()) return c->scrollSpeed;
    return Parameters::SampleParameter(Parameters::kScrollSpeed);
}

float Wingball::FlapSpeed() const {
    if (Challenge* c = currentChallenge.get()) return c->flapForce;
    return Parameters::SampleParameter(Parameters::kFlapForce);
}

void Wingball::Flap() {
    if (!controlled || Frozen()) return;
    float forward = ForwardSpeed();
    float up = FlapSpeed();
    Challenge* c = currentChallenge.get();
    // In a centred challenge a flap below the middle line pushes downwards, away from the centre,
    // as it does above it.
    if (c && c->flapCentered && transform().Position().y < 0) up = -up;
    // The velocity is replaced, not added to, so quick taps do not build up speed.
    body->SetVelocity({forward, up});
    // After a flap, touching the same collider again may sound again.
    lastCollided.reset();
    if (WingballAnimation* animation = WingballAnimation::i()) animation->Flap();
}

float Wingball::GetPosition() const {
    return transform().Position().x;
}

void Wingball::OnUpdate() {
    if (!updating) return;
    float y = transform().Position().y;
    Challenge* c = currentChallenge.get();
    // Gravity is mirrored at y = 0 and set only when its sign has to change. With a challenge
    // gravity of -9, the ball has -9 at or above the line and 9 below it.
    if (c && c->gravityCentered) {
        float g = c->gravity;
        float hostSign = Sign(engine::Physics2D::Gravity().y);
        if (y >= 0 && Sign(g) != hostSign) engine::Physics2D::SetGravity({0, g});
        if (y < 0 && Sign(g) == hostSign) engine::Physics2D::SetGravity({0, -g});
    }
    // Keeps the ball aloft behind the menus. Flap refuses without control, so after a loss the
    // ball falls, while after a success it flies on.
    App::State state = App::GetState();
    if ((state == App::State::GameOver || state == App::State::Menu) && y < kSelfFlapHeight && body &&
        body->Velocity().y < 0)
        Flap();
}

void Wingball::OnFixedUpdate() {
    // PlayBounce measures the impact with this stored velocity rather than with the body's
    // velocity at the time of the callback.
    if (!Frozen()) lastVelocity = body->Velocity();
}

void Wingball::OnTriggerExit2D(engine::Collider2D& other) {
    if (!Playing() || !other.object().CompareTag("Point")) return;
    glm::vec3 d = transform().Position() - other.transform().Position();
    // The side is judged along the trigger's own up direction, so it follows a tilted hoop.
    // Leaving 0.5 below a level one gives -0.5 and counts as a pass; leaving upwards does not.
    if (glm::dot(d, other.transform().Up()) >= 0) return;
    // A touched hoop sends 1. A clean one sends at least 2, since the multiplier starts at 1. This
    // must be worked out before PassHoop, whose handlers raise the multiplier and clear
    // lastHoopCollided.
    int swish = lastHoopCollided.get() == &TopLevel(other.object()) ? 1 : Stats::i()->GetMultiplicator() + 1;
    Neuron::PassHoop(swish);
}

void Wingball::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!Playing()) return;
    engine::Object& o = other.object();
    if (o.CompareTag("Point")) {
        glm::vec3 d = transform().Position() - other.transform().Position();
        // Coming in from beneath the hoop loses the run; coming in from above waits for the exit
        // to decide.
        if (glm::dot(d, other.transform().Up()) < 0) Neuron::GameOver(LossType());
    } else if (o.CompareTag("Fail")) {
        Neuron::GameOver(LossType());
    } else if (o.CompareTag("Success") && controlled) {
        // The challenge is completed before the game-over handlers run.
        if (Challenge* c = currentChallenge.get()) c->Complete();
        Neuron::GameOver(GameOverType::Success);
    }
}

void Wingball::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::Object& o = collision.OtherObject();
    bool ground = o.CompareTag("Ground");
    // Outside play a contact has only its sound and, on the ground, the smash animation; no event
    // is sent.
    if (!Playing()) {
        if (ground)
            if (WingballAnimation* animation = WingballAnimation::i()) animation->Smash();
        PlayBounce(collision);
        return;
    }
    if (ground) {
        if (WingballAnimation* animation = WingballAnimation::i()) animation->Smash();
        Neuron::GameOver(LossType());
        return;
    }
    if (!o.CompareTag("Hoop")) {
        // Resting or rubbing against one obstacle sounds once, until a flap, a passed hoop or
        // another contact replaces the remembered collider.
        if (lastCollided.get() != collision.other) {
            PlayBounce(collision);
            lastCollided = collision.other;
        }
        return;
    }
    if (Frozen()) return;
    // Two rim colliders struck in quick succession make one sound, because the time gap applies
    // even when the collider differs.
    if (lastCollided.get() != collision.other && HostTime() - lastTimeCollided > kHoopBounceGap) {
        PlayBounce(collision);
        lastCollided = collision.other;
        lastTimeCollided = HostTime();
    }
    engine::Object* hoop = &TopLevel(o);
    // Runs whether or not a sound played, and once per hoop: further touches find the same hoop
    // stored. The fire goes out and a challenge's finish line learns that the hoop was not clean.
    if (lastHoopCollided.get() != hoop) {
        lastHoopCollided = hoop;
        if (WingballAnimation* animation = WingballAnimation::i()) animation->StopFire();
        if (currentChallenge)
            if (FinishLine* line = FinishLine::i()) line->NextIsNotSwish();
    }
}

void Wingball::PlayBounce(const engine::Collision2D& contact) {
    // An exception from the sound is logged here, so the caller still goes on to record the
    // touched hoop.
    try {
        if (App::GetState() == App::State::Menu || HostTime() - lastBounceTime < kBounceGap) return;
        lastBounceTime = HostTime();
        if (Frozen() || contact.contacts.empty()) return;
        // Only the speed along the contact normal counts: velocity {3, -4} against normal {0, 1}
        // gives an impact of 4, while a grazing contact comes near 0 and falls silent.
        float impact = glm::dot(contact.contacts[0].normal, lastVelocity);
        lastBounceVolume = std::clamp((std::abs(impact) - kSilentImpact) * kVolumePerSpeed, 0.0f, 1.0f);
        if (engine::AudioSource* sound = bounce.get()) {
            sound->Stop();
            sound->SetVolume(lastBounceVolume);
            sound->Play();
        }
    } catch (const std::exception& e) {
        engine::Log::Warning(e.what());
    }
}

void Wingball::OnNewGame(Challenge* challenge) {
    // Drops the delayed freeze that OnBackToMenu may have left pending, which would otherwise stop
    // the ball in the middle of the new run.
    CancelInvoke();
    Freeze();
    lastHoopCollided.reset();
    lastCollided.reset();
    transform().SetPosition(kStartPosition);
    currentChallenge = challenge;
}

void Wingball::OnStartGame() {
    Release();
    controlled = true;
}

void Wingball::OnPassHoop(int /*swish*/) {
    if (engine::AudioSource* sound = pass.get()) sound->Play();
    lastHoopCollided.reset();
    lastCollided.reset();
    // Restores the forward speed a rim may have taken and leaves the rise or fall alone.
    if (!Frozen()) body->SetVelocity({ForwardSpeed(), body->Velocity().y});
}

void Wingball::OnPause() {
    Freeze();
}

void Wingball::OnUnpause() {
    // The release has to come first, since Flap does nothing on a frozen body.
    Release();
    Flap();
}

void Wingball::OnGameOver(GameOverType type) {
    // Control survives a success, which lets OnUpdate keep the ball flapping.
    if (type != GameOverType::Success) controlled = false;
}

void Wingball::OnContinue() {
    // The ball is placed at height 0, kContinueLead before the current hoop, or before the finish
    // line when no hoop is left. It stays frozen until a later release.
    Freeze();
    lastHoopCollided.reset();
    lastCollided.reset();
    float x = 0;
    HoopSpawner* spawner = HoopSpawner::i();
    if (IHoop* hoop = spawner ? spawner->GetCurrentHoop() : nullptr)
        x = hoop->GetX();
    else if (FinishLine* line = FinishLine::i())
        x = line->transform().Position().x;
    transform().SetPosition({x - kContinueLead, 0, 0});
}

void Wingball::OnBackToMenu() {
    // Calls the method registered by name in OnCreate, so the ball flies on for a moment before it
    // freezes.
    Invoke("OnPause", kFreezeDelay);
}

}  // namespace skyhoop
