/*
 * Turns the ball's movement into deformation once a frame, in OnLateUpdate, where spring.Step
 * measures the speed and names the axis. SquashAndStretch passes the result to a shader, while
 * SquashAndStretchTransform scales an object and then calls AfterSquash. DiscoBallView fills that
 * hook with RotateNew, which reads the direction, moving flag and roll speed that the controller's
 * movement events leave behind.
 */
#include "games/tintroll/views/squash_and_stretch.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/time/time.h"
#include "games/tintroll/ball/tintroll_player_controller.h"
#include "games/tintroll/run/world_manager.h"

namespace tintroll {

void SquashAndStretch::OnLateUpdate() {
    engine::MeshRenderer* renderer = MeshRenderer.get();
    if (!renderer) return;
    const SquashSpring::Axis axis = spring.Step(transform().Position(), engine::Time::DeltaTime());
    // Still matches neither test, so a resting ball keeps its last orientation while the spring
    // settles.
    if (axis == SquashSpring::Axis::Horizontal) transform().SetEulerAngles({0, 0, 90});
    if (axis == SquashSpring::Axis::Vertical) transform().SetEulerAngles({90, 0, 0});
    // Written after Step, the test value is what the shader gets. The zeroed velocity lets the
    // spring start from Squash at rest when Test is switched off.
    if (Test) {
        spring._squash = Squash;
        spring._squashVelocity = 0;
    }
    renderer->Overrides().SetFloat("_Squash", spring._squash);
    renderer->Overrides().SetFloat("_Radius", spring.CollisionRadius);
}

void SquashAndStretchTransform::OnStart() {
    spring._lastPosition = transform().Position();
    TintrollPlayerController* c = playerController.get();
    if (!c) return;
    c->onPlayerMovementStartedEvent.AddListener(
        *this, [this](Tile* s, Tile* e, helper::EDirection d) { OnMovementStarted(s, e, d); });
    c->onPlayerMovementEndedEvent.AddListener(*this, [this](Tile* s, Tile* e) { OnMovementEnded(s, e); });
    if (WorldManager* world = WorldManager::GetInstance())
        world->OnLevelEndEvent.AddListener(*this, [this](bool victory) { OnLevelEnd(victory); });
}

void SquashAndStretchTransform::OnMovementStarted(Tile*, Tile*, helper::EDirection d) {
    _movementDirection = d;
    _isMoving = true;
}

void SquashAndStretchTransform::OnMovementEnded(Tile*, Tile*) {
    _isMoving = false;
    _rotationSpeedActual = rotationSpeed;
}

void SquashAndStretchTransform::OnLevelEnd(bool) {}

void SquashAndStretchTransform::OnLateUpdate() {
    const float dt = engine::Time::DeltaTime();
    const SquashSpring::Axis axis = spring.Step(transform().Position(), dt);
    if (axis == SquashSpring::Axis::Horizontal) _ballDirectionHorizontal = true;
    if (axis == SquashSpring::Axis::Vertical) _ballDirectionHorizontal = false;
    if (engine::Object* target = scaleTarget.get()) {
        // A squash of -0.2 gives s = 1.2, a fifth longer along the axis of motion; the other two
        // axes go back to 1.
        const float s = 1 - spring._squash;
        target->transform().SetLocalScale(_ballDirectionHorizontal ? glm::vec3(s, 1, 1) : glm::vec3(1, s, 1));
    }
    // FixRotation moves by a fixed share per call, whatever dt is, so a frame of no length must
    // not reach it.
    if (dt > 0) AfterSquash(dt);
}

void SquashAndStretchTransform::RotateOld() {
    engine::MeshRenderer* renderer = MeshRenderer.get();
    if (!renderer) return;
    std::shared_ptr<engine::Material> m = renderer->GetMaterial();
    glm::vec4 offset = m->GetVector("_MainTex_ST");
    (_ballDirectionHorizontal ? offset.z : offset.w) += spring._squashVelocity;
    m->SetVector("_MainTex_ST", offset);
}

void DiscoBallView::OnMovementStarted(Tile* s, Tile* e, helper::EDirection d) {
    SquashAndStretchTransform::OnMovementStarted(s, e, d);
    if (engine::Object* target = rotationTarget.get()) target->transform().SetEulerAngles({0, 0, 0});
}

void DiscoBallView::OnLevelEnd(bool) {
    if (engine::Animator* a = animator.get()) a->SetEnabled(true);
}

void DiscoBallView::RotateNew(float dt) {
    engine::Object* target = rotationTarget.get();
    if (!target) return;
    if (!_isMoving) {
        // With the default 5 and dt 0.02 the speed loses a tenth, 10 to 9. The cap at 1 stops it
        // at 0 on frames over 0.2 s instead of reversing the roll.
        _rotationSpeedActual += (0 - _rotationSpeedActual) * std::min(rotationSpeedDying * dt, 1.0f);
        FixRotation();
    }
    const float a = _rotationSpeedActual * dt;
    engine::Transform& t = target->transform();
    switch (_movementDirection) {
        case helper::EDirection::Right: t.Rotate({0, 0, a}); break;
        case helper::EDirection::Left: t.Rotate({0, 0, -a}); break;
        case helper::EDirection::Up: t.Rotate({-a, 0, 0}); break;
        case helper::EDirection::Down: t.Rotate({a, 0, 0}); break;
        case helper::EDirection::None: break;
    }
}

void DiscoBallView::FixRotation() {
    engine::Object* target = rotationTarget.get();
    if (!target) return;
    engine::Transform& t = target->transform();
    // Keeps the angle about y and drops the tilt about x and z. The cap stops slerp from going
    // past yawOnly, and a power of 1 or more arrives in one call.
    const glm::quat yawOnly = glm::angleAxis(glm::radians(t.EulerAngles().y), glm::vec3(0, 1, 0));
    t.SetRotation(glm::slerp(t.Rotation(), yawOnly, std::min(rotationFixingPower, 1.0f)));
}

}  // namespace tintroll
