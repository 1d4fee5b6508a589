#pragma once
// The ball's squash and stretch from its own speed (SquashSpring), three ways:
// - SquashAndStretch hands "_Squash" and "_Radius" to the ball's shader and turns itself to the
//   axis of motion;
// - SquashAndStretchTransform scales scaleTarget: (1 - squash, 1, 1) while the last motion ran
//   along x, else (1, 1 - squash, 1);
// - DiscoBallView does the same and rolls rotationTarget along the slide, the roll dying out and
//   the tilt removed once the ball rests.
// A slide with a positive VelocityStretch drives the squash below 0, so the ball grows along its
// axis of motion; with VelocityStretch 0 it never deforms.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "games/tintroll/views/squash_spring.h"
#include "helper_library/input/e_direction.h"

namespace engine {
class Animator;
class MeshRenderer;
class Transform;
}  // namespace engine

namespace tintroll {

class Tile;
class TintrollPlayerController;

class SquashAndStretch : public engine::Component {
public:
    engine::Ref<engine::MeshRenderer> MeshRenderer;
    SquashSpring spring;
    bool Test = false;
    float Squash = 0;

    void OnLateUpdate() override;
};

class SquashAndStretchTransform : public engine::Component {
public:
    engine::Ref<TintrollPlayerController> playerController;
    engine::Ref<engine::MeshRenderer> MeshRenderer;
    engine::Ref<engine::Object> scaleTarget;
    SquashSpring spring;
    float rotationSpeed = 10;
    float rotationSpeedDying = 5;
    float rotationFixingPower = 5;

    bool IsMoving() const { return _isMoving; }
    bool BallDirectionHorizontal() const { return _ballDirectionHorizontal; }

    virtual void OnMovementStarted(Tile* start, Tile* end, helper::EDirection d);
    void OnMovementEnded(Tile* start, Tile* end);
    virtual void OnLevelEnd(bool victory);
    // Scrolls the ball's texture with the spring (kept for a textured ball).
    void RotateOld();

    void OnStart() override;
    void OnLateUpdate() override;

protected:
    virtual void AfterSquash(float /*dt*/) {}

    bool _ballDirectionHorizontal = false;
    float _rotationSpeedActual = 0;
    helper::EDirection _movementDirection = helper::EDirection::None;
    bool _isMoving = false;
};

class DiscoBallView : public SquashAndStretchTransform {
public:
    engine::Ref<engine::Object> rotationTarget;
    engine::Ref<engine::Animator> animator;

    void RotateNew(float dt);
    void FixRotation();
    void OnMovementStarted(Tile* start, Tile* end, helper::EDirection d) override;
    void OnLevelEnd(bool victory) override;

protected:
    void AfterSquash(float dt) override { RotateNew(dt); }
};

}  // namespace tintroll
