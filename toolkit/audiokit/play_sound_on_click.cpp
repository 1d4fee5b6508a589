/*
 * Connects button clicks to the audio manager: creation looks up both kinds of button and
 * subscribes to those found, a click checks the sound and passes it on, and destruction
 * unsubscribes.
 */
#include "toolkit/audiokit/play_sound_on_click.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "toolkit/audiokit/audio_manager.h"
#include "toolkit/editorkit/debug_when_enabled_or_disabled.h"

namespace AudioKit {

void PlaySoundOnClick::OnCreate() {
    button_ = object().GetComponent<engine::ui::Button>();
    kitButton_ = object().GetComponent<ButtonKit::Button>();
    if (engine::ui::Button* b = button_.get()) buttonToken_ = b->Clicked().AddListener(*this, [this] { OnClick(); });
    if (ButtonKit::Button* b = kitButton_.get()) kitButtonToken_ = b->onClick.AddListener(*this, [this] { OnClick(); });
}

void PlaySoundOnClick::OnDestroy() {
    // A button may go before this component does, so each reference is tested again before its
    // token is handed back.
    if (engine::ui::Button* b = button_.get()) b->Clicked().RemoveListener(buttonToken_);
    if (ButtonKit::Button* b = kitButton_.get()) b->onClick.RemoveListener(kitButtonToken_);
}

void PlaySoundOnClick::OnClick() {
    if (!sound.Valid()) {
        engine::Log::Warning("Sound not valid : " + sound.ToString() + " Played by " +
                             EditorKit::DescribeComponent(*this));
        return;
    }
    // Without a manager the click stays silent.
    if (AudioManager* manager = AudioManager::Instance()) manager->PlaySound(sound, 1);
}

}  // namespace AudioKit
