/*
 * A click runs ToggleValue, then SetIsOn, which stores the state, redraws the sprite and only then
 * tells the listeners; start-up draws without raising the event.
 */
#include "helper_library/ui/u_toggle_button.h"

namespace helper {

void UToggleButton::OnStart() {
    if (button) button->Clicked().AddListener(*this, [this] { ToggleValue(); });
    UpdateUI();
}

void UToggleButton::SetIsOn(bool value) {
    _isOn = value;
    UpdateUI();
    onValueChangedEvent.Invoke(_isOn);
}

void UToggleButton::UpdateUI() {
    if (targetImage) targetImage->SetSprite(_isOn ? onSprite : offSprite);
}

}  // namespace helper
