#pragma once
// The in-game overlay: taps start play and flap, the pause button, the combo texts, and the way
// back to the menu after a game over with the launcher's interstitial and promotion panel.

#include <array>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "games/skyhoop/pages/page.h"

namespace engine {
class AudioSource;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace skyhoop {

class GamePage : public Page<GamePage> {
public:
    static constexpr const char* kComboWord = "Combo!";
    static constexpr float kWinDelay = 3;
    static constexpr float kLastFailDelay = 2;
    // How long a combo or event text stays, and how long it takes to settle from its pop.
    static constexpr float kEventShowSeconds = 0.9f;
    static constexpr float kEventPopSeconds = 0.15f;

    // Scene settings.
    engine::Ref<engine::ui::Button> pauseButton;
    std::array<engine::Color, 3> xXColors{engine::Color{0, 0.4f, 0, 1}, engine::Color{0.6f, 0.4f, 0, 1},
                                          engine::Color{0.6f, 0.2f, 0, 1}};
    engine::Ref<engine::ui::Text> EventText;
    std::vector<engine::Ref<engine::AudioSource>> swishSounds;
    engine::Ref<engine::AudioSource> additionalSwishSound;

    void OnCreate() override;
    void OnUpdate() override;
    void OnNewGame(Challenge* challenge) override;
    void OnStartGame() override;
    void OnPause() override;
    void OnUnpause() override;
    void OnContinue() override;
    void OnPassHoop(int swish) override;
    void OnGameOver(GameOverType type) override;
    void OnBackToMenu() override;

    void TryBackToMenu();
    void PlayEventText(const std::string& text, engine::Color color);
    void ChangexXColor(int i, engine::Color c);

    const std::string& ShownEventText() const;
    engine::Color EventColor() const;
    bool PauseButtonShown() const;

private:
    void ShowPauseButton(bool shown);
    void PlaySwish(int index);
    void AnimateEventText();

    engine::Ref<engine::AudioSource> whistleSound;
    engine::Ref<engine::ui::CanvasGroup> pauseButtonGroup;
    bool isLastChance = false;
    engine::Ref<Challenge> currentChallenge;
    float eventAge = -1;
};

}  // namespace skyhoop
