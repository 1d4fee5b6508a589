/*
 * Keeps a value within a range, shows it through the anchors of a fill and a handle, and turns
 * pointer positions into values. Presses and drags both go through UpdateDrag, which finds a
 * fraction of the area and hands it to SetNormalizedValue. Set redraws and notifies only when the
 * clamped value differs from the stored one.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine::ui {

float Slider::Clamp(float value) const {
    if (!std::isfinite(value)) value = min_;
    // The range may run backwards, but clamp needs its bounds in order.
    float lo = std::min(min_, max_), hi = std::max(min_, max_);
    value = std::clamp(value, lo, hi);
    return wholeNumbers_ ? std::round(value) : value;
}

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = max;
    Set(value_, true);
    // Set returns early for an unchanged value, yet its place may differ: 5 sits at 0.5 in 0..10
    // and at 0.25 in 0..20.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
    wholeNumbers_ = on;
    Set(value_, true);
}

void Slider::Set(float value, bool notify) {
    float clamped = Clamp(value);
    if (clamped == value_) return;
    value_ = clamped;
    UpdateVisuals();
    if (notify) valueChanged_.Invoke(value_);
}

float Slider::NormalizedValue() const {
    // An empty range would divide by zero.
    if (min_ == max_) return 0;
    // Backward ranges work too: 7.5 in 10..0 is -2.5 / -10 = 0.25.
    return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) {
    SetValue(min_ + (max_ - min_) * std::clamp(t, 0.0f, 1.0f));
}

void Slider::SetDirection(SliderDirection d) {
    direction_ = d;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rt) {
    fill_ = rt;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rt) {
    handle_ = rt;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    int axis = DirectionAxis(direction_);
    bool reversed = DirectionReversed(direction_);
    float t = NormalizedValue();
    if (RectTransform* fill = fill_.get()) {
        // The fill grows from the starting end: at 0.3 it spans 0..0.3, or 0.7..1 reversed.
        glm::vec2 min(0.0f), max(1.0f);
        if (reversed)
            min[axis] = 1 - t;
        else
            max[axis] = t;
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handle_.get()) {
        glm::vec2 min(0.0f), max(1.0f);
        // Both anchors meet in one point on this axis, so the handle's length comes from its
        // offsets and not from the area.
        min[axis] = max[axis] = reversed ? 1 - t : t;
        handle->SetAnchors(min, max);
    }
}

void Slider::UpdateDrag(const PointerEventData& data) {
    // The area the value spans: the parent of the handle or of the fill, else the slider.
    RectTransform* area = nullptr;
    if (RectTransform* handle = handle_.get()) area = handle->ParentRect();
    if (!area)
        if (RectTransform* fill = fill_.get()) area = fill->ParentRect();
    if (!area) area = &RequireRect(object());
    glm::vec2 local;
    if (!ScreenToLocal(*area, data.position, local)) return;
    engine::Rect r = area->GetRect();
    int axis = DirectionAxis(direction_);
    float size = axis == 0 ? r.width : r.height;
    if (size <= 0) return;
    // A pointer 50 along an area of 200 gives 0.25, which becomes 0.75 when reversed. Beyond the
    // ends it stays at 0 or 1.
    float t = std::clamp((local[axis] - r.Min()[axis]) / size, 0.0f, 1.0f);
    SetNormalizedValue(DirectionReversed(direction_) ? 1 - t : t);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    // The value jumps to the pointer on the press itself, without waiting for a drag.
    if (IsInteractable()) UpdateDrag(data);
}

void Slider::OnDrag(PointerEventData& data) {
    if (IsInteractable()) UpdateDrag(data);
}

void Slider::OnDragCandidate(PointerEventData& data) {
    // Even a small movement after the press should keep changing the value.
    data.useDragThreshold = false;
}

}  // namespace engine::ui
