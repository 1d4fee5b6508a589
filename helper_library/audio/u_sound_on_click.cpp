/*
 * Hooks the button's click on creation and, at each click, plays the scene's buttonSound at the
 * main camera through AudioPlayer. Without a button nothing is hooked; without a USoundManager the
 * click stays silent.
 */
#include "helper_library/audio/u_sound_on_click.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "helper_library/audio/audio_player.h"
#include "helper_library/audio/u_sound_manager.h"

namespace helper {

void USoundOnClick::OnCreate() {
    button_ = object().GetComponent<engine::ui::Button>();
    if (!button_) {
        engine::Log::Error("Missing Button script on " + object().Name());
        return;
    }
    button_->Clicked().AddListener(*this, [this] { OnClickAction(); });
}

void USoundOnClick::OnClickAction() {
    USoundManager* sounds = USoundManager::GetInstance();
    if (!sounds) return;  // GetInstance has said why
    AudioPlayer::GetOrCreateInstance()->Play(sounds->buttonSound);
}

}  // namespace helper
