#pragma once
// An on/off widget: a click flips it, its graphic (a check mark) shows while on. In a toggle
// group, turning one on turns the others off.

#include "engine/core/ref.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine::ui {

class Graphic;
class ToggleGroup;

enum class ToggleTransition { None, Fade };

class Toggle : public Selectable, public PointerClickHandler {
public:
    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    Event<bool>& ValueChanged() { return valueChanged_; }

    Graphic* CheckGraphic() const { return graphic_.get(); }
    void SetCheckGraphic(Graphic* graphic);
    ToggleTransition GetToggleTransition() const { return toggleTransition_; }
    void SetToggleTransition(ToggleTransition t) { toggleTransition_ = t; }

    ToggleGroup* Group() const { return group_.get(); }
    // None leaves the group.
    void SetGroup(ToggleGroup* group);

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(PointerEventData& data) override;

private:
    void Set(bool on, bool notify);
    void ShowCheck(bool instant);

    bool isOn_ = false;
    Event<bool> valueChanged_;
    Ref<Graphic> graphic_;
    ToggleTransition toggleTransition_ = ToggleTransition::Fade;
    Ref<ToggleGroup> group_;
};

}  // namespace engine::ui
