#pragma once
// Turns this frame's touches and mouse into pointer events on the widgets under them.
//
// Each finger is a pointer with its finger id; the mouse (when it has been seen) is pointer -1,
// which also hovers. A press goes to the topmost widget's first press handler up the hierarchy;
// a click follows only when the release is over the object that took the press; moving past the
// drag threshold turns the press into a drag and cancels the click.

#include <map>

#include <glm/glm.hpp>

#include "engine/input/touch.h"
#include "engine/ui/pointer_event_data.h"

namespace engine::ui {

class UiSystem;

class PointerInput {
public:
    explicit PointerInput(UiSystem& system) : system_(system) {}

    void Process();
    // Releases every pointer without a click and leaves what it hovered, then forgets them.
    void CancelAll();

    // None when the pointer is not tracked.
    const PointerEventData* Find(int pointerId) const;
    bool IsOverUI(int pointerId) const;
    bool AnyOverUI() const;

    float DragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels < 0 ? 0 : pixels; }

private:
    void ProcessTouch(const Touch& touch);
    void ProcessMouse();
    void Locate(PointerEventData& data, glm::vec2 position, bool fresh);
    void UpdateHover(PointerEventData& data, Object* target);
    void Press(PointerEventData& data);
    void Release(PointerEventData& data, bool allowClick);
    void Drag(PointerEventData& data);

    UiSystem& system_;
    std::map<int, PointerEventData> pointers_;
    float dragThreshold_ = 10;
    bool mouseSeen_ = false;
};

}  // namespace engine::ui
