/*
 * Picks the effects of a pass by its swish value and places them at the given point: 1 or less
 * shows nothing, 2 the small pair, 3 and up the big explosion.
 */
#include "games/skyhoop/course/hoop_effects.h"

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/render/particles/particle_system.h"
#include "games/skyhoop/effects/effects.h"
#include "games/skyhoop/flight/fever.h"

namespace skyhoop {

void PlaySwishEffects(int swish, const glm::vec3& at, engine::ParticleSystem* swishParticles) {
    if (swish <= 1) return;
    if (swish == 2) {
        SmokePuff::Get()->transform().SetPosition(at);
        Explosion::Get()->transform().SetPosition(at);
    } else {
        BigExplosion* big = BigExplosion::Get();
        // Without a fever object the colour falls back to clear.
        big->SetColor(Fever::i() ? Fever::i()->GetColor() : engine::Color::Clear());
        big->transform().SetPosition(at);
    }
    if (swishParticles) swishParticles->Play();
}

}  // namespace skyhoop
