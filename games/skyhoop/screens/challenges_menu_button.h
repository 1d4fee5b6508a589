#pragma once
// The challenges button of the main menu: a bar of overall progress, and after the third endless
// game a badge counting the challenges the player has not been told about yet.

#include "games/skyhoop/screens/main_menu_page.h"

namespace skyhoop {

class ChallengesMenuButton : public Page<MainMenuPage>::Element {
public:
    static constexpr const char* kAnnounced = "Announced Challenges";
    static constexpr const char* kMirrorAnnounced = "Mirror Announced";
    static constexpr int kGamesBeforeAnnouncing = 3;

    // Scene settings.
    engine::Ref<engine::ui::Image> progressionBar;
    engine::Ref<engine::ui::Image> pin;
    engine::Ref<engine::ui::Text> pinCount;

    void OnStart() override;
    void OnPageShown() override;

    void SetChecked();
    void SetProgression(float ratio);
    void SetUnannounced();

private:
    // Shows the badge with the number of challenges never announced, when there are any.
    void ShowUnannouncedCount();
};

}  // namespace skyhoop
