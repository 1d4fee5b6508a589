/*
 * Grab stores the screen offset when a drag starts, and OnLateUpdate subtracts it from the
 * finger's position while the drag lasts.
 */
#include "toolkit/buttonkit/dragging/dragging_mover.h"

#include "engine/core/transform.h"

namespace ButtonKit {

void DraggingMover::OnStart() {
    if (!draggingMovementCamera) draggingMovementCamera = engine::Camera::Main();
    // Keeps the handle actually subscribed to, so OnDestroy takes the token back from it even if
    // draggingHandle was reassigned.
    listened_ = draggingHandle;
    if (DraggingHandle* handle = listened_.get()) {
        startToken_ = handle->onStartDragging.AddListener(*this, [this](DraggingHandle&) { Grab(); });
        // A drag already under way gets its offset here instead of waiting for the next start
        // event.
        if (handle->IsDragging()) Grab();
    }
}

void DraggingMover::OnDestroy() {
    if (DraggingHandle* handle = listened_.get()) handle->onStartDragging.RemoveListener(startToken_);
}

void DraggingMover::Grab() {
    if (!draggingHandle || !transformToDrag || !draggingMovementCamera) return;
    glm::vec3 screen = draggingMovementCamera->WorldToScreenPoint(transformToDrag->transform().Position());
    dragOffset = draggingHandle->DraggingStartPosition() - glm::vec2(screen);
}

void DraggingMover::OnLateUpdate() {
    if (!IsDragging() || !transformToDrag || !draggingMovementCamera) return;
    engine::Transform& t = transformToDrag->transform();
    glm::vec2 point = draggingHandle->DraggingPosition() - dragOffset;
    // Screen z is the depth ScreenToWorldPoint needs to keep the object's distance.
    float depth = draggingMovementCamera->WorldToScreenPoint(t.Position()).z;
    t.SetPosition(draggingMovementCamera->ScreenToWorldPoint(glm::vec3(point, depth)));
}

}  // namespace ButtonKit
