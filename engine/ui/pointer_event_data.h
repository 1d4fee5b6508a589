#pragma once
// One pointer (a finger, or a mouse button) as the event system tracks it from press to release.

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/ui/raycast_result.h"

namespace engine {
class Object;
}

namespace engine::ui {

// The mouse (its left button and its hovering) is this pointer; fingers keep their finger id.
constexpr int kMouseLeftPointer = -1;

struct PointerEventData {
    int pointerId = kMouseLeftPointer;
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};
    glm::vec2 pressPosition{0.0f};
    RaycastResult currentRaycast;  // the topmost hit this frame
    RaycastResult pressRaycast;    // the topmost hit when pressed

    Ref<Object> pointerEnter;     // the topmost object under the pointer
    Ref<Object> pointerPress;     // the object that took the press (or will take the click)
    Ref<Object> rawPointerPress;  // the object hit when pressed, handler or not
    Ref<Object> pointerDrag;      // the object that takes drags
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    bool pressed = false;
    bool released = false;             // released this frame; forgotten at the next
    std::vector<Ref<Object>> hovered;  // the objects the pointer is in, deepest first

    bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
};

}  // namespace engine::ui
