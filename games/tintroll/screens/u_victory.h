#pragma once
// The victory panel. At a win it hides the play screen's controls and, a frame later, takes a tap
// anywhere on it to go on: an interstitial (the launcher's pacing decides whether one shows), then
// the next level. The line "Level N completed!" and the continue button show at once, or after
// DisplayUIDelay on themes whose block tiles fade first. A loss switches the panel off.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/event_handlers.h"

namespace engine::ui {
class Text;
}

namespace tintroll {

class UVictory : public engine::Component, public engine::ui::PointerDownHandler {
public:
    float GoToNextLevelDelay = 0.3f;
    float DisplayUIDelay = 1;
    engine::Ref<engine::ui::Text> text;
    engine::Ref<engine::Object> restartButtonRoot;
    std::string victoryText = "Level {0} completed!";
    std::vector<engine::Ref<engine::Object>> deactivateOnVictory;

    bool RestartEnabled() const { return _restartEnabled; }

    void OnGameEndedEvent(bool victory);
    void DisplayVictory();
    void EnableGoToNextLevel() { _restartEnabled = true; }
    void OnRestartSceneButtonClick();
    void OnPointerDown(engine::ui::PointerEventData& data) override;

    void OnStart() override;

private:
    bool _restartEnabled = false;
    bool leaving_ = false;
};

}  // namespace tintroll
