#pragma once
// What the walls of a mode do to the ball (recognised by its tag): wrap it across the screen, report
// it on the floor, end the run, or nothing. Each finds its mode among its ancestors.

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace engine {
class Template;
}

namespace swishbolt {

// Wraps the ball by the walls' offset along `direction`, keeping its velocity.
class WallSideTeleport : public engine::Component {
public:
    glm::vec3 direction{1, 0, 0};

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

// Tells the mode that the ball is on the floor. A ball that came to rest before the time ran out
// is reported while it lies there too, so a run can never stall with the ball still on the floor.
class WallGround : public engine::Component {
public:
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionStay2D(const engine::Collision2D& collision) override;
};

// Ends the run or offers the continue, with a small burst of the skin's picture when set.
class WallDeadly : public engine::Component {
public:
    static constexpr float kExplosionSeconds = 0.2f;
    static constexpr float kExplosionLifetime = 2.0f;

    // A template of an object with a sprite renderer; may be absent.
    const engine::Template* explosionTemplate = nullptr;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

// Marks the solid roof that keeps the ball in; it changes nothing in play.
class WallRoof : public engine::Component {};

}  // namespace swishbolt
