#pragma once
// The tester's menu: the level to start at (as a human number), the paint-tile animation switch and
// the two haptic strengths, a profile reset and the ways to the test scenes. Start reads every field
// before it applies any: a field that is not a whole number is logged and nothing is applied, a
// level below 1 starts at level 1; the game scene loads either way.

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine::ui {
class Button;
class InputField;
class Toggle;
}  // namespace engine::ui

namespace tintroll {

class GameConfig;
class PlayerAccount;

class UTestMenu : public engine::Component {
public:
    static constexpr const char* kTestMenuScene = "_TestMenuScene";

    std::string gameSceneName = "_GameScene";
    std::string vibroTestSceneName = "_VibroTestScene";
    std::string tapticNewTestSceneName = "Sample UI";
    engine::Ref<engine::ui::Button> startGameButton;
    engine::Ref<engine::ui::Button> buttonResetAll;
    engine::Ref<engine::ui::Button> testVibroButton;
    engine::Ref<engine::ui::Button> testTapticNew;
    engine::Ref<engine::ui::InputField> targetLevelInputField;
    engine::Ref<engine::ui::InputField> paintTileHapticPowerInputField;
    engine::Ref<engine::ui::InputField> collisionHapticPowerInputField;
    engine::Ref<engine::ui::Toggle> paintTileAnimation;

    void UpdateUI();
    void ResetProgress();
    void OnStartButtonClick();
    void TestVibro();
    void TestTapticNew();

    void OnStart() override;

    // A whole decimal number, sign allowed, nothing else; none otherwise.
    static std::optional<int> WholeNumber(const std::string& text);

private:
    engine::Ref<PlayerAccount> _playerAccount;
    engine::Ref<GameConfig> _gameConfig;
};

}  // namespace tintroll
