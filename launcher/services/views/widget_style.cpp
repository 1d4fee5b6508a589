#include "launcher/services/views/widget_style.h"

#include <algorithm>

#include "engine/render/screen.h"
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

float ScreenScale() {
    return std::min(static_cast<float>(engine::Screen::Width()) / kReference.x,
                    static_cast<float>(engine::Screen::Height()) / kReference.y);
}

void PlayTap() {
    if (Sound* sound = Sound::Instance()) sound->PlaySoundMC(Sound::kTapSound);
}

}  // namespace launcher
