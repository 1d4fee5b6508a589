#pragma once
// Surface of a 3D collider: friction and bounciness, each combined with the other collider's by averaging.

namespace engine {

struct PhysicsMaterial {
    float friction = 0.6f;
    float bounciness = 0.0f;  // 0 keeps no speed along the normal, 1 keeps all of it
};

}  // namespace engine
