/*
 * Edits the starting level and the paint and haptic settings through text fields and a toggle.
 * OnStart finds the account and the configuration, binds the buttons and fills the widgets; Start
 * reads them back, and a reset refreshes them. A missing widget is skipped when binding or
 * filling, but a missing text field counts as unreadable and stops Start from applying anything.
 */
#include "games/tintroll/boot/u_test_menu.h"

#include <charconv>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "games/tintroll/config/game_config.h"
#include "games/tintroll/profile/player_account.h"

namespace tintroll {

std::optional<int> UTestMenu::WholeNumber(const std::string& text) {
    int value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    // std::from_chars accepts a minus but no plus, so a leading plus is stepped over: "+7" gives
    // 7.
    if (first != last && *first == '+') ++first;
    const auto [end, error] = std::from_chars(first, last, value);
    // All of the text must be used up: "12a" stops before the a, "99999999999" does not fit an int
    // and a lone "+" leaves no digits, so each gives none.
    if (error != std::errc() || end != last || first == last) return std::nullopt;
    return value;
}

void UTestMenu::OnStart() {
    _playerAccount = PlayerAccount::GetOrCreateInstance();
    _gameConfig = GameConfig::GetInstance();
    const std::pair<engine::Ref<engine::ui::Button>*, void (UTestMenu::*)()> bindings[] = {
        {&buttonResetAll, &UTestMenu::ResetProgress},
        {&startGameButton, &UTestMenu::OnStartButtonClick},
        {&testVibroButton, &UTestMenu::TestVibro},
        {&testTapticNew, &UTestMenu::TestTapticNew}};
    // The lambda keeps its own copy of the member pointer, because the table it comes from is
    // local and gone by the time a button is clicked.
    for (const auto& [button, action] : bindings)
        if (engine::ui::Button* b = button->get()) b->Clicked().AddListener(*this, [this, a = action] { (this->*a)(); });
    UpdateUI();
}

void UTestMenu::UpdateUI() {
    const PlayerAccount* account = _playerAccount.get();
    const GameConfig* config = _gameConfig.get();
    if (engine::ui::InputField* f = targetLevelInputField.get(); f && account)
        f->SetTextWithoutNotify(std::to_string(account->CurrentLevelNumHuman()));
    // The level needs only the account, so it is filled in before a missing configuration ends the
    // method.
    if (!config) return;
    if (engine::ui::Toggle* t = paintTileAnimation.get()) t->SetIsOnWithoutNotify(config->PaintTileAnimationEnabled);
    if (engine::ui::InputField* f = paintTileHapticPowerInputField.get())
        f->SetTextWithoutNotify(std::to_string(config->PaintTileHapticPower));
    if (engine::ui::InputField* f = collisionHapticPowerInputField.get())
        f->SetTextWithoutNotify(std::to_string(config->CollisionHapticPower));
}

void UTestMenu::ResetProgress() {
    if (PlayerAccount* account = _playerAccount.get()) account->Reset();
    // Refills the haptic fields and the toggle too, from the configuration, so entries not yet
    // applied by Start are lost.
    UpdateUI();
}

void UTestMenu::OnStartButtonClick() {
    engine::SceneManager::LoadScene(gameSceneName);
    auto read = [](const engine::Ref<engine::ui::InputField>& field) -> std::optional<int> {
        const engine::ui::InputField* f = field.get();
        return f ? WholeNumber(f->GetText()) : std::nullopt;
    };
    const std::optional<int> level = read(targetLevelInputField);
    const std::optional<int> paintPower = read(paintTileHapticPowerInputField);
    const std::optional<int> collisionPower = read(collisionHapticPowerInputField);
    if (!level || !paintPower || !collisionPower) {
        engine::Log::Error("UTestMenu: every field must hold a whole number; nothing was changed");
        return;
    }
    // The field counts levels from 1 and the account from 0: 5 is stored as 4, while 0 and -3 are
    // both raised to 1 and stored as 0.
    if (PlayerAccount* account = _playerAccount.get()) account->CurrentLevel().SetValue(std::max(*level, 1) - 1);
    if (GameConfig* config = _gameConfig.get()) {
        // A missing toggle leaves the switch as it was; the two strengths are still applied.
        if (const engine::ui::Toggle* t = paintTileAnimation.get()) config->PaintTileAnimationEnabled = t->IsOn();
        config->PaintTileHapticPower = *paintPower;
        config->CollisionHapticPower = *collisionPower;
    }
}

void UTestMenu::TestVibro() { engine::SceneManager::LoadScene(vibroTestSceneName); }
void UTestMenu::TestTapticNew() { engine::SceneManager::LoadScene(tapticNewTestSceneName); }

}  // namespace tintroll
