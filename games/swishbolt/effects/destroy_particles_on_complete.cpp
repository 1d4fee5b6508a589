/*
 * Looks up the Sparks among the object's components and its children's, and schedules the
 * destruction; with no Sparks found the delay is zero.
 */
#include "games/swishbolt/effects/destroy_particles_on_complete.h"

#include "engine/core/object.h"
#include "games/swishbolt/effects/sparks.h"

namespace swishbolt {

void DestroyParticlesOnComplete::OnStart() {
    Sparks* effect = object().GetComponentInChildren<Sparks>(true);
    engine::Destroy(&object(), effect ? effect->TotalDuration() : 0.0f);
}

}  // namespace swishbolt
