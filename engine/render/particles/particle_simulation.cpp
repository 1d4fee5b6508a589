/*
 * Steps the registered particle systems of the current world once per update. Systems are held by
 * Ref, so one that has been destroyed is skipped here and dropped at the next Unregister.
 */
#include "engine/render/particles/particle_simulation.h"

#include <algorithm>

#include "engine/core/guard.h"
#include "engine/render/particles/particle_system.h"
#include "engine/tree/world.h"

namespace engine {

ParticleSimulation* ParticleSimulation::Get() {
    World* rt = World::TryCurrent();
    return rt ? &rt->System<ParticleSimulation>() : nullptr;
}

ParticleSimulation* ParticleSimulation::Find() {
    World* rt = World::TryCurrent();
    return rt ? rt->FindSystem<ParticleSimulation>() : nullptr;
}

// Registering twice has no effect, so a system is not stepped twice in an update.
void ParticleSimulation::Register(ParticleSystem* system) {
    if (std::find(systems_.begin(), systems_.end(), system) == systems_.end()) systems_.emplace_back(system);
}

void ParticleSimulation::Unregister(ParticleSystem* system) {
    std::erase_if(systems_, [system](const Ref<ParticleSystem>& r) { return !r || r.get() == system; });
}

void ParticleSimulation::OnAfterUpdate(float deltaTime, float unscaledDeltaTime) {
    // Iterates over a copy, since a step that registers or unregisters systems would otherwise
    // change the list under the loop.
    std::vector<Ref<ParticleSystem>> snapshot = systems_;
    for (const auto& ref : snapshot) {
        ParticleSystem* ps = ref.get();
        if (!ps || !ps->IsActiveAndEnabled()) continue;
        const ParticleMain& main = ps->Main();
        float dt = (main.useUnscaledTime ? unscaledDeltaTime : deltaTime) * main.simulationSpeed;
        Guard(ps, "particle simulation", [&] { ps->Simulate(dt); });
    }
}

}  // namespace engine
