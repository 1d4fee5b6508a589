#pragma once
// Emits, moves and draws camera-facing sprite particles.
//
// The particle simulation advances every active and enabled system once a frame, after per-frame
// hooks (scaled time unless the system asks for unscaled). A system whose settings say
// playOnEnable starts each time it is enabled; disabling it (or deactivating its object) stops it
// and clears its particles, so a pooled effect starts fresh. Play, Stop, Clear and IsAlive reach the
// systems on child objects too unless told otherwise.
//
// Each system draws from its own seeded generator, so the same seed and the same frames give the
// same particles. Particles are drawn as the sprite (a unit circle unless set) scaled by their size,
// tinted by their colour, in the order they were born.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/particles/particle.h"
#include "engine/render/particles/particle_modules.h"
#include "engine/render/particles/particle_shape.h"
#include "engine/render/renderer.h"

namespace engine {

class Sprite;

class ParticleSystem : public Renderer {
public:
    static constexpr float kGravity = 9.81f;

    ParticleSystem();
    ~ParticleSystem() override;

    ParticleMain& Main() { return main_; }
    const ParticleMain& Main() const { return main_; }
    ParticleEmission& Emission() { return emission_; }
    const ParticleEmission& Emission() const { return emission_; }
    ParticleShape& Shape() { return shape_; }
    const ParticleShape& Shape() const { return shape_; }
    ParticleColorOverLifetime& ColorOverLifetime() { return colorOverLifetime_; }
    const ParticleColorOverLifetime& ColorOverLifetime() const { return colorOverLifetime_; }
    ParticleSizeOverLifetime& SizeOverLifetime() { return sizeOverLifetime_; }
    const ParticleSizeOverLifetime& SizeOverLifetime() const { return sizeOverLifetime_; }

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite);

    // Starts a cycle unless playing already; particles still alive are kept.
    void Play(bool withChildren = true);
    // Ends emission; live particles play out unless cleared.
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Emits now, playing or not (within the particle limit).
    void Emit(int count);
    // Advances this system alone by that many seconds (the frame loop does this every frame).
    void Simulate(float seconds);

    // From Play until Stop, or until a system that does not loop has ended and its particles died.
    bool IsPlaying() const { return playing_; }
    // Playing and inside its emission window (its start delay included).
    bool IsEmitting() const { return playing_ && window_; }
    bool IsStopped() const { return !playing_ && particles_.empty(); }
    // Emitting or with particles left.
    bool IsAlive(bool withChildren = true) const;
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current cycle.
    float Time() const { return time_; }

    // Copies up to out.size() live particles; returns how many.
    int GetParticles(std::span<Particle> out) const;
    const std::vector<Particle>& Particles() const { return particles_; }
    // Replaces the live particles (beyond the particle limit they are dropped).
    void SetParticles(std::span<const Particle> particles);

    // What a particle shows now, its over-lifetime settings applied.
    Color CurrentColor(const Particle& p) const;
    float CurrentSize(const Particle& p) const;

    std::uint32_t RandomSeed() const { return seed_; }
    // Restarts the generator, so the next particles repeat those of any system with this seed.
    void SetRandomSeed(std::uint32_t seed);

    Bounds WorldBounds() const override;
    void Submit(RenderList& list) const override;
    std::string DefaultShader() const override { return "Particles"; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void StartPlaying();
    void StopSelf(ParticleStopBehavior behavior);
    std::vector<ParticleSystem*> Children(bool includeInactive) const;
    void RunEmission(float deltaTime, glm::vec3 frameStartOrigin, glm::vec3 origin);
    void EmitSegment(float from, float to, float segmentStart, float deltaTime, glm::vec3 frameStartOrigin,
                     glm::vec3 origin);
    // Emits count particles born `age` seconds ago at emitter position `at` (world units).
    void Spawn(int count, float age, glm::vec3 at);
    glm::vec3 GravityInSimulationSpace() const;
    float Duration() const;

    ParticleMain main_;
    ParticleEmission emission_;
    ParticleShape shape_;
    ParticleColorOverLifetime colorOverLifetime_;
    ParticleSizeOverLifetime sizeOverLifetime_;
    std::shared_ptr<Sprite> sprite_;

    std::vector<Particle> particles_;
    std::uint32_t seed_;
    SeededRandom random_;
    bool playing_ = false;
    bool window_ = false;      // the emission window of a cycle is open
    bool delayDrawn_ = false;  // the start delay of this play is known
    float delayLeft_ = 0;
    float time_ = 0;
    float rateCarry_ = 0;  // fraction of a particle owed by the rate
    bool hasLastOrigin_ = false;
    glm::vec3 lastOrigin_{0.0f};
};

}  // namespace engine
