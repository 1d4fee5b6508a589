#pragma once
// The pooled things of the scene: a chain ball, a wall piece, a score label and a confetti piece.

namespace twistpath::templates {

inline constexpr const char* kBall = "twistpath/Ball";
inline constexpr const char* kMazePart = "twistpath/MazePart";
inline constexpr const char* kScoreLabel = "twistpath/ScoreIncrement";
inline constexpr const char* kConfetti = "twistpath/Confetti";

// The chain ball as the game tunes it: what a 500-ball maze needs to pour out well.
struct BallTuning {
    static constexpr float kRadius = 0.5f;  // scaled by 11/18 or 11/17 per maze
    static constexpr float kMass = 1;
    static constexpr float kDrag = 0.4f;
    static constexpr float kAngularDrag = 0.5f;
    // Stiff enough that a link barely gives under the balls hanging from it: softer, the chain stretches
    // across the thin walls and threads itself through them.
    static constexpr float kSpring = 300;
    static constexpr float kDamper = 2;
    static constexpr float kMaxDistance = 0.75f;  // slack of the chain, centre to centre
    // A link yanked this far apart (about fifteen balls hanging from it) snaps: a chain draped over a
    // wall's end, or caught behind one, lets its balls go instead of holding them there for good.
    static constexpr float kBreakDistance = 1.25f;
    static constexpr float kFriction = 0.2f;
    static constexpr float kBounciness = 0.1f;
};

void RegisterTemplates();

}  // namespace twistpath::templates
