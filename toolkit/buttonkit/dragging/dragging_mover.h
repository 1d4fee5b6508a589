#pragma once
// Moves an object with a DraggingHandle's drag: the object keeps the screen offset it had from
// the finger when the drag started and its distance from the camera (its depth, under a
// perspective camera), so it stays under the finger where it was grabbed. Moved after every frame.

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "toolkit/buttonkit/dragging/dragging_handle.h"

namespace ButtonKit {

class DraggingMover : public engine::Component {
public:
    engine::Ref<DraggingHandle> draggingHandle;
    engine::Ref<engine::Object> transformToDrag;
    // The main camera when the scene set none.
    engine::Ref<engine::Camera> draggingMovementCamera;
    glm::vec2 dragOffset{0.0f};  // screen pixels, from the object's point to the finger

    bool IsDragging() const { return draggingHandle && draggingHandle->IsDragging(); }
    engine::Camera* DraggingMovementCamera() const { return draggingMovementCamera.get(); }

    void OnStart() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    void Grab();

    engine::Ref<DraggingHandle> listened_;
    int startToken_ = 0;
};

}  // namespace ButtonKit
