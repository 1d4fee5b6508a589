/*
 * Keeps the marked theme apart from the theme in play and acts on the difference. A tap moves the
 * mark, then closes the popup or loads the theme, and Display makes the same comparison when asked
 * to hide. Themes are compared by pointer, so the buttons must hold the very objects the registry
 * returns, not copies with equal ids.
 */
#include "games/tintroll/screens/u_themes_screen.h"

#include "games/tintroll/levels/data_manager.h"
#include "games/tintroll/screens/u_select_theme_button.h"

namespace tintroll {

namespace {

std::shared_ptr<const ThemeData> CurrentTheme() {
    DataManager* data = DataManager::Instance();
    return data ? data->CurrentTheme() : nullptr;
}

}  // namespace

void UThemesScreen::OnBegin() {
    for (const auto& b : selectThemeButtons)
        if (USelectThemeButton* button = b.get())
            button->onThemeSelectedEvent.AddListener(
                *this, [this](const std::shared_ptr<const ThemeData>& t) { OnThemeSelected(t); });
    selectedTheme_ = CurrentTheme();
    UpdateUI();
}

void UThemesScreen::UpdateUI() {
    for (const auto& b : selectThemeButtons)
        if (USelectThemeButton* button = b.get()) button->UpdateState(button->targetTheme == selectedTheme_);
}

void UThemesScreen::OnThemeSelected(const std::shared_ptr<const ThemeData>& newTheme) {
    selectedTheme_ = newTheme;
    UpdateUI();
    if (newTheme == CurrentTheme()) {
        // The mark equals the theme in play here, so Display passes its own check and really
        // hides.
        Display(false);
        return;
    }
    if (DataManager* data = DataManager::Instance()) data->LoadTheme(newTheme);
}

void UThemesScreen::Display(bool isOn) {
    // With B marked while A is in play, hiding loads B and returns with the popup still displayed.
    // An empty mark just hides.
    if (!isOn && selectedTheme_ && selectedTheme_ != CurrentTheme()) {
        if (DataManager* data = DataManager::Instance()) data->LoadTheme(selectedTheme_);
        return;
    }
    UAnimatedPopup::Display(isOn);
    _isDisplaying = isOn;
}

}  // namespace tintroll
