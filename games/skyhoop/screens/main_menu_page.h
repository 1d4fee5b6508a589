#pragma once
// The main menu: the play button and the best and last scores.

#include "games/skyhoop/pages/page.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace skyhoop {

class MainMenuPage : public Page<MainMenuPage> {
public:
    // Scene settings.
    engine::Ref<engine::ui::Text> bestScoreText;
    engine::Ref<engine::ui::Text> lastScoreText;
    engine::Ref<engine::ui::Button> playButton;

    void OnCreate() override;
    void OnStart() override;

    void PlayGame();
    void UpdateScoreTexts();
};

}  // namespace skyhoop
