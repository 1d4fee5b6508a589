/*
 * Spins a gem and handles its collection by the ball. A touch reports the gem first, then gives
 * the haptic and sound feedback, starts the burst and requests the gem's removal.
 */
#include "games/ballvornel/gems/crystal.h"

#include "engine/core/object.h"
#include "engine/physics3d/collider.h"
#include "engine/render/particles/particle_system.h"
#include "engine/resources/templates.h"
#include "engine/time/time.h"
#include "games/ballvornel/data/constant.h"
#include "games/ballvornel/gems/goal.h"
#include "games/ballvornel/play/game_main.h"
#include "games/ballvornel/services/haptic_manager.h"
#include "games/ballvornel/services/ui_sound.h"

namespace ballvornel {

void Crystal::Setup(int shapeIndex, const std::string& materialType) {
    shapeIndex_ = shapeIndex;
    materialType_ = materialType;
}

// A gem without a "Body" child does not spin but can still be collected.
void Crystal::OnCreate() {
    if (engine::Transform* body = transform().Find("Body")) body_ = &body->object();
}

void Crystal::OnUpdate() {
    if (engine::Object* body = body_.get()) {
        engine::Transform& t = body->transform();
        // Turning about its own position keeps the body in place; a frame of 0.1 s turns it 1.5
        // degrees.
        t.RotateAround(t.Position(), t.Forward(), DEGREES_PER_SECOND * engine::Time::DeltaTime());
    }
}

void Crystal::OnTriggerEnter(engine::Collider& other) {
    // The removal check keeps a second contact from counting the same gem twice.
    if (!other.object().CompareTag(kPlayerTag) || object().IsDestroyRequested()) return;
    if (GameMain* game = GameMain::Instance()) game->OnGotCrystal(shapeIndex_);
    HapticManager::Play(HapticManager::Type::Midium);
    UiSound::Gem();
    if (engine::ParticleSystem* burst = CreateParticle()) {
        burst->transform().SetPosition(transform().Position());
        burst->Play();
    }
    engine::Destroy(&object());
}

// Gives null when the template or its particle system is absent; the gem is then collected without
// a burst.
engine::ParticleSystem* Crystal::CreateParticle() {
    const engine::Template* effect = engine::Templates::Find(kParticlePath);
    if (!effect) return nullptr;
    engine::Object* o = engine::Instantiate(*effect);
    auto* ps = o->GetComponentInChildren<engine::ParticleSystem>(true);
    if (!ps) return nullptr;
    engine::Color c = Constant::GetColor(materialType_);
    auto& fade = ps->ColorOverLifetime();
    fade.enabled = true;
    // The colour is equal at both ends, so only alpha changes, from 1 to 0.
    fade.color = engine::MinMaxGradient::FromGradient(engine::Gradient({{c, 0}, {c, 1}}, {{1, 0}, {0, 1}}));
    return ps;
}

// An object without a particle system is left in place.
void ParticleDestroy::OnUpdate() {
    auto* ps = object().GetComponent<engine::ParticleSystem>();
    if (ps && !ps->IsAlive()) engine::Destroy(&object());
}

}  // namespace ballvornel
