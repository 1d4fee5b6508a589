#pragma once
// The effects of a clean pass at the hoop's net: a puff and an explosion for the first swish of a
// streak, the big explosion in the fever's colour from the second on.

#include <glm/glm.hpp>

namespace engine {
class ParticleSystem;
}

namespace skyhoop {

void PlaySwishEffects(int swish, const glm::vec3& at, engine::ParticleSystem* swishParticles);

}  // namespace skyhoop
