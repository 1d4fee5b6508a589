#pragma once
// Drag and drop on a touch button controller: a drag starts once the finger has moved the
// controller's swipe distance from where it landed, and stops when the button goes up (released
// or cancelled). A tap that never moves that far only clicks.

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "toolkit/buttonkit/button/button.h"
#include "toolkit/buttonkit/touch/touch_button_controller.h"

namespace ButtonKit {

class DraggingHandle : public engine::Component {
public:
    engine::Event<DraggingHandle&> onStartDragging;
    engine::Event<DraggingHandle&> onStopDragging;
    engine::Ref<Button> button;
    engine::Ref<TouchButtonController> touchButtonController;

    bool IsDragging() const { return dragging_; }
    // Of the touch that drags, in screen pixels; the last touch's once it ended.
    float DraggingDistance() const;
    glm::vec2 DraggingMovement() const;
    glm::vec2 DraggingPosition() const;
    glm::vec2 DraggingStartPosition() const;

    // Hands the drag to a finger (or held mouse button) already down: it takes the controller at
    // once, swiping, so the drag starts. One that is not down only cancels the current touch.
    void GiveToTouch(int a_iTouchIndex);
    // Starts dragging a touch already held, however little it moved: one more controller update
    // with a swipe distance of 0.
    void ForceDraggingStart();

    void OnStart() override;
    void OnDestroy() override;

private:
    void StartDragging();

    bool dragging_ = false;
    engine::Ref<TouchButtonController> listenedController_;
    engine::Ref<Button> listenedButton_;
    int swipeToken_ = 0;
    int upToken_ = 0;
};

}  // namespace ButtonKit
