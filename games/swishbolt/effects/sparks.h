#pragma once
// The game's effect emitter: round sprites that fly out of the emitter's position, fall with gravity,
// shrink and fade over their life. Play starts a burst and, with a rate, a steady stream until Stop
// (or until the duration ends); sparks already out live on. Ages follow scaled time, so a pause
// freezes them.
//
// Sparks live in a simulation space: the world, the emitter's own transform (they move with it), or
// the transform of another object.

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/color.h"
#include "engine/core/random.h"
#include "engine/render/renderer.h"

#include "engine/core/ref.h"

namespace engine {
class Object;
class Sprite;
class Transform;
}  // namespace engine

namespace swishbolt {

enum class SimulationSpace { Local, World, Custom };
// "Local", "World", "Custom", or the number of a value outside the three.
std::string SimulationSpaceName(SimulationSpace space);

class Sparks : public engine::Renderer {
public:
    struct Settings {
        int maxSparks = 24;
        int burst = 0;       // sparks at each Play
        float rate = 0;      // sparks per second while playing
        float duration = 0;  // seconds a Play lasts; 0 until Stop
        float lifetime = 0.5f;
        float speedMin = 1, speedMax = 3;
        float directionDegrees = 0;  // counter-clockwise from up
        float spreadDegrees = 360;   // full width of the cone
        float sizeStart = 0.3f, sizeEnd = 0;
        engine::Color colorStart = engine::Color::White();
        engine::Color colorEnd = engine::Color::White().WithAlpha(0);
        glm::vec2 gravity{0.0f};
        float drag = 0;                          // share of the speed lost per second
        float jitter = 0;                        // radius of the spawn circle
        std::shared_ptr<engine::Sprite> sprite;  // a soft circle when none
        SimulationSpace simulationSpace = SimulationSpace::World;
        engine::Ref<engine::Object> customSimulationSpace{};  // the space's object, for Custom
    };

    Settings settings;

    // One spark as the particle helpers read and write it, in the simulation space.
    struct Particle {
        glm::vec2 position;
        glm::vec2 velocity;
        float age;
        float life;
        float rotation;
    };

    const std::vector<Particle>& Particles() const { return sparks_; }
    // Replaces the live sparks (a helper's edit of what Particles() gave); extra ones are dropped.
    void SetParticles(std::vector<Particle> particles);
    // The colour a spark shows now.
    engine::Color ColorOf(const Particle& p) const;
    // The transform spark positions are relative to; none for world space (or a custom space whose
    // object is gone).
    const engine::Transform* SpaceTransform() const;
    glm::vec3 ToWorld(glm::vec2 position) const;

    void Play();
    void Stop();
    // Stops and removes every spark at once.
    void Clear();
    bool IsPlaying() const { return playing_; }
    int AliveCount() const { return static_cast<int>(sparks_.size()); }
    // Seconds a played effect lasts at most: its duration plus one lifetime.
    float TotalDuration() const { return settings.duration + settings.lifetime; }

    void OnCreate() override;
    void OnUpdate() override;

    engine::Bounds WorldBounds() const override;
    void Submit(engine::RenderList& list) const override;
    std::string DefaultShader() const override { return "Sprite"; }

private:
    void Emit(int count);

    std::vector<Particle> sparks_;
    bool playing_ = false;
    float playTime_ = 0;
    float owed_ = 0;
    engine::SeededRandom random_;
};

}  // namespace swishbolt
