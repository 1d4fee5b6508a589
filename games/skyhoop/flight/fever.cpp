/*
 * Tints and runs the three particle systems of the streak effect. OnCreate finds them and records
 * their colours, from which SetColor later takes the alphas and the restored look. A system that
 * is missing is skipped throughout.
 */
#include "games/skyhoop/flight/fever.h"

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/render/particles/particle_system.h"
#include "games/skyhoop/effects/effects.h"

namespace skyhoop {
namespace {

engine::ParticleSystem* ChildSystem(engine::Transform& t, int index) {
    // The count is checked before the child is fetched, so a shorter hierarchy yields null.
    engine::Transform* child = t.ChildCount() > index ? t.GetChild(index) : nullptr;
    return child ? child->object().GetComponent<engine::ParticleSystem>() : nullptr;
}

}  // namespace

void Fever::OnCreate() {
    Singleton<Fever>::OnCreate();
    smoke = object().GetComponent<engine::ParticleSystem>();
    sparks = ChildSystem(transform(), 0);
    core = ChildSystem(transform(), 1);
    if (core) coreColor = StartColor(*core);
    if (sparks) sparksColor = StartColor(*sparks);
    if (smoke) smokeColor = StartColor(*smoke);
}

void Fever::Play() {
    if (smoke) smoke->Play(true);
}

void Fever::Stop() {
    if (smoke) smoke->Stop(true);
}

// Returns the core's present tint, not the recorded one; the recorded member only stands in when
// there is no core.
engine::Color Fever::GetColor() const {
    return core ? StartColor(*core) : coreColor;
}

void Fever::SetParticleColor(engine::ParticleSystem* system, engine::Color c) {
    if (system) SetStartColor(*system, c);
}

void Fever::SetColor(engine::Color c) {
    if (c == engine::Color::Clear()) {
        SetParticleColor(core.get(), coreColor);
        SetParticleColor(sparks.get(), sparksColor);
        SetParticleColor(smoke.get(), smokeColor);
        return;
    }
    SetParticleColor(core.get(), {c.r, c.g, c.b, coreColor.a});
    // Sparks and smoke are darker shades of the core: {1, 0.5, 0} gives sparks {0.8, 0.4, 0} and
    // smoke {0.2, 0.1, 0}.
    SetParticleColor(sparks.get(), {0.8f * c.r, 0.8f * c.g, 0.8f * c.b, sparksColor.a});
    SetParticleColor(smoke.get(), {0.2f * c.r, 0.2f * c.g, 0.2f * c.b, smokeColor.a});
}

}  // namespace skyhoop
