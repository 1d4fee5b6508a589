#pragma once
// The fever effect that burns around the ball on a swish streak: smoke on the object itself, sparks
// on its first child, the core on its second. Its core colour also tints the hoops' big explosion.

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "games/skyhoop/bases/singleton.h"

namespace engine {
class ParticleSystem;
}

namespace skyhoop {

class Fever : public Singleton<Fever> {
public:
    void OnCreate() override;

    void Play();
    // Particles already out live on.
    void Stop();
    engine::Color GetColor() const;
    // The all-zero colour restores the scene's colours.
    void SetColor(engine::Color c);
    static void SetParticleColor(engine::ParticleSystem* system, engine::Color c);

    engine::ParticleSystem* Core() const { return core.get(); }
    engine::ParticleSystem* Sparks() const { return sparks.get(); }
    engine::ParticleSystem* Smoke() const { return smoke.get(); }

private:
    engine::Ref<engine::ParticleSystem> core;
    engine::Ref<engine::ParticleSystem> sparks;
    engine::Ref<engine::ParticleSystem> smoke;
    engine::Color coreColor, sparksColor, smokeColor;
};

}  // namespace skyhoop
