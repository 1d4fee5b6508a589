/*
 * Turns a press on the tap area into a step of the Game: a restart when one is allowed, otherwise
 * a start if the game has not begun. Creation ties TriggerDown to the object's pointer-down event,
 * adding a trigger when there is none, and OnUpdate watches for a leftover press to be released.
 */
#include "games/coilrun/framework/game/game_screen_button.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/ui/event_trigger.h"
#include "games/coilrun/framework/game/game.h"
#include "launcher/services/ads_all.h"

namespace coilrun::GameFramework {

void GameScreenButton::OnCreate() {
    if (!ClaimInstance(engine::kFirstWinsWarned)) return;
    auto* trigger = object().GetComponent<engine::ui::EventTrigger>();
    if (!trigger) trigger = object().AddComponent<engine::ui::EventTrigger>();
    // The listener holds a Ref rather than a bare pointer, so a press that comes after this
    // component is gone does nothing.
    trigger->AddListener(engine::ui::EventTriggerType::PointerDown,
                         [self = engine::Ref<GameScreenButton>(this)](engine::ui::PointerEventData&) {
                             if (self) self->TriggerDown();
                         });
    ignoreNextDown_ = engine::Input::PointerHeld();
}

void GameScreenButton::OnUpdate() {
    if (ignoreNextDown_ && !engine::Input::PointerHeld()) ignoreNextDown_ = false;
}

void GameScreenButton::OnDestroy() {
    ReleaseInstance();
}

void GameScreenButton::TriggerDown() {
    if (ignoreNextDown_) {
        ignoreNextDown_ = false;
        return;
    }
    if (Game* game = Game::Instance()) {
        if (handleRestart && game->CanRestart()) {
            // The ad is optional: without the facade the restart still goes ahead.
            if (launcher::AdsAll* ads = launcher::AdsAll::Instance())
                ads->ShowInterstitial();
            else
                engine::Log::Warning("GameScreenButton: no advertising facade; no interstitial");
            game->Restart();
        } else if (!game->IsGameStarted()) {
            game->GameStart();
        }
    }
    onDown.Invoke();
}

}  // namespace coilrun::GameFramework
