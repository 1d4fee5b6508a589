#pragma once
// The three pooled one-shot effects of a swish: a puff of smoke, an explosion, and the big explosion
// of a streak, which takes the colour of the fever.

#include "engine/core/color.h"
#include "engine/render/particles/particle_system.h"
#include "games/skyhoop/bases/particle_shot.h"

namespace skyhoop {

class SmokePuff : public ParticleShot<SmokePuff> {
public:
    static constexpr const char* kTemplate = "SmokePuff";
};

class Explosion : public ParticleShot<Explosion> {
public:
    static constexpr const char* kTemplate = "Explosion";
};

// Its smoke is the particle system of its first child.
class BigExplosion : public ParticleShot<BigExplosion> {
public:
    static constexpr const char* kTemplate = "BigExplosion";

    void OnCreate() override;
    // Tints both systems, each keeping its own alpha; the all-zero colour (or the main colour
    // itself) gives both their template colours back.
    void SetColor(engine::Color c);

    engine::Color MainColor() const { return mainColor; }
    engine::Color SmokeColor() const { return smokeColor; }
    engine::ParticleSystem* Main() const { return main.get(); }
    engine::ParticleSystem* Smoke() const { return smoke.get(); }

private:
    engine::Ref<engine::ParticleSystem> main;
    engine::Ref<engine::ParticleSystem> smoke;
    engine::Color mainColor;
    engine::Color smokeColor;
};

// The constant start colour of a particle system.
engine::Color StartColor(const engine::ParticleSystem& system);
void SetStartColor(engine::ParticleSystem& system, engine::Color color);

}  // namespace skyhoop
