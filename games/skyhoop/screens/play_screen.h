#pragma once
// The game's play overlay until its full page set: a tap in the menu sets up an endless run, the
// first tap after it starts play and flaps, every later tap flaps; it shows the score and the combo
// texts, offers a continue after a loss, and leads back to the menu. Challenge numbers in the menu
// start their courses.

#include <array>
#include <string>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "games/skyhoop/bases/singleton.h"

namespace engine {
class Object;
namespace ui {
class Text;
}
}  // namespace engine

namespace skyhoop {

class PlayScreen : public Singleton<PlayScreen> {
public:
    static constexpr const char* kComboWord = "Combo!";
    static constexpr const char* kNoVideo = "Video not available! Try Again with wifi";
    static constexpr float kOfferDelay = 1;
    static constexpr float kWinDelay = 3;
    static constexpr float kLastFailDelay = 2;
    std::array<engine::Color, 3> xXColors{engine::Color{0, 0.4f, 0, 1}, engine::Color{0.6f, 0.4f, 0, 1},
                                          engine::Color{0.6f, 0.2f, 0, 1}};

    // Scene settings.
    engine::Ref<engine::ui::Text> scoreText;
    engine::Ref<engine::ui::Text> eventText;
    engine::Ref<engine::ui::Text> hintText;
    engine::Ref<engine::ui::Text> bestText;
    engine::Ref<engine::Object> menu;
    engine::Ref<engine::Object> hud;
    engine::Ref<engine::Object> continueOffer;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnNewGame(Challenge* challenge) override;
    void OnStartGame() override;
    void OnPassHoop(int swish) override;
    void OnGameOver(GameOverType type) override;
    void OnContinue() override;
    void OnBackToMenu() override;

    void PlayEventText(const std::string& text, engine::Color color);
    void TryBackToMenu();
    // The continue offer's button: a rewarded video, or the toast when none is ready.
    void AskForContinue();
    // Declines the offer: the run is over for good.
    void Decline();
    // The launcher's reward: play goes on from the hoop that was missed.
    static void VideoRW();

    const std::string& EventText() const;
    engine::Color EventColor() const;
    bool Offering() const { return offering; }

private:
    void OfferContinue();
    void ShowScores();

    engine::Ref<Challenge> currentChallenge;
    bool isLastChance = false;
    bool offering = false;
    float eventTime = 0;
};

}  // namespace skyhoop
