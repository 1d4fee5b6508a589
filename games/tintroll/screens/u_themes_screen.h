#pragma once
// The themes popup: the player taps a theme and the level starts again in it at once; tapping the
// theme already in play just closes the popup. Hiding the popup while another theme is marked
// loads that theme instead. It counts as displaying from the moment it shows.

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "games/tintroll/screens/u_animated_popup.h"

namespace tintroll {

struct ThemeData;
class USelectThemeButton;

class UThemesScreen : public UAnimatedPopup {
public:
    std::vector<engine::Ref<USelectThemeButton>> selectThemeButtons;

    const std::shared_ptr<const ThemeData>& SelectedTheme() const { return selectedTheme_; }
    void SetSelectedTheme(std::shared_ptr<const ThemeData> theme) { selectedTheme_ = std::move(theme); }

    void OnThemeSelected(const std::shared_ptr<const ThemeData>& newTheme);
    void UpdateUI();

    void OnBegin() override;
    void OnClosePopup() override {}
    void Display(bool isOn) override;

private:
    std::shared_ptr<const ThemeData> selectedTheme_;
};

}  // namespace tintroll
