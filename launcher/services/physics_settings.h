#pragma once
// The process-wide physics settings that the launcher's entries and back action set.

namespace launcher {

class PhysicsSettings {
public:
    static constexpr float kDefaultFixedStep = 0.02f;
    static constexpr float kHeavyFixedStep = 0.005f;
    static constexpr float kDefaultGravity = -9.81f;
    static constexpr float kHeavyGravity = -98.1f;

    // Step 0.02 s, gravity -9.81 in 2D and 3D, multi-touch on.
    static void ApplyDefaults();
    // The tilting-shape game's: step 0.005 s and 3D gravity ten times the default; 2D is left alone.
    static void ApplyHeavy3D();
};

}  // namespace launcher
