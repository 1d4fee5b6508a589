#pragma once
// The plain ball's look once the level's materials are made: its colour from the level's scheme,
// its particles in the theme's particle colour, trails cleared and movement particles running
// while it slides, and a burst of collision particles where it stops.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class ParticleSystem;
class Renderer;
class Transform;
}  // namespace engine

namespace tintroll {

class Tile;
class TintrollPlayerController;

class PlayerView : public engine::Component {
public:
    engine::Ref<engine::Object> trailRendererParent;
    // Looked up among the parents when not set.
    engine::Ref<TintrollPlayerController> playerController;
    engine::Ref<engine::Renderer> ballRenderer;
    engine::Ref<engine::ParticleSystem> movementParticles;
    engine::Ref<engine::ParticleSystem> collisionParticles;
    bool SetupParticlesColorEnabled = true;
    bool SetupBallColorEnabled = true;

    void Init();
    void OnMovementStarted();
    void OnMovementEnded();
    void SetupParticles();
    void SetupBallColor();

    void OnStart() override;
};

}  // namespace tintroll
