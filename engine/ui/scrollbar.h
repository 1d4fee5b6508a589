#pragma once
// A handle that slides along a track: value 0..1 is the handle's place, size 0..1 its share of the
// track; optionally stepped. Dragging the handle moves it (keeping the point where it was grabbed).

#include "engine/core/ref.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider_direction.h"
#include "engine/ui/ui_event.h"

namespace engine::ui {

class RectTransform;

class Scrollbar : public Selectable, public DragHandler, public DragCandidateHandler {
public:
    float Value() const;  // stepped when steps are set
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float Size() const { return size_; }
    void SetSize(float size);
    // 0 or 1: continuous; n: n evenly spaced values.
    int NumberOfSteps() const { return steps_; }
    void SetNumberOfSteps(int steps);
    Event<float>& ValueChanged() { return valueChanged_; }

    SliderDirection Direction() const { return direction_; }
    void SetDirection(SliderDirection d);
    RectTransform* HandleRect() const { return handle_.get(); }
    void SetHandleRect(RectTransform* rt);

    void OnEnable() override;
    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnDragCandidate(PointerEventData& data) override;

private:
    void Set(float value, bool notify);
    float Stepped(float value) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& data);

    float value_ = 0;
    float size_ = 0.2f;
    int steps_ = 0;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    Ref<RectTransform> handle_;
    Event<float> valueChanged_;
    glm::vec2 grabOffset_{0.0f};
};

}  // namespace engine::ui
