/*
 * Late-update helpers that work on the spark list of a Sparks emitter. The seekers and the
 * attractor edit a copy of the list and hand it back through SetParticles, since Particles() gives
 * read access alone. The plexus leaves the sparks as they are and lays a pool of line renderers
 * over pairs that are close. The pool is kept from frame to frame, and lines the current frame
 * doesn't need are disabled rather than destroyed. A helper whose emitter or target is gone skips
 * its work for that frame.
 */
#include "games/swishbolt/effects/particle_helpers.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/render/line_renderer.h"
#include "engine/resources/templates.h"
#include "engine/time/time.h"

namespace swishbolt {
namespace {

// A spark's world position: a local space is read through the helper's own transform, a custom one
// through that space's transform.
glm::vec2 WorldPosition(const engine::Component& helper, const Sparks& sparks, glm::vec2 position) {
    const engine::Transform* space = sparks.settings.simulationSpace == SimulationSpace::Local
                                         ? &helper.transform()
                                         : sparks.SpaceTransform();
    // World space has no transform, and neither has a custom space whose object is gone; the
    // position is then taken as a world one already.
    return space ? glm::vec2(space->TransformPoint(glm::vec3(position, 0))) : position;
}

void Seek(const engine::Component& helper, Sparks& sparks, const glm::vec2& target, float force,
          std::vector<Sparks::Particle>& particles) {
    // The push is a change of velocity, so it is scaled by the frame time: force 10 over a frame
    // of 0.02 s adds 0.2 to the speed.
    float step = force * engine::Time::DeltaTime();
    for (Sparks::Particle& p : particles) {
        glm::vec2 to = target - WorldPosition(helper, sparks, p.position);
        float len = glm::length(to);
        // A spark sitting on the target has no direction to it, and dividing by its near-zero
        // distance would spoil the velocity.
        if (len > 1e-6f) p.velocity += to / len * step;
    }
    // SetParticles takes its vector by value, so this hands over a copy. The caller's buffer keeps
    // its storage, which ParticleSeekOptimized counts on to reuse it next frame.
    sparks.SetParticles(particles);
}

}  // namespace

void ParticleSeek::OnLateUpdate() {
    Sparks* sparks = ps.get();
    engine::Object* to = target.get();
    if (!sparks || !to) return;
    std::vector<Sparks::Particle> particles = sparks->Particles();
    Seek(*this, *sparks, glm::vec2(to->transform().Position()), force, particles);
}

void ParticleSeekOptimized::OnLateUpdate() {
    Sparks* sparks = ps.get();
    engine::Object* to = target.get();
    if (!sparks || !to) return;
    if (particles_.capacity() < static_cast<std::size_t>(sparks->settings.maxSparks))
        particles_.reserve(sparks->settings.maxSparks);
    // Refills the buffer from the live sparks within the capacity it already has, so the seek
    // starts from this frame's state.
    particles_.assign(sparks->Particles().begin(), sparks->Particles().end());
    Seek(*this, *sparks, glm::vec2(to->transform().Position()), force, particles_);
}

void ParticleAttractorLinear::OnStart() {
    ps_ = object().GetComponent<Sparks>();
}

void ParticleAttractorLinear::OnLateUpdate() {
    Sparks* sparks = ps_.get();
    engine::Object* to = target.get();
    if (!sparks || !to) return;
    glm::vec2 goal(to->transform().Position());
    // With speed 5 and a frame of 0.02 s, k is 0.1 and a spark covers a tenth of what remains. A k
    // above 1 carries it past the goal.
    float k = speed * engine::Time::DeltaTime();
    std::vector<Sparks::Particle> particles = sparks->Particles();
    for (Sparks::Particle& p : particles) p.position += (goal - p.position) * k;
    // Counted before the move below, after which the vector's contents can't be relied on.
    numParticlesAlive_ = static_cast<int>(particles.size());
    sparks->SetParticles(std::move(particles));
}

std::optional<ParticlePlexus::LineSpace> ParticlePlexus::FindLineSpace() const {
    Sparks* sparks = particleSystem.get();
    if (!sparks) return std::nullopt;
    SimulationSpace simulation = sparks->settings.simulationSpace;
    switch (simulation) {
        case SimulationSpace::Custom: {
            engine::Ref<engine::Object> custom = sparks->settings.customSimulationSpace;
            // A custom space whose object is gone falls back to this helper's object as the parent
            // of the lines.
            return LineSpace{simulation, custom ? custom : engine::Ref<engine::Object>(&object())};
        }
        case SimulationSpace::Local:
        case SimulationSpace::World:
            return LineSpace{simulation, engine::Ref<engine::Object>(&object())};
    }
    // Reached with a value outside the three names, such as a number cast to the enum.
    engine::Log::Error("Unsupported simulation space '" + SimulationSpaceName(simulation) + "'.");
    return std::nullopt;
}

// The inherited OnLateUpdate reads both values through the virtual getters, so later changes to
// maxDistance or the simulation space have no effect. Until this has run there is no line space,
// and no lines are drawn.
void ParticlePlexusOptimized::OnStart() {
    maxDistanceSqr_ = maxDistance * maxDistance;
    lineSpace_ = FindLineSpace();
}

// Gives the pooled line at index `used`, or clones one more when the pool is used up. The result
// is null without a template or parent, or when the clone has no line renderer on its root. A
// reused line stays under the parent it was cloned into.
engine::LineRenderer* ParticlePlexus::NextLine(int used, engine::Object* parent) {
    if (used < static_cast<int>(lineRenderers_.size())) return lineRenderers_[used].get();
    if (!lineRendererTemplate || !parent) return nullptr;
    engine::Object* o = engine::Instantiate(*lineRendererTemplate, parent);
    engine::LineRenderer* line = o ? o->GetComponent<engine::LineRenderer>() : nullptr;
    if (line) lineRenderers_.emplace_back(line);
    return line;
}

void ParticlePlexus::OnLateUpdate() {
    // Lines destroyed elsewhere leave the pool first, so that the indexes below count live ones.
    std::erase_if(lineRenderers_, [](const engine::Ref<engine::LineRenderer>& l) { return !l; });
    // Trims the pool when maxLineRenderers was lowered since the last frame.
    while (static_cast<int>(lineRenderers_.size()) > maxLineRenderers) {
        if (engine::LineRenderer* extra = lineRenderers_.back().get()) engine::Destroy(&extra->object());
        lineRenderers_.pop_back();
    }
    int used = 0;
    Sparks* sparks = particleSystem.get();
    std::optional<LineSpace> space;
    if (sparks && maxConnections > 0 && maxLineRenderers > 0) space = CurrentLineSpace();
    if (space) {
        engine::Object* parent = space->parent.get();
        const std::vector<Sparks::Particle>& particles = sparks->Particles();
        float reach = MaxDistanceSqr();
        for (std::size_t i = 0; i < particles.size() && used < maxLineRenderers; ++i) {
            int connections = 0;
            // Starting after i visits each pair once. A line counts towards the limit of the
            // earlier spark alone, so a later spark may end up with more than maxConnections
            // lines.
            for (std::size_t j = i + 1; j < particles.size(); ++j) {
                glm::vec2 d = particles[j].position - particles[i].position;
                // Compares squared lengths and so needs no square root; a pair exactly at the
                // maximum distance is still joined.
                if (glm::dot(d, d) > reach) continue;
                engine::LineRenderer* line = NextLine(used, parent);
                if (!line) break;
                ++used;
                line->SetEnabled(true);
                line->SetUseWorldSpace(space->simulation == SimulationSpace::World);
                line->SetPositions(
                    {glm::vec3(particles[i].position, 0), glm::vec3(particles[j].position, 0)});
                line->SetStartColor(sparks->ColorOf(particles[i]));
                line->SetEndColor(sparks->ColorOf(particles[j]));
                if (++connections >= maxConnections || used >= maxLineRenderers) break;
            }
        }
    }
    // Switches off what earlier frames used and this one did not. With no emitter or line space
    // `used` is 0, so the whole pool goes dark.
    for (std::size_t k = static_cast<std::size_t>(used); k < lineRenderers_.size(); ++k)
        if (engine::LineRenderer* line = lineRenderers_[k].get()) line->SetEnabled(false);
    usedLines_ = used;
}

}  // namespace swishbolt
