#pragma once
// The running score of an endless run, fading in and out over half a second, and the cross that
// marks a death.

#include "games/skyhoop/pages/page.h"

namespace engine {
class AudioSource;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace skyhoop {

class ScorePage : public Page<ScorePage> {
public:
    static constexpr float FADE_SPEED = 2;

    // Scene settings.
    engine::Ref<engine::ui::Text> score;
    engine::Ref<engine::ui::Image> cross;

    void OnCreate() override;
    void OnUpdate() override;
    void Show() override;
    void Hide() override;
    void OnNewGame(Challenge* challenge) override;
    void OnStartGame() override { Show(); }
    void OnContinue() override { Show(); }
    void OnBackToMenu() override { Hide(); }
    void OnPassHoop(int swish) override;
    void OnGameOver(GameOverType type) override;

    bool CrossShown() const;

private:
    engine::Ref<engine::AudioSource> failSound;
    engine::Ref<Challenge> currentChallenge;
    bool fading = false;
};

}  // namespace skyhoop
