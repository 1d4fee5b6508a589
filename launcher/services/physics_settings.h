#pragma once
// The process-wide physics settings that the launcher's entries and back action set.

namespace launcher {

// The physics a game plays with: the fixed step and the 3D gravity; its entry sets them before the
// game's scene loads, and 2D is left alone.
struct GamePhysics {
    float fixedStep = 0.02f;
    float gravity3D = -9.81f;
};

class PhysicsSettings {
public:
    static constexpr float kDefaultFixedStep = GamePhysics{}.fixedStep;
    static constexpr float kDefaultGravity = GamePhysics{}.gravity3D;

    // Step 0.02 s, gravity -9.81 in 2D and 3D, multi-touch on.
    static void ApplyDefaults();
    static void Apply(const GamePhysics& physics);
};

}  // namespace launcher
