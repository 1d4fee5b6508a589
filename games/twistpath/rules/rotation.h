#pragma once
// The maze's turn toward its target, and how input moves the target.

namespace twistpath {

struct Rotation {
    static constexpr float kDegreesPerRadian = 90;  // of input
    static constexpr float kMaxLead = 360;          // target ahead of the actual angle
    static constexpr float kTurnSpeed = 500;        // degrees per second
    static constexpr float kTiltSpeed = 180;

    // target + delta·90, kept within one full turn of the current angle.
    static float NextTarget(float target, float current, float delta);
    static float MoveToward(float current, float target, float maxStep);
};

}  // namespace twistpath
