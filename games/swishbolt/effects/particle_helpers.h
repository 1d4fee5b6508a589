#pragma once
// Components that act on the sparks of an effect after each frame: homing towards a target, a linear
// pull towards it, and a network of lines between sparks that are close. Homing reads each spark's
// world position through its simulation space (a local space through the helper's own transform); the
// lines are drawn in the sparks' space, under the custom space's object or the helper's own.

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "games/swishbolt/effects/sparks.h"

namespace engine {
class LineRenderer;
class Object;
class Template;
}  // namespace engine

namespace swishbolt {

// Adds to each spark's velocity a push of `force` per second towards the target.
class ParticleSeek : public engine::Component {
public:
    engine::Ref<engine::Object> target;
    float force = 10;
    engine::Ref<Sparks> ps;

    void OnLateUpdate() override;
};

// The same, keeping its spark buffer between frames.
class ParticleSeekOptimized : public engine::Component {
public:
    engine::Ref<engine::Object> target;
    float force = 10;
    engine::Ref<Sparks> ps;

    void OnLateUpdate() override;

private:
    std::vector<Sparks::Particle>* Buffer();
    std::vector<Sparks::Particle> particles_;
};

// Moves each spark a share `speed` per second of the way to the target (unclamped).
class ParticleAttractorLinear : public engine::Component {
public:
    engine::Ref<engine::Object> target;
    float speed = 5;
    int NumParticlesAlive() const { return numParticlesAlive_; }

    void OnStart() override;
    void OnLateUpdate() override;

private:
    engine::Ref<Sparks> ps_;
    int numParticlesAlive_ = 0;
};

// Draws up to maxConnections lines from each spark to later ones within maxDistance, with at most
// maxLineRenderers lines, cloned from a template whose root has a line renderer.
class ParticlePlexus : public engine::Component {
public:
    float maxDistance = 1;
    int maxConnections = 5;
    int maxLineRenderers = 100;
    engine::Ref<Sparks> particleSystem;
    const engine::Template* lineRendererTemplate = nullptr;

    int UsedLines() const { return usedLines_; }
    const std::vector<engine::Ref<engine::LineRenderer>>& LineRenderers() const { return lineRenderers_; }

    void OnLateUpdate() override;

protected:
    // The space the lines are drawn in; none, with the error logged, for a space it cannot draw in.
    struct LineSpace {
        SimulationSpace simulation = SimulationSpace::World;
        engine::Ref<engine::Object> parent;
    };
    std::optional<LineSpace> FindLineSpace() const;
    virtual float MaxDistanceSqr() const { return maxDistance * maxDistance; }
    virtual std::optional<LineSpace> CurrentLineSpace() const { return FindLineSpace(); }

private:
    engine::LineRenderer* NextLine(int used, engine::Object* parent);

    std::vector<engine::Ref<engine::LineRenderer>> lineRenderers_;
    int usedLines_ = 0;
};

// The same, with the distance, the simulation space and the line space taken once at start.
class ParticlePlexusOptimized : public ParticlePlexus {
public:
    void OnStart() override;

protected:
    float MaxDistanceSqr() const override { return maxDistanceSqr_; }
    std::optional<LineSpace> CurrentLineSpace() const override { return lineSpace_; }

private:
    float maxDistanceSqr_ = 1;
    std::optional<LineSpace> lineSpace_;
};

}  // namespace swishbolt
