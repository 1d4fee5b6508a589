/*
 * Turns a value and a size into the handle's anchors on its track, and a pointer's place on the
 * track back into a value. The raw value is stored and stepped on reading; Set redraws and
 * notifies only when the stepped result changes. OnPointerDown records where the handle was
 * grabbed, and later drags depend on that offset.
 */
#include "engine/ui/scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine::ui {

float Scrollbar::Stepped(float value) const {
    // NaN would pass through clamp, so it is caught first.
    value = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
    // With 5 steps, 0.6 becomes round(2.4) / 4 = 0.5. A single step would divide by zero.
    if (steps_ > 1) value = std::round(value * (steps_ - 1)) / (steps_ - 1);
    return value;
}

float Scrollbar::Value() const {
    return Stepped(value_);
}

void Scrollbar::Set(float value, bool notify) {
    float old = Value();
    value_ = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
    if (Value() == old) return;
    UpdateVisuals();
    if (notify) valueChanged_.Invoke(Value());
}

void Scrollbar::SetSize(float size) {
    size_ = std::isfinite(size) ? std::clamp(size, 0.0f, 1.0f) : 1.0f;
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int steps) {
    steps_ = std::clamp(steps, 0, 11);
    Set(value_, true);
    UpdateVisuals();
}

void Scrollbar::SetDirection(SliderDirection d) {
    direction_ = d;
    UpdateVisuals();
}

void Scrollbar::SetHandleRect(RectTransform* rt) {
    handle_ = rt;
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handle_.get();
    if (!handle) return;
    int axis = DirectionAxis(direction_);
    // The handle slides over the part it does not fill: value 0.25 at size 0.2 spans 0.2..0.4, or
    // 0.6..0.8 reversed.
    float movement = Value() * (1 - size_);
    glm::vec2 min(0.0f), max(1.0f);
    if (DirectionReversed(direction_)) {
        min[axis] = 1 - movement - size_;
        max[axis] = 1 - movement;
    } else {
        min[axis] = movement;
        max[axis] = movement + size_;
    }
    handle->SetAnchors(min, max);
}

void Scrollbar::UpdateDrag(const PointerEventData& data) {
    RectTransform* handle = handle_.get();
    RectTransform* track = handle ? handle->ParentRect() : nullptr;
    if (!track) return;
    glm::vec2 local;
    if (!ScreenToLocal(*track, data.position, local)) return;
    engine::Rect r = track->GetRect();
    int axis = DirectionAxis(direction_);
    float trackSize = axis == 0 ? r.width : r.height;
    float handleSize = trackSize * size_;
    float remaining = trackSize - handleSize;
    // A handle that fills the track has nowhere to go, and the division below needs room.
    if (remaining <= 0) return;
    // Where the handle's lower corner would be with the grabbed point under the pointer.
    float corner = local[axis] - grabOffset_[axis] - r.Min()[axis] - handleSize * 0.5f;
    // On a track of 100 with a handle of 20 held at its centre, a pointer at 50 gives 40 / 80 =
    // 0.5.
    float t = corner / remaining;
    SetValue(DirectionReversed(direction_) ? 1 - t : t);
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Scrollbar::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    // A press outside the handle keeps this zero, so a drag then centres the handle on the
    // pointer.
    grabOffset_ = glm::vec2(0.0f);
    RectTransform* handle = handle_.get();
    glm::vec2 local;
    if (handle && ScreenToLocal(*handle, data.position, local) && handle->GetRect().Contains(local))
        grabOffset_ = local - handle->GetRect().Center();
}

void Scrollbar::OnDrag(PointerEventData& data) {
    if (IsInteractable()) UpdateDrag(data);
}

void Scrollbar::OnDragCandidate(PointerEventData& data) {
    // The handle follows from the first small movement.
    data.useDragThreshold = false;
}

}  // namespace engine::ui
