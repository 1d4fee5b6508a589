/*
 * Passes the button's click on as a theme event and switches the selection mark; whether this
 * theme is the selected one is worked out by the caller of UpdateState.
 */
#include "games/tintroll/screens/u_select_theme_button.h"

#include "engine/core/object.h"
#include "engine/ui/button.h"

namespace tintroll {

void USelectThemeButton::OnStart() {
    _button = object().GetComponent<engine::ui::Button>();
    if (engine::ui::Button* button = _button.get()) button->Clicked().AddListener(*this, [this] { OnButtonClick(); });
}

void USelectThemeButton::UpdateState(bool isSelected) {
    if (engine::Object* mark = selectedImage.get()) mark->SetActive(isSelected);
}

}  // namespace tintroll
