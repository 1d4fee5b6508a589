#pragma once
// What game code asks the UI's event system: is a pointer over a widget, what is under a screen
// point, and the switches of event delivery. Events for this frame's input are delivered before
// any per-frame hook runs (see UiSystem).

#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/pointer_event_data.h"
#include "engine/ui/raycast_result.h"

namespace engine {
class Object;
}

namespace engine::ui {

class EventSystem {
public:
    // Any finger, or the mouse, over a widget that takes hits (on a release frame: where it was
    // released).
    static bool IsPointerOverUI();
    // One pointer: a finger id, or kMouseLeftPointer.
    static bool IsPointerOverUI(int pointerId);
    // Widgets under the point that take hits, topmost first.
    static std::vector<RaycastResult> RaycastAll(glm::vec2 screenPoint);
    static int HitCount(glm::vec2 screenPoint);
    // None when the pointer is not tracked this frame.
    static const PointerEventData* Pointer(int pointerId);

    static bool Enabled();
    static void SetEnabled(bool on);
    // Pixels a press must move before it becomes a drag (10 by default).
    static float PixelDragThreshold();
    static void SetPixelDragThreshold(float pixels);

    static Object* CurrentSelected();
    static void SetSelected(Object* object);
};

}  // namespace engine::ui
