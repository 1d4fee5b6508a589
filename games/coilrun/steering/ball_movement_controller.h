#pragma once
// Drives the snake's head, the one ball that is a physics body. Each physics step while the game is
// started it sets the head's velocity: sideways toward the drag target (the shared drag origin plus
// the finger's sideways centimetres times horizontalCentimeterToWorldUnit, kept within
// ±horizontalAmplitudeMax, smoothed and speed-limited), and up at the climb speed, slowed the more
// the head moves sideways. In swipe control the head flies along the last swipe instead.
//
// Every ball carries one; only the head's is active. A controller that is not active gives up its
// body and collider at its next physics step and switches itself off, so a ball is a body only while
// it is the head. Every new touch stops the head (it speeds up again through the smoothing) and
// moves the drag origin to it.

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/physics2d/body2d.h"

namespace coilrun {

class Ball;

class Ball_MovementController : public engine::Component {
public:
    engine::Event<> onChangeDirection;  // kept for scenes; never raised
    engine::Ref<Ball> ball;

    // World x of the drag origin, one for all balls.
    static inline float dragStartHorizontalPosition = 0;

    bool IsActive() const { return active_; }
    // True also switches the component on; false only clears the flag.
    void SetActive(bool active);
    glm::vec3 Position_Visual() const;
    // The body's position (z 0) when there is one, else the object's.
    glm::vec3 Position_Physical() const;
    // Moves the body and the object.
    void SetPosition_Physical(const glm::vec3& position);
    float VerticalVelocity() const { return currentVerticalVelocity_; }
    engine::Body2D* Rigidbody() const { return rigidbodyComponent_.get(); }

    // A new touch: the drag restarts from the head, which stops.
    void OnDown();
    // The ball stops being a body at once (it went back to its pool).
    void Release();

    void OnEnable() override;
    void OnDisable() override;
    void OnFixedUpdate() override;

private:
    void UpdateMovement();
    void Stop();

    engine::Ref<engine::Body2D> rigidbodyComponent_;
    float currentHorizontalSmoothVelocity_ = 0;
    float currentVerticalSmoothVelocity_ = 0;
    float lastCommand_NextHorizontal_ = 0;
    float currentVerticalVelocity_ = 0;
    bool active_ = false;
    int downToken_ = 0;
};

}  // namespace coilrun
