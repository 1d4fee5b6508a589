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

float UnitsOn(glm::vec2 reference) {
    // Canvases keep their whole reference on screen, so their widths meet on tall screens and their
    // heights on wide ones: the larger of the two ratios holds at both.
    return std::max(reference.x / kReference.x, reference.y / kReference.y);
}

void PlayTap() {
    if (Sound* sound = Sound::Instance()) sound->PlaySoundMC(Sound::kTapSound);
}

}  // namespace launcher
