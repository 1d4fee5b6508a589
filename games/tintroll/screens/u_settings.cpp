/*
 * Moves switch values in two directions. OnStart copies the stored values onto the toggles, and
 * from then on UpdateUI copies the toggles back to the profile. The first copy has to be complete
 * before UpdateUI runs, or the toggles' initial states would replace what the player had saved.
 * The themes badge follows its own stored flag, which the themes button clears and UpdateMarker
 * displays.
 */
#include "games/tintroll/screens/u_settings.h"

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "games/tintroll/ball/player.h"
#include "games/tintroll/ball/tintroll_player_controller.h"
#include "games/tintroll/profile/player_account.h"
#include "games/tintroll/screens/u_animated_popup.h"
#include "helper_library/ui/u_toggle_button.h"

namespace tintroll {

namespace {

// Ties the action to the owner as its listener. A button that is not assigned is skipped, so the
// rest of the screen still starts.
void Bind(engine::Ref<engine::ui::Button>& button, engine::Component& owner, std::function<void()> action) {
    if (engine::ui::Button* b = button.get()) b->Clicked().AddListener(owner, std::move(action));
}

}  // namespace

void USettings::OnStart() {
    Bind(settingsButton, *this, [this] { OpenSettingsPopup(); });
    if (UAnimatedPopup* popup = settingsPopup.get()) popup->Display(false);
    _playerAccount = PlayerAccount::GetOrCreateInstance();
    PlayerAccount& account = *_playerAccount;
    const std::pair<engine::Ref<helper::UToggleButton>*, bool> switches[] = {
        {&sfxButton, account.IsSfxOn().Value()},
        {&vibroButton, account.IsVibroOn().Value()},
        {&darkModeButton, account.IsDarkModeOn().Value()}};
    for (const auto& [toggle, stored] : switches)
        if (helper::UToggleButton* t = toggle->get()) {
            // Set before listening, so that this call cannot reach UpdateUI while later toggles
            // are still unfilled. Otherwise filling the sound switch could save dark mode as off,
            // from a toggle not yet set, although the profile had it on.
            t->SetIsOn(stored);
            t->onValueChangedEvent.AddListener(*this, [this](bool on) { UpdateUI(on); });
        }
    UpdateUI(true);
    Bind(themesButton, *this, [this] { OnThemeButtonClick(); });
    if (TintrollPlayerController* c = Player::GetOrCreateInstance()->controller())
        c->onPlayerMovementStartedEvent.AddListener(
            *this, [this](Tile* s, Tile* e, helper::EDirection d) { OnMovementStarted(s, e, d); });
    UpdateMarker();
}

// The argument is ignored and the states are read from the toggles themselves. A toggle that is
// not assigned leaves its stored value as it was.
void USettings::UpdateUI(bool) {
    PlayerAccount* account = _playerAccount.get();
    if (!account) return;
    if (const helper::UToggleButton* t = sfxButton.get()) account->IsSfxOn().SetValue(t->IsOn());
    if (const helper::UToggleButton* t = vibroButton.get()) account->IsVibroOn().SetValue(t->IsOn());
    if (const helper::UToggleButton* t = darkModeButton.get()) account->IsDarkModeOn().SetValue(t->IsOn());
}

void USettings::OpenSettingsPopup() {
    if (UAnimatedPopup* popup = settingsPopup.get()) popup->Display(true);
}

void USettings::OnThemeButtonClick() {
    // The flag is cleared before UpdateMarker reads it back; in the other order the badge would
    // stay lit.
    if (PlayerAccount* account = _playerAccount.get()) account->ThemesAttentionMarkerDisplay().SetValue(false);
    UpdateMarker();
    if (UAnimatedPopup* popup = themesPopup.get()) popup->Display(true);
}

void USettings::UpdateMarker() {
    // Without a profile the badge is hidden.
    const PlayerAccount* account = _playerAccount.get();
    if (engine::Object* marker = themesAttentionMarker.get())
        marker->SetActive(account && account->ThemesAttentionMarkerDisplay().Value());
}

}  // namespace tintroll
