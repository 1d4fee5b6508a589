#pragma once
// The three menus that replace one another (start, game, finish), the perfect banner, and the settings
// panel that doubles as a level selector; counts the open panels that block the rotation input.

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"

namespace engine {
class Object;
namespace ui {
class Text;
}
}  // namespace engine

namespace twistpath {

class SaveSettingsButton;

class UIMgr : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::Object> startMenu, gameMenu, finishMenu;
        engine::Ref<engine::Object> perfectContainer;
        engine::Ref<engine::Object> settingsMenu;
        engine::Ref<SaveSettingsButton> saveSettingsButton;
        engine::Ref<engine::ui::Text> perfectHeader, perfectAddScoreOutput;
        engine::Ref<engine::Object> settings1, settings2;
    };
    void Wire(Wiring wiring) { wiring_ = std::move(wiring); }

    void ShowStartMenu();
    void ShowGameMenu();
    void ShowFinishMenu();
    void RenderPerfect(int64_t score);
    void ShowSettings();
    // The panel closes and stops blocking the input.
    void HideSettings();
    // 1 and 2 select a variant; anything else swaps them.
    void ToggleSettingsButton(int option);
    bool CanHandleTouchAction() const { return touchActionsBlockers_ == 0; }
    int TouchActionsBlockers() const { return touchActionsBlockers_; }
    void OnCrossPromoFail() {}

private:
    void ShowOnly(const engine::Ref<engine::Object>& menu);
    engine::Routine AnimatePerfect();

    Wiring wiring_;
    int touchActionsBlockers_ = 0;
};

}  // namespace twistpath
