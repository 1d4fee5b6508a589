#include "launcher/services/views/widget_style.h"

#include "launcher/services/sound.h"
#include "launcher/services/views/palette.h"

namespace launcher {

const engine::ui::kit::Style& WidgetStyle() {
    static const engine::ui::kit::Style style = [] {
        engine::ui::kit::Style s;
        s.text = palette::kText;
        s.card.color = palette::kShadow;
        s.button.color = palette::kShadow;
        s.pressSound = PlayTap;
        return s;
    }();
    return style;
}

void PlayTap() {
    if (Sound* sound = Sound::Instance()) sound->PlaySoundMC(Sound::kTapSound);
}

}  // namespace launcher
