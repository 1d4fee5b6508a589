#pragma once
// Surface response of a 2D collider. Box2D mixes two surfaces as sqrt(f1 * f2) for friction and
// max(b1, b2) for bounciness.

namespace engine {

struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0.0f;  // 0 keeps nothing of the approach speed, 1 keeps all of it
};

}  // namespace engine
