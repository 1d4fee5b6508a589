/*
 * Turns the first touch into angle steps, once per frame. OnUpdate decides whether touches count
 * and HandlePoint measures each point against last_, passing the step to GameSystem. Lifting the
 * finger or losing ready_ ends the drag.
 */
#include "games/twistpath/input/touch_listener.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/event_system.h"
#include "games/twistpath/input/drag_step.h"
#include "games/twistpath/play/game_system.h"
#include "games/twistpath/screens/ui_mgr.h"

namespace twistpath {

void TouchListener::Wire(GameSystem* gameSystem, UIMgr* uiMgr) {
    gameSystem_ = gameSystem;
    uiMgr_ = uiMgr;
}

void TouchListener::OnUpdate() {
    GameSystem* system = gameSystem_.get();
    if (!system) return;
    const UIMgr* ui = uiMgr_.get();
    const bool blocked = ui && !ui->CanHandleTouchAction();
    const int fingers = engine::Input::TouchCount();
    // Needing zero fingers here means a finger still down when a panel closes at home must lift
    // before it can turn anything.
    if (system->GetGameState() == GameState::home && !blocked && fingers == 0) ready_ = true;
    if (system->GetGameState() == GameState::finish || blocked) ready_ = false;
    if (fingers > 0 && ready_) {
        const glm::vec2 at = engine::Input::GetTouch(0).position;
        HandlePoint(at.x, at.y);
        return;
    }
    isTouchDown_ = false;
}

void TouchListener::HandlePoint(float px, float py) {
    if (!isTouchDown_ && engine::ui::EventSystem::HitCount({px, py}) > 0) return;
    const glm::vec2 screen{static_cast<float>(engine::Screen::Width()),
                           static_cast<float>(engine::Screen::Height())};
    const glm::vec2 point = DragStep::Centred({px, py}, screen);
    if (isTouchDown_) {
        if (GameSystem* system = gameSystem_.get())
            system->HandleDelta(DragStep::Between(last_, point, screen.y));
    } else {
        // The first point only sets last_, so a new drag does not jump from where the previous one
        // ended.
        isTouchDown_ = true;
    }
    last_ = point;
}

}  // namespace twistpath
