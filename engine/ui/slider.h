#pragma once
// A value between a minimum and a maximum, set by pressing or dragging along the slider; the fill
// rectangle grows to the value and the handle sits at it.

#include "engine/core/ref.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider_direction.h"
#include "engine/ui/ui_event.h"

namespace engine::ui {

class RectTransform;

class Slider : public Selectable, public DragHandler, public DragCandidateHandler {
public:
    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    // Keeps the value inside the new range.
    void SetRange(float min, float max);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool on);
    float Value() const { return value_; }
    // Clamped to the range (and rounded with whole numbers). ValueChanged fires when it changes.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float NormalizedValue() const;
    void SetNormalizedValue(float t);
    Event<float>& ValueChanged() { return valueChanged_; }

    SliderDirection Direction() const { return direction_; }
    void SetDirection(SliderDirection d);
    RectTransform* FillRect() const { return fill_.get(); }
    void SetFillRect(RectTransform* rt);
    RectTransform* HandleRect() const { return handle_.get(); }
    void SetHandleRect(RectTransform* rt);

    void OnEnable() override;
    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnDragCandidate(PointerEventData& data) override;

private:
    void Set(float value, bool notify);
    float Clamp(float value) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& data);

    float min_ = 0, max_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    Ref<RectTransform> fill_;
    Ref<RectTransform> handle_;
    Event<float> valueChanged_;
};

}  // namespace engine::ui
