#pragma once
// A popup that is hidden, showing (its show animation running) or displaying. Its show animation
// (a quick fade and grow, in real time) ends by calling Animator_OnPopupDisplayAnimationFinished;
// only from then on do its close buttons act, so a close tap during the animation is ignored.
// Derived popups hook in with OnBegin (after the close buttons are bound), OnClosePopup and
// Display.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine::ui {
class Button;
}

namespace tintroll {

class UAnimatedPopup : public engine::Component {
public:
    static constexpr float kShowSeconds = 0.25f;

    std::vector<engine::Ref<engine::ui::Button>> closePopupButton;

    bool IsDisplaying() const { return _isDisplaying; }
    void SetIsDisplaying(bool on) { _isDisplaying = on; }

    virtual void OnBegin() {}
    virtual void OnClosePopup() {}
    virtual void Display(bool isOn);
    void ClosePopup();
    void Animator_OnPopupDisplayAnimationFinished() { _isDisplaying = true; }

    void OnStart() override;
    void OnEnable() override;

protected:
    bool _isDisplaying = false;
};

}  // namespace tintroll
