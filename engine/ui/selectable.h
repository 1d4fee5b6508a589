#pragma once
// Base of the widgets a pointer operates (button, toggle, slider, scrollbar, input field): the
// interactable switch, the normal / highlighted / pressed / disabled states, and how a state shows:
// a colour tint of the target graphic, animator triggers, and the pressed scale (the subtree draws
// at 0.95 while pressed; hits keep the full rectangle).

#include <functional>
#include <string>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/event_handlers.h"

namespace engine::ui {

class Graphic;

enum class Transition { None, ColorTint, Animation };
enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

struct ColorBlock {
    Color normal{1, 1, 1, 1};
    Color highlighted{0.96f, 0.96f, 0.96f, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};  // darker while held
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;  // unscaled seconds

    Color For(SelectionState state) const;
};

struct AnimationTriggers {
    std::string normal = "Normal";
    std::string highlighted = "Highlighted";
    std::string pressed = "Pressed";
    std::string disabled = "Disabled";

    const std::string& For(SelectionState state) const;
};

class Selectable : public Component,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // The own switch, and every canvas group above allows it.
    bool IsInteractable() const;

    Transition GetTransition() const { return transition_; }
    void SetTransition(Transition t) { transition_ = t; }
    const ColorBlock& Colors() const { return colors_; }
    void SetColors(const ColorBlock& colors) { colors_ = colors; }
    const AnimationTriggers& Triggers() const { return triggers_; }
    void SetTriggers(const AnimationTriggers& triggers) { triggers_ = triggers; }
    // Where Animation transitions send their trigger names (for example an animator's SetTrigger).
    void SetTriggerSink(std::function<void(const std::string&)> sink) { triggerSink_ = std::move(sink); }
    // Defaults to a graphic on the same object.
    Graphic* TargetGraphic() const { return targetGraphic_.get(); }
    void SetTargetGraphic(Graphic* graphic);
    // 1 turns the pressed scale off.
    float PressedScale() const { return pressedScale_; }
    void SetPressedScale(float scale) { pressedScale_ = scale; }

    SelectionState CurrentState() const;
    bool IsPressed() const { return isPointerDown_ && isPointerInside_ && IsInteractable(); }
    bool IsHighlighted() const { return isPointerInside_ && IsInteractable(); }
    // The scale the subtree is drawn at now.
    float DrawScale() const { return IsPressed() ? pressedScale_ : 1.0f; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

protected:
    // Shows the state; instant skips the fade.
    virtual void DoStateTransition(SelectionState state, bool instant);
    void RefreshState(bool instant = false);

private:
    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    AnimationTriggers triggers_;
    std::function<void(const std::string&)> triggerSink_;
    Ref<Graphic> targetGraphic_;
    float pressedScale_ = 0.95f;
    bool isPointerInside_ = false;
    bool isPointerDown_ = false;
    bool hasShownState_ = false;
    SelectionState shownState_ = SelectionState::Normal;
};

}  // namespace engine::ui
