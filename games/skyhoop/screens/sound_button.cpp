/*
 * Keeps one sound setting for all live buttons in static state. Each button registers itself on
 * creation, and a click on one flips the setting, stores it and repaints the whole list.
 */
#include "games/skyhoop/screens/sound_button.h"

#include <algorithm>

#include "engine/audio/audio_listener.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "games/skyhoop/data/data.h"

namespace skyhoop {

void SoundButton::OnCreate() {
    button = object().GetComponent<engine::ui::Button>();
    if (button) button->Clicked().AddListener(*this, [] { TurnAll(); });
    engine::Transform& t = transform();
    // The order of the children matters: the first is the picture for sound on, the second for
    // sound off.
    if (t.ChildCount() > 0) On = t.GetChild(0)->object().GetComponent<engine::ui::Image>();
    if (t.ChildCount() > 1) Off = t.GetChild(1)->object().GetComponent<engine::ui::Image>();
    // Dead references go first, so that an empty list really means no other button is alive. Only
    // then is the stored choice read, with on as the default; later buttons take over the shared
    // value.
    std::erase_if(soundButtons, [](const engine::Ref<SoundButton>& r) { return !r; });
    if (soundButtons.empty()) {
        audioOn = Data::LoadInt(kAudioOn, 1) != 0;
        engine::AudioListener::SetVolume(audioOn ? kOnVolume : 0.0f);
    }
    Paint();
    soundButtons.emplace_back(this);
}

void SoundButton::OnDestroy() {
    std::erase_if(soundButtons, [this](const engine::Ref<SoundButton>& r) { return !r || r.get() == this; });
}

void SoundButton::TurnAll() {
    audioOn = !audioOn;
    engine::AudioListener::SetVolume(audioOn ? kOnVolume : 0.0f);
    Data::SaveInt(kAudioOn, audioOn ? 1 : 0);
    for (auto& r : soundButtons)
        if (r) r->Paint();
}

void SoundButton::Paint() {
    if (On) On->object().SetActive(audioOn);
    if (Off) Off->object().SetActive(!audioOn);
}

bool SoundButton::ShowsOn() const {
    return On && On->object().ActiveSelf();
}

}  // namespace skyhoop
